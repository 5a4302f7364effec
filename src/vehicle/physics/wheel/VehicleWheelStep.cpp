/*
 * Advances a wheel by one physics step: the collider's contact and rpm come in, motion is derived
 * from them, and radius, mass and suspension go back out. The order matters, since the velocity
 * and slip code reads the contact stored just before it. The results stay in members such as
 * hitInfo, isGrounded, rpm and speed, which the handling, torque and damage code then reads.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/physics/RigidBody.h"

namespace Trevant::Core {

// Also refreshes isGrounded, which ContactVelocity relies on, so it has to run before
// MeasureMotion. Without a collider the empty hit leaves the wheel airborne.
host::WheelHit VehicleWheel::GetWheelHit() {
    const host::WheelHit hit = collider ? collider->GroundHit() : host::WheelHit{};
    isGrounded = static_cast<bool>(hit);
    return hit;
}

void VehicleWheel::Calculations() {
    mass = Utility::Max(mass, 1.0f);
    if (Awaken())
        TakeSteerAngle();
    if (!collider)
        return;

    hitInfo = GetWheelHit();
    RefreshGround(collider->Transform());
    MeasureMotion();
    if (Awaken())
        BuildFrictionCurves();
    collider->SetRadius(currentRadius);
    SyncSuspension();
    if (!Awaken())
        return;

    // Wear in here may shrink currentRadius after the collider was given its radius, so the new
    // size reaches the collider on the next step.
    Handling(ClampedCurrentGroundIndex());
    for (const auto& zone : damageZones)
        DamageTrigger(zone);
}

void VehicleWheel::TakeSteerAngle() {
    const bool isTrailer = vehicle->IsTrailer();
    currentSteerAngle = currentFakeSteerAngle = isTrailer ? 0 : steerAngle;
    // Only the fake angle takes the counter-steer; currentSteerAngle, which Angles sends to the
    // collider, stays as steered.
    if (Settings()->counterSteerType == CounterSteerType::VisualsOnly && !isTrailer && Entry().IsFrontWheel())
        currentFakeSteerAngle = vehicle->ApplyCounterSteerHelper(currentFakeSteerAngle);
}

void VehicleWheel::MeasureMotion() {
    rpm = collider->RPM();
    angularVelocity = 2 * rpm * host::pi / 60;
    speed = Utility::RPMToSpeed(rpm, currentRadius);

    localVelocity = ContactVelocity(hitInfo);
    relativeVelocity = Transform().InverseTransformVector(vehicle->Rigidbody()->Velocity());

    const float slide = Utility::Square(relativeVelocity.x) * 0.02f;
    // Eases towards the squared sideways speed: at 10 m/s the target is 100 * 0.02 = 2, and a 0.02
    // s step covers a tenth of the gap, so 0 becomes 0.2.
    sqrRelativeVelocity = Utility::Lerp(sqrRelativeVelocity, slide, host::Time::FixedDeltaTime() * 5);
    if (hitInfo.forwardSlip > 0)
        sqrRelativeVelocity += hitInfo.forwardSlip * 0.5f;
}

host::Vector3 VehicleWheel::ContactVelocity(const host::WheelHit& hit) const {
    // An airborne wheel has no contact point, so its own position stands in.
    const host::Vector3 point = isGrounded ? hit.point : Transform().Position();
    return Transform().InverseTransformVector(vehicle->Rigidbody()->GetPointVelocity(point));
}

void VehicleWheel::SyncSuspension() {
    const SuspensionModule& suspension = *Suspension();
    const host::SuspensionSpring spring{suspension.Stiffness(), suspension.Damper(), suspension.Target()};
    const bool offsetApplies = Settings()->useSuspensionAdjustments && Settings()->sideOffsetAffectHandling;
    const bool isCurrent = collider->Mass() == mass && collider->SuspensionDistance() == suspension.Travel() &&
                           collider->SuspensionSpring() == spring &&
                           (!offsetApplies || sideOffset == suspension.SideOffset());
    if (isCurrent)
        return;

    // The collider marks the top of the travel, so that at rest the wheel's centre comes to lie on this object.
    const host::Transform& body = vehicle->Transform();
    const host::Vector3 up = Transform().InverseTransformDirection(body.Up());
    const float droop = (1 - suspension.Target()) * suspension.Length();
    host::Transform& anchor = collider->Transform();
    // With a target of 0.5, a length of 0.2 and an upright wheel, the anchor sits 0.1 above this
    // object. The two radius terms cancel there and matter only when the wheel is tilted against
    // the body.
    anchor.SetLocalPosition(up * (droop + Radius()) - host::Vector3::up * Radius());

    // The stored offset is also what the check above compares against on the next call.
    sideOffset = offsetApplies ? suspension.SideOffset() : 0;
    if (sideOffset != 0) {
        const float side = WheelPosition();
        const host::Vector3 axle = host::Quaternion::AngleAxis(-toeAngle * side, body.Up()) * body.Right();
        // Adds to the position set above, so it must come second.
        anchor.Translate(axle * (sideOffset * side), host::Space::World);
    }

    collider->SetMass(mass);
    collider->SetSuspensionDistance(suspension.Travel());
    collider->SetSuspensionSpring(spring);
}

} // namespace Trevant::Core
