#pragma once

#include "host/math/Quaternion.h"
#include "host/physics/JointSettings.h"
#include "host/physics/PhysicsComponent.h"

namespace host {

class RigidBody;

namespace simulation {
class Link;
}

/// Ties the rigid body of its object to another, or to the world. Angles count from how they stood when they were
/// connected. The joint rests while either body is inactive, and destroys itself when it breaks.
class Joint : public PhysicsComponent {
public:
    ~Joint() override;

    Ref<RigidBody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<RigidBody> value);

    /// In the space of the joint's object.
    Vector3 Anchor() const { return anchor; }
    void SetAnchor(Vector3 value);

    /// In the space of the connected body's object, or in the world.
    Vector3 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vector3 value);

    /// Puts the connected anchor where the anchor is: when switched on, and when the anchor or the body is set.
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);

    /// Whether the two bodies collide; by default they pass through each other.
    bool EnableCollision() const { return settings.enableCollision; }
    void SetEnableCollision(bool value);

    float BreakForce() const { return settings.breakForce; }
    void SetBreakForce(float value);
    float BreakTorque() const { return settings.breakTorque; }
    void SetBreakTorque(float value);

    void Describe(Fields& fields) override;

protected:
    Joint();

    /// Turns the object's axes into those that the settings speak of.
    virtual Quaternion Frame() const { return {}; }

    JointSettings settings;

private:
    friend class PhysicsSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Synchronize() override;
    void Connect();
    void ConfigureAnchor();
    void Release();

    Ref<RigidBody> connectedBody;
    Vector3 anchor;          // m
    Vector3 connectedAnchor; // m
    bool autoConfigureConnectedAnchor = true;
    bool connectedToWorld = true; // tells a joint without a body from one whose body has been destroyed
    Quaternion restRotation;      // of the object, seen from the connected body
    std::unique_ptr<simulation::Link> link;
};

} // namespace host
