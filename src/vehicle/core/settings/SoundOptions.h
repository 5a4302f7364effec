#pragma once

#include "vehicle/audio/MixersGroup.h"
#include "vehicle/core/settings/ClipGroups.h"

namespace Trevant {

/// The Sound effects section of `ToolkitSettings`.
struct SoundOptions {
    using ImpactClips = Trevant::ImpactClips;
    using LevelledClipsGroup = Trevant::LevelledClipsGroup;
    using GearShiftingClips = Trevant::GearShiftingClips;
    using ExhaustBlowoutClips = Trevant::ExhaustBlowoutClips;
    using ExhaustsBlowoutClipsGroup = Trevant::ExhaustsBlowoutClipsGroup;
    using NOSClipsGroup = Trevant::NOSClipsGroup;
    using TransmissionWhineClipsGroup = Trevant::TransmissionWhineClipsGroup;
    using TransmissionWhineClip = Trevant::TransmissionWhineClip;

    Utilities::MixersGroup audioMixers;
    std::string audioFolderPath = "Audio";           // among the resources
    std::string engineSFXFolderPath = "SFX/Engines"; // inside the audio folder
    char engineSFXNameSplitter = '_';                // between the parts of an engine clip's name
    int maxEngineSFXClips = 10;                      // layers per engine sound
    float SFXVolume = 1;                             // factor of the vehicles' and the wheels' sounds

    ImpactClips impactClips;
    GearShiftingClips gearShiftingClips;
    ExhaustBlowoutClips exhaustClips;
    NOSClipsGroup NOSClips;
    AudioClips hornClips; // stored only
    std::vector<TransmissionWhineClipsGroup> transmissionWhineGroups;
    host::Ref<host::AudioClip> reversingClip;
    host::Ref<host::AudioClip> windClip;
    host::Ref<host::AudioClip> brakeClip;
    host::Ref<host::AudioClip> indicatorClip;
    host::Ref<host::AudioClip> tireExplosionClip;

    /// The resource folder that holds one folder of clips per engine.
    std::string EngineSFXFolderPath() const;

    void Describe(host::Fields& fields);
};

} // namespace Trevant
