#pragma once

#include "vehicle/audio/MixersGroup.h"

#include "host/assets/Enum.h"

#include <string>

namespace host {
class AudioClip;
class AudioDistortionFilter;
class AudioLowPassFilter;
} // namespace host

namespace Trevant {
class VehicleAudioSource;
}

namespace Trevant::Base {

/// Which of the two sets of layers an engine plays.
enum class EngineOutputType { EngineAndExhaust, Engine, Exhaust };
HOST_ENUM(EngineOutputType, EngineAndExhaust, Engine, Exhaust)

/// Whether acceleration and deceleration share their clips.
enum class EngineCelerationType { Merged, Separated };
HOST_ENUM(EngineCelerationType, Merged, Separated)

/// The sound settings of one catalogue engine, which owns them. Known to its users as `VehicleEngine::AudioModule`.
struct EngineAudioModule {
    using OutputType = EngineOutputType;
    using CelerationType = EngineCelerationType;

    /// A loop, and the engine speed at which it was recorded.
    struct CelerationClip {
        /// Never answers 0: of two clips of equal speed, each compares as the greater. Sort by `Compare() < 0`.
        struct SortComparer {
            static int Compare(const CelerationClip& x, const CelerationClip& y) { return x.rpm - y.rpm < 0 ? -1 : 1; }
            bool operator()(const CelerationClip& x, const CelerationClip& y) const { return Compare(x, y) < 0; }
        };

        host::Ref<host::AudioClip> clip;
        float rpm = 0;
    };

    /// One playing layer of a vehicle's engine sound.
    struct CelerationSource {
        host::Ref<VehicleAudioSource> instance;
        host::Ref<host::AudioDistortionFilter> distortionFilter;
        host::Ref<host::AudioLowPassFilter> lowPassFilter;
        float rpm = 0;
    };

    /// What the engine-sound job works out for one layer.
    struct CelerationSourceAccess {
        float cutOffFrequency = 0; // Hz
        float distortionLevel = 0;
        float volume = 0;
        float pitch = 0;
        float rpm = 0;
        bool enabled = false;
    };

    OutputType outputs = OutputType::EngineAndExhaust;
    CelerationType celerationType = CelerationType::Merged;
    host::Ref<host::AudioClip> startingClip;
    std::string folderName;              // of the engine's clips; the engine's name when empty
    float lowRPMVolume = 0.5f;           // volume factor at low engine speed
    float maxRPMDistortion = 0.67f;      // distortion level on the throttle
    float overRPMDistortion = 0.33f;     // distortion level off the throttle
    float decelLowPassFrequency = 5000;  // Hz, off the throttle
    bool useAccelLowPass = false;        // filter on the throttle too
    float accelLowPassFrequency = 22000; // Hz, on the throttle
    float accelLowPassRPMEnd = 1;        // share of the speed range over which that filter opens
    bool useLowPassDamping = false;      // glide between cutoffs
    float lowPassDamping = 5;            // 1/s
    Utilities::EngineMixersGroup mixerGroups;

    void Describe(host::Fields& fields);
};

} // namespace Trevant::Base
