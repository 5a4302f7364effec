/*
 * Checks what scripts set on a body and passes it to the simulated one. Settings are kept here,
 * and those that affect mass or inertia are followed by `UpdateMass`. Results that depend on
 * colliders or on the pose are read through `Current`, which flushes pending changes first, while
 * velocities are read as they stand. All the ways to add a force end in `Apply`.
 */
#include "host/physics/RigidBody.h"

#include "host/assets/Fields.h"
#include "host/physics/PhysicsSystem.h"

namespace host {

using simulation::ToBullet;
using simulation::ToHost;

namespace {

bool IsRate(float value) {
    return IsFinite(value) && value >= 0.0f;
}

} // namespace

// The simulated body exists from the start, so the setters can use it before the component is
// enabled.
RigidBody::RigidBody() : PhysicsComponent(Stage::Body), body(std::make_unique<simulation::Body>(settings)) {}

// Defined here because the header only declares `simulation::Body`, and its owner needs the whole
// type to delete it.
RigidBody::~RigidBody() = default;

// A body that is not taking part is read as it stands, without a flush.
simulation::Body& RigidBody::Current() const {
    if (IsSimulated())
        PhysicsSystem::Current();
    return *body;
}

void RigidBody::SetMass(float value) {
    if (!Accepts(IsFinite(value) && value > 0.0f, "mass"))
        return;
    settings.mass = value;
    body->UpdateMass();
    WakeUp();
}

void RigidBody::SetDrag(float value) {
    // A negative drag is raised to zero without a report, whereas a negative mass or velocity
    // limit is refused and leaves the old value.
    if (Accepts(IsFinite(value), "drag"))
        settings.drag = Max(value, 0.0f);
}

void RigidBody::SetAngularDrag(float value) {
    if (Accepts(IsFinite(value), "angular drag"))
        settings.angularDrag = Max(value, 0.0f);
}

void RigidBody::SetMaxAngularVelocity(float value) {
    if (Accepts(IsRate(value), "angular velocity limit"))
        settings.maxAngularVelocity = value;
}

void RigidBody::SetUseGravity(bool value) {
    settings.useGravity = value;
    WakeUp();
}

void RigidBody::SetFreezeRotation(bool value) {
    settings.freezeRotation = value;
    body->UpdateMass();
    // Written back after the mass update, so that the present velocity passes through the body's
    // setter under the new setting.
    body->SetVelocity(body->Velocity());
}

void RigidBody::SetKinematic(bool value) {
    // Setting the same value again costs nothing; only a real change updates the mass and
    // refilters.
    if (std::exchange(settings.isKinematic, value) == value)
        return;
    body->UpdateMass();
    if (IsSimulated())
        PhysicsSystem::Get().Simulation().Refilter(*body);
}

Vector3 RigidBody::CenterOfMass() const {
    // The automatic centre comes from the colliders, whose changes may still be pending, so it
    // needs the flush. A centre that was set does not.
    return settings.automaticCenterOfMass ? ToHost(Current().CenterOfMass()) : settings.centerOfMass;
}

void RigidBody::SetCenterOfMass(Vector3 value) {
    if (!Accepts(IsFinite(value), "centre of mass"))
        return;
    // The colliders no longer move the centre after this, and no setter here turns that back on.
    settings.automaticCenterOfMass = false;
    settings.centerOfMass = value;
    body->UpdateMass();
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

Vector3 RigidBody::Velocity() const {
    return ToHost(body->Velocity().linear);
}

void RigidBody::SetVelocity(Vector3 value) {
    if (!Accepts(IsFinite(value), "velocity"))
        return;
    body->SetVelocity({ToBullet(value), body->Velocity().angular});
    // Stopping a sleeping body does not wake it.
    if (value != Vector3::zero)
        WakeUp();
}

Vector3 RigidBody::AngularVelocity() const {
    return ToHost(body->Velocity().angular);
}

void RigidBody::SetAngularVelocity(Vector3 value) {
    if (!Accepts(IsFinite(value), "angular velocity"))
        return;
    body->SetVelocity({body->Velocity().linear, ToBullet(value)});
    if (value != Vector3::zero)
        WakeUp();
}

Vector3 RigidBody::GetPointVelocity(Vector3 worldPoint) const {
    return ToHost(Current().PointVelocity(ToBullet(worldPoint)));
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    Apply(force, {}, mode);
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    Apply(Rotation() * force, {}, mode);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    Apply({}, torque, mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    Apply({}, Rotation() * torque, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (mode == ForceMode::Acceleration) {
        // `Apply` would take the torque below for an angular acceleration, so the request becomes
        // a force first: 3 m/s² on 2 kg is 6 N.
        force *= settings.mass;
        mode = ForceMode::Force;
    }
    // The torque is the lever arm from the centre of mass crossed with the force, so 10 N at a
    // right angle to an arm of 2 m gives 20 N·m. Subtracting before the conversion means that only
    // the short arm is rounded to the host's type, not two far positions.
    Apply(force, Cross(ToHost(ToBullet(worldPoint) - Current().WorldCenterOfMass()), force), mode);
}

void RigidBody::Apply(Vector3 force, Vector3 torque, ForceMode mode) {
    // The values are checked first, so a bad force is reported even when the body is kinematic or
    // not simulated.
    if (!Accepts(IsFinite(force) && IsFinite(torque), "force") || !IsSimulated() || settings.isKinematic)
        return;
    const simulation::Motion load{ToBullet(force), ToBullet(torque)};
    // A zero load returns before the wake-up below, so a script that adds nothing in every step
    // lets the body sleep.
    if (load.linear.isZero() && load.angular.isZero())
        return;

    // The response divides by mass and inertia, so 10 N on 2 kg gives 5 m/s², and an impulse of 10
    // N·s gives 5 m/s. An acceleration is used as it is.
    const simulation::Motion effect = mode == ForceMode::Acceleration ? load : Current().Response(load);
    if (mode == ForceMode::Impulse) {
        simulation::Motion velocity = body->Velocity();
        velocity.Add(effect, 1);
        body->SetVelocity(velocity);
    } else {
        // Loads add up here until the simulation uses them, so several calls before one step act
        // together.
        body->acceleration.Add(effect, 1);
    }
    WakeUp();
}

bool RigidBody::IsSleeping() const {
    return !body->IsAwake();
}

void RigidBody::WakeUp() {
    body->Wake();
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", settings.mass);
    fields("drag", settings.drag);
    fields("angularDrag", settings.angularDrag);
    fields("maxAngularVelocity", settings.maxAngularVelocity);
    fields("useGravity", settings.useGravity);
    fields("isKinematic", settings.isKinematic);
    fields("freezeRotation", settings.freezeRotation);
    fields("automaticCenterOfMass", settings.automaticCenterOfMass);
    fields("centerOfMass", settings.centerOfMass);
    fields("interpolation", interpolation);
}

} // namespace host
