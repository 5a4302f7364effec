#pragma once

#include "host/math/Quaternion.h"
#include "host/physics/BodySettings.h"
#include "host/physics/PhysicsComponent.h"

namespace host {

namespace simulation {
class Body;
}

enum class ForceMode {
    Force,       // N or N·m, for the length of one step
    Impulse,     // N·s or N·m·s, at once
    Acceleration // m/s² or rad/s², for the length of one step, whatever the mass and the inertia
};

/// Whether a body's transform moves smoothly from frame to frame, one step behind, or only when there is a step.
enum class Interpolation { None, Interpolate };

/// Puts its object under the control of the physics, with the colliders and wheels on and below it as one solid.
/// Writing the transform moves the body there at once, and keeps its velocity. Values that are not finite are refused.
class RigidBody final : public PhysicsComponent {
public:
    RigidBody();
    ~RigidBody() override;

    // `BodySettings` has the meanings, units and defaults.
    float Mass() const { return settings.mass; }
    void SetMass(float value);
    float Drag() const { return settings.drag; }
    void SetDrag(float value);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value);
    float MaxAngularVelocity() const { return settings.maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    bool UseGravity() const { return settings.useGravity; }
    void SetUseGravity(bool value);
    bool FreezeRotation() const { return settings.freezeRotation; }
    void SetFreezeRotation(bool value);
    host::Interpolation Interpolation() const { return interpolation; }
    void SetInterpolation(host::Interpolation value) { interpolation = value; }

    /// A kinematic body stands where its transform is put. It loses its velocity with the first step it sits out.
    bool IsKinematic() const { return settings.isKinematic; }
    void SetKinematic(bool value);

    /// From the object's origin along its axes, unscaled. That of the colliders until it is set; setting it moves
    /// nothing, and leaves the inertia that of the colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 value);
    Vector3 WorldCenterOfMass() const;

    /// The pose after the last step, which an interpolated transform lags behind.
    Vector3 Position() const;
    Quaternion Rotation() const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// In rad/s about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Any force but zero wakes the body. The relative forms are along the body's own axes.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// An acceleration counts as the force that would give it to the body's mass.
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void Describe(Fields& fields) override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsSystem;
    friend class WheelCollider;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    /// The nearest simulated body on or above a transform.
    static RigidBody* Carrying(const host::Transform& transform);

    /// The body, with every pending change passed on.
    simulation::Body& Current() const;
    void Apply(Vector3 force, Vector3 torque, ForceMode mode);
    void InvalidateParts();

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    const RigidBody* Carrier() const override { return this; }
    void Synchronize() override;

    void FinishStep();
    /// Writes the transform at a fraction of the way through the last step.
    void Show(float fraction);

    BodySettings settings;
    host::Interpolation interpolation = host::Interpolation::None;
    std::unique_ptr<simulation::Body> body;
    Pose previous;      // before the last step
    Pose current;       // after it
    Pose shown;         // as last written to the transform; a difference is a script's doing
    float blend = 1.0f; // where `shown` lies between the two
};

} // namespace host
