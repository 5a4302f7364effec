#pragma once

#include "vehicle/audio/VehicleAudio.h"
#include "vehicle/catalogue/EngineAudioModule.h"
#include "vehicle/core/Toolkit.h"

namespace Trevant::Core {

class Vehicle;

/// The loops of one engine or exhaust, on or off the throttle, in rising order of the speeds that they were recorded
/// at. A vehicle's sound sheet owns four such sets, of which any may be empty.
class EngineLayers : Toolkit {
public:
    using CelerationClip = Base::EngineAudioModule::CelerationClip;
    using CelerationSource = Base::EngineAudioModule::CelerationSource;
    using CelerationSourceAccess = Base::EngineAudioModule::CelerationSourceAccess;

    /// As many of a folder's clips as the settings allow, evenly spread. Each one's speed is in its name.
    static std::vector<CelerationClip> PickClips(std::string_view folder);

    /// Makes a source for each clip that is picked, named after `output`, under `group`.
    void Build(Vehicle& vehicle, std::string_view folder, std::string_view output, host::Transform& group,
               const host::Vector3& position, host::Ref<host::AudioMixerGroup> mixerGroup);

    /// Moves what the job has worked out onto the sources.
    void UpdateCeleration() const;

    std::vector<CelerationSource> sources;
    std::vector<CelerationSourceAccess> sourcesAccess; // one for each source
};

} // namespace Trevant::Core
