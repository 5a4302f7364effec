#pragma once

#include "vehicle/catalogue/WheelColliderFrictionCurve.h"

#include "host/math/Quaternion.h"

namespace Trevant::Core {

class WheelModule;

/// A wheel's state as its last step left it, copied for the state job. The units are those of `VehicleWheel`.
struct WheelStatsAccess {
    // The wheel's object and its ground hit, in world space.
    host::Vector3 position;
    host::Quaternion rotation;
    host::Vector3 scale;
    host::Vector3 forwardDir;
    host::Vector3 sidewaysDir;
    host::Vector3 hitPoint;

    host::Vector3 localVelocity;
    float currentRadius = 0;
    float rpm = 0;
    float speed = 0;
    float camberAngle = 0;
    float casterAngle = 0;
    float toeAngle = 0;
    float motorTorque = 0;
    float brakeTorque = 0;
    float tireHealth = 0;
    float tireTemperature = 0;
    float rimTemperature = 0;
    float brakeTemperature = 0;
    float brakeTorqueLoss = 0;
    float forwardFrictionStiffness = 0;
    float sidewaysFrictionStiffness = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    int currentGroundIndex = 0;
    int clampedCurrentGroundIndex = 0;
    bool isGrounded = false;
    bool isOffRoading = false;
    Base::WheelColliderFrictionCurve currentWheelColliderForwardFriction;
    Base::WheelColliderFrictionCurve currentWheelColliderSidewaysFriction;

    WheelStatsAccess() = default;
    WheelStatsAccess(const WheelModule& module);
};

} // namespace Trevant::Core
