#pragma once

#include "vehicle/audio/MixersGroup.h"
#include "vehicle/audio/VehicleAudioSource.h"

namespace Trevant::Utilities {

using AudioSources = std::vector<host::Ref<VehicleAudioSource>>;

/// Makes the audio sources of the package. They lie under a child "SoundEffects" of the component that they belong
/// to, or of the chassis when that is a vehicle, and live until it is destroyed.
class VehicleAudio : Toolkit {
public:
    using MixersGroup = Utilities::MixersGroup;
    using EngineMixersGroup = Utilities::EngineMixersGroup;

    static constexpr std::string_view parentName = "SoundEffects";

    /// How a new source is set up; by default it is silent and disabled. With both distances 0 it is not positional.
    struct Setup {
        host::Vector3 localPosition;
        float minDistance = 0; // m
        float maxDistance = 0; // m
        float volume = 0;
        bool loop = false;
        bool playOnAwake = false;
        bool disableOnAwake = true;
        float playDelay = 0; // s
        host::Ref<host::AudioMixerGroup> mixerGroup;
    };

    /// None without a parent, and for a source that is to play at once but has no clip.
    static host::Ref<VehicleAudioSource> NewAudioSource(host::Ref<ToolkitBehaviour> parent, std::string name,
                                                        host::Ref<host::AudioClip> clip, const Setup& setup);

    /// One source for each clip, numbered in its name; the entry of a missing clip stays empty.
    static AudioSources NewAudioSources(std::span<const host::Ref<host::AudioClip>> clips,
                                        host::Ref<ToolkitBehaviour> parent, std::string_view name, const Setup& setup);

    /// Destroys a source's object once it has stopped playing.
    static host::Routine DestroyAudioSource(host::Ref<host::AudioSource> source);

    /// The child of that name, which is made when there is none.
    static host::Transform& GroupUnder(host::Transform& parent, std::string_view name = parentName);
};

} // namespace Trevant::Utilities
