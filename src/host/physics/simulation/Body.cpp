/*
 * Keeps Bullet's rigid body in step with its object's fixtures and settings, and converts between
 * the object's frame and Bullet's, whose origin is the centre of mass. When a solid fixture comes
 * or goes, the compound changes first, then Reshape measures centroid and inertia, and UpdateMass
 * hands them to Bullet. Drag and impulses go through SetVelocity, which holds the speed limits.
 */
#include "host/physics/simulation/Body.h"

#include "host/physics/simulation/Fixture.h"
#include "host/physics/simulation/Wheel.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace host::simulation {

namespace {

constexpr btScalar fastestSpeed = 1000;  // m/s; keeps an absurd force from carrying a body out of the range of numbers
constexpr btScalar sleepingSpeed = 0.02; // m/s and rad/s; a body that stays slower for two seconds falls asleep

btVector3 LocalCenter(const Fixture& fixture) {
    return fixture.local(SweptBounds(fixture.shape->Native(), btTransform::getIdentity(), Zero()).Center());
}

/// The moments of a unit mass of the fixture about the body's axes through a point. Products of inertia are left out.
btVector3 UnitInertia(const Fixture& fixture, const btVector3& about) {
    btVector3 own;
    fixture.shape->Native().calculateLocalInertia(1, own);
    const btVector3 offset = LocalCenter(fixture) - about;
    btVector3 moments;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3& row = fixture.local.getBasis()[axis];
        // The first term turns the shape's own moments into the body's axes, and the rest adds the
        // squared distance from the axis: an offset of (3, 4, 0) adds 25 - 9 = 16 about x and 25
        // about z.
        moments[axis] = (row * row).dot(own) + offset.length2() - offset[axis] * offset[axis];
    }
    return moments;
}

} // namespace

// A body has a handful of fixtures, which are quicker to walk than to keep in a tree.
Body::Body(const BodySettings& settings) : settings(settings), compound(false), native(1, nullptr, &compound) {
    // Gravity and drag are applied before Bullet has its turn, because the wheels have to know of them.
    native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    native.setSleepingThresholds(sleepingSpeed, sleepingSpeed);
    native.setUserPointer(this);
    UpdateMass();
}

void Body::Attach(Fixture& fixture) {
    fixtures.push_back(&fixture);
    if (fixture.isTrigger)
        return;
    // Placed by the old centre of mass. If Reshape moves the centre, UpdateMass shifts this child
    // along with the others, so it has to be in the compound by then.
    compound.addChildShape(Translation(-centerOfMass) * fixture.local, &fixture.shape->Native());
    Reshape();
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures, &fixture);
    if (fixture.isTrigger)
        return;
    compound.removeChildShape(&fixture.shape->Native());
    Reshape();
}

void Body::Attach(Wheel& wheel) {
    wheels.push_back(&wheel);
    wheel.body = this;
    Wake();
}

void Body::Detach(Wheel& wheel) {
    std::erase(wheels, &wheel);
    wheel.body = nullptr;
    wheel.ground = {};
    Wake();
}

// Fixtures share the mass by volume: volumes 1 and 3 centred at x = 0 and x = 4 give a centroid at
// x = 3. Without any volume, the unit inertia of 1 still lets the body turn.
void Body::Reshape() {
    btScalar volume = 0;
    btVector3 moment = Zero();
    for (const Fixture* fixture : fixtures) {
        if (fixture->isTrigger)
            continue;
        volume += fixture->shape->Volume();
        moment += LocalCenter(*fixture) * fixture->shape->Volume();
    }

    centroid = Zero();
    unitInertia = {1, 1, 1};
    if (volume > 0) {
        centroid = moment / volume;
        unitInertia = Zero();
        for (const Fixture* fixture : fixtures) {
            if (!fixture->isTrigger)
                unitInertia += UnitInertia(*fixture, centroid) * (fixture->shape->Volume() / volume);
        }
    }
    UpdateMass();
    Wake();
}

void Body::UpdateMass() {
    const btVector3 wanted = settings.automaticCenterOfMass ? centroid : ToBullet(settings.centerOfMass);
    if (const btVector3 shift = wanted - centerOfMass; !shift.isZero()) {
        // Pose depends on centerOfMass, so it is read before the centre changes and restored
        // after.
        const btTransform pose = Pose();
        centerOfMass = wanted;
        SetPose(pose);
        // Bullet's linear velocity is that of the centre of mass. At 2 rad/s about z, a centre
        // shifted by 1 m along x gains 2 m/s along y, and the object moves on as before.
        native.setLinearVelocity(native.getVelocityInLocalPoint(Basis() * shift));
        for (int child = 0; child < compound.getNumChildShapes(); ++child)
            compound.getChildTransform(child).getOrigin() -= shift;
        compound.recalculateLocalAabb();
    }

    const btScalar mass = settings.isKinematic ? 0 : settings.mass;
    native.setMassProps(mass, settings.freezeRotation ? Zero() : unitInertia * mass);
    // Has to follow setMassProps, which marks a body of zero mass as static. The flags are
    // overwritten whole, so a kinematic body is kinematic only. The callback flag makes Bullet
    // call CompleteContact.
    native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (settings.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    native.updateInertiaTensor();
}

void Body::SetPose(const btTransform& pose) {
    native.setCenterOfMassTransform(pose * Translation(centerOfMass));
}

void Body::SetVelocity(const Motion& velocity) {
    native.setLinearVelocity(Limited(velocity.linear, fastestSpeed));
    native.setAngularVelocity(Limited(velocity.angular, settings.freezeRotation ? 0 : settings.maxAngularVelocity));
}

btVector3 Body::PointVelocity(const btVector3& point) const {
    return native.getVelocityInLocalPoint(point - WorldCenterOfMass());
}

void Body::AddImpulse(const btVector3& impulse, const btVector3& point) {
    if (!IsMoving())
        return;
    Motion velocity = Velocity();
    velocity.Add(Response({impulse, (point - WorldCenterOfMass()).cross(impulse)}), 1);
    SetVelocity(velocity);
}

// Dividing cannot reverse the motion, however strong the drag: with a drag of 100 and a step of
// 0.02 s the speed falls to a third, where a factor of 1 - 2 would turn it round.
void Body::ApplyDrag(btScalar step) {
    const Motion velocity = Velocity();
    SetVelocity({velocity.linear / (1 + settings.drag * step), velocity.angular / (1 + settings.angularDrag * step)});
}

void Body::Integrate(btScalar time) {
    btTransform moved;
    btTransformUtil::integrateTransform(native.getWorldTransform(), native.getLinearVelocity(),
                                        native.getAngularVelocity(), time, moved);
    native.setCenterOfMassTransform(moved);
}

} // namespace host::simulation
