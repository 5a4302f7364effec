#pragma once

#include "host/physics/simulation/Shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>

namespace host {
class Collider;
}

namespace host::simulation {

class Body;
class CollisionFilter;

struct SweepHit {
    btScalar fraction; // of the motion that is free
    btVector3 point;
    btVector3 normal; // of the surface that was hit
};

/// A collider as the simulation knows it: a shape that stands in the world or is fixed to a body. Its collider owns
/// it, and takes it out of the simulation before changing anything but its place.
struct Fixture {
    Collider* collider = nullptr;
    std::uint64_t serial = 0; // the collider's
    int layer = 0;
    std::unique_ptr<Shape> shape;
    Body* body = nullptr;
    bool isTrigger = false;
    bool walks = false;                             // sets off triggers although it has no body
    btTransform local = btTransform::getIdentity(); // in the frame of the body's object, or else in the world

    // Kept by the simulation while the fixture is in it.
    int id = -1;
    btTransform pose;
    btDbvtNode* leaf = nullptr;
    const CollisionFilter* filter = nullptr;
    std::unique_ptr<btCollisionObject> obstacle; // what Bullet collides with when there is no body

    bool IsSimulated() const { return id >= 0; }
    btDbvtVolume Bounds() const;

    std::optional<SurfaceHit> Raycast(const Segment& ray) const;
    btVector3 ClosestPoint(const btVector3& point, btScalar reach) const;

    /// Two triangle meshes never overlap: neither has an inside.
    bool Overlaps(const Fixture& other) const;

    /// Moves this fixture, which must be convex, from a pose until it has sunk the given depth into the other.
    std::optional<SweepHit> Sweep(const btTransform& from, const btVector3& motion, const Fixture& other,
                                  btScalar depth) const;
};

/// The box that a shape covers on its way from a pose.
btDbvtVolume SweptBounds(const btCollisionShape& shape, const btTransform& from, const btVector3& motion);

} // namespace host::simulation
