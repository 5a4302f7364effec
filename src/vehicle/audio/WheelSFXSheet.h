#pragma once

#include "vehicle/audio/VehicleAudioSource.h"
#include "vehicle/core/Toolkit.h"

namespace Trevant::Core {

class VehicleWheel;

/// The sounds of one wheel: its brake, its tire on each ground, and the burst. The wheel makes a new sheet at each
/// restart, and knows it as `VehicleWheel::SFXSheet`.
class WheelSFXSheet : Toolkit {
public:
    using Source = host::Ref<VehicleAudioSource>;

    /// The loops of one ground; those for which it has no clip are absent.
    struct GroundSources {
        Source forwardSkidSource;
        Source brakeSkidSource;
        Source sidewaysSkidSource;
        Source rollSource;
        Source flatSkidSource;
        Source flatRollSource;
    };

    explicit WheelSFXSheet(VehicleWheel& wheel);

    void Update();
    void ExplodeTire();

    std::vector<GroundSources> groundSources; // one for each ground of the settings
    Source brakeSource;
    Source tireExplosionSource;

private:
    void UpdateBrake();
    void UpdateLevels(const GroundSources& sources);

    host::Ref<VehicleWheel> wheel;
    int currentGround = -1; // none
};

} // namespace Trevant::Core
