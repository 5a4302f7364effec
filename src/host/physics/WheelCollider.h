#pragma once

#include "host/math/Quaternion.h"
#include "host/physics/PhysicsComponent.h"
#include "host/physics/WheelSettings.h"

namespace host {

class Collider;
class RigidBody;

namespace simulation {
struct Wheel;
}

/// Where and how a wheel met the ground in the last step; all zero in the air. True while it is on the ground.
struct WheelHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;        // along the ground, the way the wheel points
    Vector3 sidewaysDir;       // along the ground, to the wheel's right
    float force = 0.0f;        // N of load
    float forwardSlip = 0.0f;  // tread speed less ground speed, over the larger: -1 for a wheel locked going forwards
    float sidewaysSlip = 0.0f; // sideways speed over speed; positive when sliding to the wheel's right

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct WheelPose {
    Vector3 position;
    Quaternion rotation;
};

/// A sprung, driven and braked wheel of the nearest rigid body above it. It has no shape: it feels for the ground with
/// a ray down its object's y axis, and no query hits it.
///
/// The object's origin is the top of the wheel's travel. The spring is preloaded with the wheel's share of the body's
/// weight, so at rest the wheel hangs (1 - target position) × suspension distance below that, whatever the mass.
class WheelCollider final : public PhysicsComponent {
public:
    WheelCollider();
    ~WheelCollider() override;

    // `WheelSettings` has the meanings, units and defaults. Values persist, and read back exactly as they were set;
    // one that would wreck the simulation is refused.
    float Mass() const { return settings.mass; }
    void SetMass(float value);
    float Radius() const { return settings.radius; }
    void SetRadius(float value);
    float WheelDampingRate() const { return settings.dampingRate; }
    void SetWheelDampingRate(float value);
    float SuspensionDistance() const { return settings.suspensionDistance; }
    void SetSuspensionDistance(float value);
    float ForceAppPointDistance() const { return settings.forceAppPointDistance; }
    void SetForceAppPointDistance(float value);
    host::SuspensionSpring SuspensionSpring() const { return settings.suspension; }
    void SetSuspensionSpring(const host::SuspensionSpring& value);
    FrictionCurve ForwardFriction() const { return settings.forwardFriction; }
    void SetForwardFriction(const FrictionCurve& value);
    FrictionCurve SidewaysFriction() const { return settings.sidewaysFriction; }
    void SetSidewaysFriction(const FrictionCurve& value);

    float MotorTorque() const { return settings.motorTorque; }
    void SetMotorTorque(float value);
    float BrakeTorque() const { return settings.brakeTorque; }
    void SetBrakeTorque(float value);
    float SteerAngle() const { return settings.steerAngle; }
    void SetSteerAngle(float value);

    /// Sets how finely all the wheels of this one's body divide a step, below and above a speed in m/s.
    void ConfigureSubSteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    Ref<RigidBody> AttachedBody() const;

    /// Positive when rolling forwards.
    float RPM() const;
    bool IsGrounded() const;
    WheelHit GroundHit() const;

    /// The wheel's centre, and its rotation with steering and spin; as smooth between steps as its body's transform.
    WheelPose WorldPose() const;

    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void OnHierarchyChanged() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }
    const RigidBody* Carrier() const override;
    void Synchronize() override;
    void Withdraw();
    void WakeBody();

    WheelSettings settings;
    std::unique_ptr<simulation::Wheel> wheel;
    Ref<RigidBody> body;
};

} // namespace host
