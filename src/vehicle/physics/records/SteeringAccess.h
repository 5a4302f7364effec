#pragma once

#include "vehicle/physics/modules/SteerMethod.h"

namespace Trevant::Core {

class SteeringModule;

/// A steering module copied for jobs. All zero without a module.
struct SteeringAccess {
    SteerMethod method{};
    bool overrideMethod = false;
    float maximumSteerAngle = 0;
    float minimumSteerAngle = 0;
    float lowSteerAngleSpeed = 0;
    bool useDynamicSteering = false;
    float dynamicSteeringIntensity = 0;

    SteeringAccess() = default;
    SteeringAccess(SteeringModule* module);
};

} // namespace Trevant::Core
