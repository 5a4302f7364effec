#pragma once

#include "host/physics/BodySettings.h"
#include "host/physics/simulation/Conversions.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <span>
#include <vector>

namespace host::simulation {

struct Fixture;
struct Wheel;

/// A linear and an angular quantity of one kind, in world axes: a velocity, an acceleration, or a force with its
/// torque.
struct Motion {
    btVector3 linear = Zero();
    btVector3 angular = Zero();

    btScalar Dot(const Motion& other) const { return linear.dot(other.linear) + angular.dot(other.angular); }

    void Add(const Motion& other, btScalar factor) {
        linear += other.linear * factor;
        angular += other.angular * factor;
    }
};

/// A rigid body as the simulation knows it. Its component owns it, and it keeps its velocity while out of the world.
///
/// Bullet's frame is the centre of mass, ours is the object's. This class alone knows the difference.
class Body {
public:
    explicit Body(const BodySettings& settings);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    const BodySettings& Settings() const { return settings; }
    btRigidBody& Native() { return native; }
    std::span<Fixture* const> Fixtures() const { return fixtures; }
    std::span<Wheel* const> Wheels() const { return wheels; }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void Attach(Wheel& wheel);
    void Detach(Wheel& wheel);

    /// Takes over the mass, the centre of mass and the kinematic flag from the settings. Never moves the object.
    void UpdateMass();

    /// The frame of the body's object.
    btTransform Pose() const { return native.getWorldTransform() * Translation(-centerOfMass); }
    btVector3 ToWorld(const btVector3& point) const { return native.getWorldTransform()(point - centerOfMass); }
    void SetPose(const btTransform& pose);
    const btMatrix3x3& Basis() const { return native.getWorldTransform().getBasis(); }
    const btVector3& CenterOfMass() const { return centerOfMass; }
    const btVector3& WorldCenterOfMass() const { return native.getCenterOfMassPosition(); }

    Motion Velocity() const { return {native.getLinearVelocity(), native.getAngularVelocity()}; }
    void SetVelocity(const Motion& velocity);
    btVector3 PointVelocity(const btVector3& point) const;

    /// The acceleration that a force gives, or the change of velocity that an impulse gives.
    Motion Response(const Motion& load) const {
        return {load.linear * native.getInvMass(), native.getInvInertiaTensorWorld() * load.angular};
    }

    /// Acts at once, and wakes nothing.
    void AddImpulse(const btVector3& impulse, const btVector3& point);

    bool IsAwake() const { return native.isActive(); }
    bool IsMoving() const { return IsAwake() && !settings.isKinematic; }
    void Wake() { native.activate(true); }

    void ApplyDrag(btScalar step);
    void Integrate(btScalar time);

    Motion acceleration;       // what scripts have asked for since the last step
    Motion jointLoad;          // what its joints did to it in the last step
    Motion approach;           // its velocity before the step's contacts were solved
    btScalar freeFraction = 1; // of this step's motion, up to the first obstacle

private:
    void Reshape();

    const BodySettings& settings;
    std::vector<Fixture*> fixtures;
    std::vector<Wheel*> wheels;
    btVector3 centerOfMass = Zero();
    btVector3 centroid = Zero();    // of the solid fixtures
    btVector3 unitInertia{1, 1, 1}; // m², about the centroid
    btCompoundShape compound;
    btRigidBody native;
};

} // namespace host::simulation
