#pragma once

#include "host/scene/Ref.h"

#include <string>
#include <vector>

namespace host {
class AudioClip;
class AudioMixerGroup;
} // namespace host

namespace Trevant {

namespace Core {
class Vehicle;
}

using AudioClips = std::vector<host::Ref<host::AudioClip>>;

/// What the groups below have in common: one volume for all their clips.
struct ClipsGroup {
    float volume = 1; // 0 to 1

    float Volume() const { return volume; }
    void SetVolume(float value);
};

/// The sounds of light, medium and heavy hits.
struct LevelledClipsGroup : ClipsGroup {
    AudioClips low;
    AudioClips medium;
    AudioClips high;

    void Describe(host::Fields& fields);
};

/// Collision sounds, by what was hit.
struct ImpactClips {
    LevelledClipsGroup cars;
    LevelledClipsGroup walls;
    AudioClips glassCrack;
    AudioClips glassShatter;
    AudioClips metalFences;
    AudioClips roadCones;
    AudioClips roadMisc;
    AudioClips roadSigns;
    float clipsVolume = 1; // 0 to 1

    float ClipsVolume() const { return clipsVolume; }
    void SetClipsVolume(float value);

    void Describe(host::Fields& fields);
};

/// The clicks of the gearbox.
struct GearShiftingClips : ClipsGroup {
    AudioClips up;
    AudioClips down;

    void Describe(host::Fields& fields);
};

/// The exhaust's gurgles and pops for one class of vehicle.
struct ExhaustsBlowoutClipsGroup : ClipsGroup {
    AudioClips gurgle;
    AudioClips pop;

    void Describe(host::Fields& fields);
};

/// The exhaust's gurgles and pops for every class of vehicle that has an exhaust.
struct ExhaustBlowoutClips {
    ExhaustsBlowoutClipsGroup americanMuscle;
    ExhaustsBlowoutClipsGroup eliteCars;
    ExhaustsBlowoutClipsGroup f1Cars;
    ExhaustsBlowoutClipsGroup roadCars;
    ExhaustsBlowoutClipsGroup superCars;
    ExhaustsBlowoutClipsGroup roadHeavyTrucks;
    ExhaustsBlowoutClipsGroup sportHeavyTrucks;

    /// The held settings' group for the vehicle's class; null for electric vehicles and trailers.
    static const ExhaustsBlowoutClipsGroup* GetGroup(Core::Vehicle& vehicle);

    void Describe(host::Fields& fields);
};

/// The purge before the nitrous fires, and its hiss while it does.
struct NOSClipsGroup : ClipsGroup {
    AudioClips starting;
    AudioClips active;

    void Describe(host::Fields& fields);
};

/// A loop of gear whine, and the road speed at which it plays at its own pitch.
struct TransmissionWhineClip {
    host::Ref<host::AudioClip> clip;
    float speed = 0; // km/h

    float Speed() const { return speed; }
    void SetSpeed(float value);

    void Describe(host::Fields& fields);
};

/// One gearbox's whine. A vehicle's transmission picks a group by its index in the settings.
struct TransmissionWhineClipsGroup : ClipsGroup {
    std::string name;
    std::vector<TransmissionWhineClip> clips;
    host::Ref<host::AudioMixerGroup> mixer;
    float decelerationLowPassFrequency = 22000; // Hz, off the throttle
    float clutchVolume = 0.5f;                  // 0 to 1, with the clutch disengaged

    TransmissionWhineClipsGroup() = default;
    explicit TransmissionWhineClipsGroup(std::string name, std::vector<TransmissionWhineClip> clips = {},
                                         host::Ref<host::AudioMixerGroup> mixer = {}, float lowPassFreq = 22000);

    float DecelerationLowPassFrequency() const { return decelerationLowPassFrequency; }
    void SetDecelerationLowPassFrequency(float value);
    float ClutchVolume() const { return clutchVolume; }
    void SetClutchVolume(float value);

    void Describe(host::Fields& fields);
};

} // namespace Trevant
