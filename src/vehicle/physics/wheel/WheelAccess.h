#pragma once

#include "vehicle/catalogue/WheelColliderFrictionCurve.h"
#include "vehicle/physics/wheel/WheelEnums.h"

namespace Trevant::Core {

class WheelModule;

/// A wheel's definition, copied for jobs when its vehicle restarts.
struct WheelAccess {
    WheelSide position{};
    WheelDriveTrain driveTrain{};
    bool isSteerWheel = false;
    bool isMotorWheel = false;
    bool hideRimEdgePerDefault = false;
    int rimEdgeMaterialIndex = 0;
    int brakeDiscMaterialIndex = 0;
    float radius = 0;    // m
    float rimRadius = 0; // m
    float width = 0;     // m
    int diameter = 0;    // of the rim, inches
    int aspect = 0;      // percent
    float height = 0;    // of the sidewall, m
    Base::WheelColliderFrictionCurve wheelColliderAccelerationFriction;
    Base::WheelColliderFrictionCurve wheelColliderBrakeFriction;
    Base::WheelColliderFrictionCurve wheelColliderSidewaysFriction;

    WheelAccess() = default;
    WheelAccess(WheelModule& module);

    bool IsFrontWheel() const { return driveTrain == WheelDriveTrain::Front; }
    bool IsLeftWheel() const { return position == WheelSide::Left; }
    bool IsRightWheel() const { return position == WheelSide::Right; }
};

} // namespace Trevant::Core
