#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <optional>

namespace host::simulation {

class TriangleMesh;

/// A stretch of a line, with a unit direction.
struct Segment {
    btVector3 origin;
    btVector3 direction;
    btScalar length;

    btVector3 At(btScalar distance) const { return origin + direction * distance; }
};

struct SurfaceHit {
    btScalar distance;
    btVector3 normal;
};

/// The geometry of one collider in its own frame, with its scale applied. Immutable, and owned by a fixture.
///
/// Bullet finds the contacts. Rays and closest points are worked out here, because Bullet approaches convex shapes by
/// iteration and is centimetres off on large ones, which a wheel would feel as bumps.
class Shape {
public:
    static constexpr btScalar thinnest = 1e-4; // m; sizes and scales are kept at least this far from zero

    virtual ~Shape() = default;

    virtual btCollisionShape& Native() = 0;

    /// Makes sure that the native shape knows its faces and edges, by which a hull finds where it touches it. A shape
    /// that has none to find, or found them when it was made, does nothing.
    virtual void FindFaces() {}

    virtual btScalar Volume() const = 0;

    /// Where the segment enters the shape. One that starts inside finds nothing.
    virtual std::optional<SurfaceHit> Raycast(const Segment& ray) const = 0;

    /// The point itself when it is inside. The answer is exact only if it lies within reach of the point.
    virtual btVector3 ClosestPoint(const btVector3& point, btScalar reach) const = 0;
};

std::unique_ptr<Shape> MakeBox(const btVector3& size);
std::unique_ptr<Shape> MakeSphere(btScalar radius);

/// The height includes both caps, and runs along axis 0, 1 or 2.
std::unique_ptr<Shape> MakeCapsule(btScalar radius, btScalar height, int axis);

std::unique_ptr<Shape> MakeMesh(std::shared_ptr<TriangleMesh> mesh, const btVector3& scale);

} // namespace host::simulation
