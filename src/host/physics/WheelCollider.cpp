/*
 * Keeps a wheel's settings and ties its simulated counterpart to the body that carries it. Setters
 * refuse unusable values, and some wake the body, since a sleeping car would not respond to the
 * change. Synchronize finds the carrier, updates the mounting and attaches the wheel; Withdraw
 * undoes that. RPM, GroundHit and WorldPose read what the last step left in `wheel`, whose own
 * `body` tells whether it is attached.
 */
#include "host/physics/WheelCollider.h"

#include "host/assets/Fields.h"
#include "host/physics/Collider.h"
#include "host/physics/Mounting.h"
#include "host/physics/PhysicsSystem.h"
#include "host/physics/RigidBody.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Time.h"

namespace host {

using simulation::ToHost;

namespace {

constexpr int mostSubSteps = 1000;
constexpr float smallestScale = 1e-3f; // a wheel scaled to nothing would have no inertia

bool IsAmount(float value) {
    return IsFinite(value) && value >= 0.0f;
}

bool IsCurve(const FrictionCurve& curve) {
    // Slips must not be negative, but the values and the stiffness need only be finite.
    return IsAmount(curve.extremumSlip) && IsAmount(curve.asymptoteSlip) && IsFinite(curve.extremumValue) &&
           IsFinite(curve.asymptoteValue) && IsFinite(curve.stiffness);
}

} // namespace

WheelCollider::WheelCollider()
    : PhysicsComponent(Stage::Attachment), wheel(std::make_unique<simulation::Wheel>(settings)) {}

WheelCollider::~WheelCollider() = default;

void WheelCollider::SetMass(float value) {
    if (Accepts(IsFinite(value) && value > 0.0f, "wheel mass"))
        settings.mass = value;
}

void WheelCollider::SetRadius(float value) {
    // A refused value never reaches the exchange, so the old one stays. Setting the same radius
    // again does not wake the body, which lets a script repeat it every frame.
    if (Accepts(IsFinite(value) && value > 0.0f, "wheel radius") && std::exchange(settings.radius, value) != value)
        WakeBody();
}

void WheelCollider::SetWheelDampingRate(float value) {
    if (Accepts(IsAmount(value), "wheel damping rate"))
        settings.dampingRate = value;
}

void WheelCollider::SetSuspensionDistance(float value) {
    if (Accepts(IsAmount(value), "suspension distance") && std::exchange(settings.suspensionDistance, value) != value)
        WakeBody();
}

void WheelCollider::SetForceAppPointDistance(float value) {
    if (Accepts(IsFinite(value), "force application point"))
        settings.forceAppPointDistance = value;
}

void WheelCollider::SetSuspensionSpring(const host::SuspensionSpring& value) {
    const bool isValid = IsAmount(value.spring) && IsAmount(value.damper) && IsAmount(value.targetPosition);
    if (Accepts(isValid, "suspension spring") && std::exchange(settings.suspension, value) != value)
        WakeBody();
}

void WheelCollider::SetForwardFriction(const FrictionCurve& value) {
    if (Accepts(IsCurve(value), "friction curve"))
        settings.forwardFriction = value;
}

void WheelCollider::SetSidewaysFriction(const FrictionCurve& value) {
    if (Accepts(IsCurve(value), "friction curve"))
        settings.sidewaysFriction = value;
}

void WheelCollider::SetMotorTorque(float value) {
    if (!Accepts(IsFinite(value), "motor torque"))
        return;
    settings.motorTorque = value;
    // Repeating a torque of zero lets a parked car sleep.
    if (value != 0.0f)
        WakeBody();
}

void WheelCollider::SetBrakeTorque(float value) {
    // An endless torque is simply a locked wheel.
    if (!Accepts(!std::isnan(value), "brake torque"))
        return;
    // Letting go of the brake may set a sleeping car rolling.
    if (value < settings.brakeTorque)
        WakeBody();
    settings.brakeTorque = Max(value, 0.0f);
}

void WheelCollider::SetSteerAngle(float value) {
    if (Accepts(IsFinite(value), "steer angle"))
        settings.steerAngle = value;
}

void WheelCollider::ConfigureSubSteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    // Inactive bodies count here, unlike in AttachedBody, so a car can be configured before it is
    // enabled. Without a body the call has no effect.
    const Ref<RigidBody> carrier = GetComponentInParent<RigidBody>(Inactive::Include);
    if (!carrier)
        return;
    carrier->settings.subStepSpeedThreshold = speedThreshold;
    carrier->settings.subStepsBelowThreshold = Clamp(stepsBelowThreshold, 1, mostSubSteps);
    carrier->settings.subStepsAboveThreshold = Clamp(stepsAboveThreshold, 1, mostSubSteps);
}

Ref<RigidBody> WheelCollider::AttachedBody() const {
    // Searched anew at each call, so the answer does not wait for Synchronize.
    return RigidBody::Carrying(Transform());
}

float WheelCollider::RPM() const {
    // From radians per second to turns per minute: a spin of 10 gives about 95.5.
    return static_cast<float>(wheel->spin * 60 / SIMD_2_PI);
}

bool WheelCollider::IsGrounded() const {
    return wheel->ground.fixture != nullptr;
}

WheelHit WheelCollider::GroundHit() const {
    const simulation::WheelGround& ground = wheel->ground;
    if (!ground.fixture)
        return {};
    return {ground.fixture->collider,
            ToHost(ground.point),
            ToHost(ground.surfaceNormal),
            ToHost(ground.forward),
            ToHost(ground.right),
            static_cast<float>(ground.load),
            static_cast<float>(ground.forwardSlip),
            static_cast<float>(ground.sidewaysSlip)};
}

WheelPose WheelCollider::WorldPose() const {
    // The part of a step by which the picture trails the simulation: a blend of 0.25 gives a lag
    // of 0.75.
    const btScalar lag = body ? 1.0f - body->blend : 0.0f;
    // The roll is wound back by that part. At 10 rad/s, a step of 0.02 s and a lag of 0.75, that
    // is 0.15 rad.
    const btScalar roll = wheel->roll - wheel->spin * Time::stepDuration * lag;
    const btScalar extension = wheel->extension + (wheel->formerExtension - wheel->extension) * lag;
    // Before its first step the wheel has no extension of its own and is drawn at rest: a target
    // position of 0.5 and a distance of 0.3 m give a drop of 0.15 m.
    const float drop = wheel->hasStepped ? static_cast<float>(extension)
                                         : (1.0f - settings.suspension.targetPosition) * settings.suspensionDistance;
    return {Transform().Position() - Transform().Up() * drop,
            Transform().Rotation() * Quaternion::Euler(static_cast<float>(btDegrees(roll)), settings.steerAngle, 0.0f)};
}

void WheelCollider::Describe(Fields& fields) {
    fields("mass", settings.mass);
    fields("radius", settings.radius);
    fields("wheelDampingRate", settings.dampingRate);
    fields("suspensionDistance", settings.suspensionDistance);
    fields("forceAppPointDistance", settings.forceAppPointDistance);
    fields("suspensionSpring", settings.suspension);
    fields("forwardFriction", settings.forwardFriction);
    fields("sidewaysFriction", settings.sidewaysFriction);
}

void WheelCollider::OnDisable() {
    PhysicsComponent::OnDisable();
    Withdraw();
}

const RigidBody* WheelCollider::Carrier() const {
    // `body` can still name the former carrier after RigidBody::OnDisable has detached the wheel,
    // so the wheel's own link decides.
    return wheel->body ? body.Get() : nullptr;
}

void WheelCollider::Synchronize() {
    RigidBody* carrier = RigidBody::Carrying(Transform());
    // A wheel leaves its old body before it joins another.
    if (!carrier || wheel->body != carrier->body.get())
        Withdraw();
    body = carrier;
    if (!carrier)
        return;

    const Mounting mounting(Transform(), &carrier->Transform());
    // Waking only for a changed mounting lets a car sleep although its wheels are synchronized
    // again.
    if (!(mounting.pose == wheel->mount))
        WakeBody();
    wheel->mount = mounting.pose;
    // The vertical scale alone counts, and a mirrored one like its positive.
    wheel->scale = Max(std::abs(mounting.scale.y), smallestScale);
    wheel->layer = Owner().Layer();
    // Attached last, when mount, scale and layer are already those for the new body.
    if (!wheel->body)
        carrier->body->Attach(*wheel);
}

void WheelCollider::Withdraw() {
    // The test allows a call for a wheel that is not attached, as when OnDisable follows the
    // body's own.
    if (wheel->body)
        wheel->body->Detach(*wheel);
}

void WheelCollider::WakeBody() {
    if (wheel->body)
        wheel->body->Wake();
}

} // namespace host
