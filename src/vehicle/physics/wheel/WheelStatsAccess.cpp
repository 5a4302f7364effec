/*
 * Flattens one wheel's state into plain fields, so that a reader of the copy need not go back to
 * the wheel. The pose comes from the wheel's transform, the contact point, directions and slips
 * from its ground hit, and the rest from the wheel itself.
 */
#include "vehicle/physics/wheel/WheelStatsAccess.h"

#include "vehicle/physics/wheel/VehicleWheel.h"

namespace Trevant::Core {

WheelStatsAccess::WheelStatsAccess(const WheelModule& module) {
    // The entry's `Instance` must be set, as it is dereferenced untested; the default constructor
    // serves where there is no wheel yet.
    const VehicleWheel& wheel = *module.Instance;
    position = wheel.Transform().Position();
    rotation = wheel.Transform().Rotation();
    scale = wheel.Transform().WorldScale();

    // Taken whether or not the wheel touches the ground; `isGrounded` is copied below so that a
    // reader can tell.
    const host::WheelHit& hit = wheel.HitInfo();
    forwardDir = hit.forwardDir;
    sidewaysDir = hit.sidewaysDir;
    hitPoint = hit.point;
    forwardSlip = hit.forwardSlip;
    sidewaysSlip = hit.sidewaysSlip;

    localVelocity = wheel.LocalVelocity();
    currentRadius = wheel.CurrentRadius();
    rpm = wheel.RPM();
    speed = wheel.Speed();
    camberAngle = wheel.CamberAngle();
    casterAngle = wheel.CasterAngle();
    toeAngle = wheel.ToeAngle();
    motorTorque = wheel.motorTorque;
    brakeTorque = wheel.brakeTorque;
    tireHealth = wheel.TireHealth();
    tireTemperature = wheel.TireTemperature();
    rimTemperature = wheel.RimTemperature();
    brakeTemperature = wheel.BrakeTemperature();
    brakeTorqueLoss = wheel.BrakeTorqueLoss();
    forwardFrictionStiffness = wheel.ForwardFrictionStiffness();
    sidewaysFrictionStiffness = wheel.SidewaysFrictionStiffness();
    currentGroundIndex = wheel.CurrentGroundIndex();
    clampedCurrentGroundIndex = wheel.ClampedCurrentGroundIndex();
    isGrounded = wheel.IsGrounded();
    isOffRoading = wheel.IsOffRoading();
    currentWheelColliderForwardFriction = wheel.CurrentWheelColliderForwardFriction();
    currentWheelColliderSidewaysFriction = wheel.CurrentWheelColliderSidewaysFriction();
}

} // namespace Trevant::Core
