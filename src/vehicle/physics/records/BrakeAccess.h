#pragma once

#include "vehicle/physics/VehicleEnums.h"

namespace Trevant::Core {

class BrakeModule;

/// One axle's brakes, copied for jobs. All zero when there are none.
struct BrakeAccess {
    BrakeType type{};
    float density = 0;
    float diameter = 0;
    int pistons = 0;
    int pads = 0;
    float pressure = 0;
    float friction = 0;
    float brakeTorque = 0;
    float brakeHeatThreshold = 0;

    BrakeAccess() = default;
    BrakeAccess(BrakeModule* module);
};

} // namespace Trevant::Core
