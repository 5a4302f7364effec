/*
 * Answers rays and closest points for boxes, spheres and capsules in closed form, each centred on
 * the origin of its own frame. The three factories clean their sizes first, so the classes may
 * divide by a radius and take half sizes as positive. A sphere is a capsule whose straight part
 * has shrunk to nothing, so it shares all of that code.
 */
#include "host/physics/simulation/Shape.h"

#include "host/physics/simulation/Conversions.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace host::simulation {

namespace {

class Box final : public Shape {
public:
    explicit Box(const btVector3& halfSize) : extents(halfSize), native(halfSize) {}

    btCollisionShape& Native() override { return native; }

    // Its faces and edges, by which a hull finds where it touches the box. Bullet's search for them costs more than
    // all the rest of a box, and most of a city's boxes never meet a hull.
    void FindFaces() override {
        if (!native.getConvexPolyhedron())
            native.initializePolyhedralFeatures();
    }

    btScalar Volume() const override { return 8 * extents.x() * extents.y() * extents.z(); }

    // Cuts the ray against three pairs of parallel faces: it is inside the box between the last
    // entry and the first exit. With half sizes of 1, a ray from x = -3 along +x gets an entry of
    // 2, an exit of 4 and a normal of -1 on x.
    std::optional<SurfaceHit> Raycast(const Segment& ray) const override {
        btScalar entry = -BT_LARGE_FLOAT;
        btScalar exit = ray.length;
        int entryAxis = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar origin = ray.origin[axis];
            const btScalar direction = ray.direction[axis];
            // A ray parallel to these faces either misses the box or is not limited by them.
            // Dividing by zero would give NaN for an origin on a face.
            if (direction == 0) {
                if (std::abs(origin) > extents[axis])
                    return {};
                continue;
            }
            const btScalar face = std::copysign(extents[axis], direction);
            exit = std::min(exit, (face - origin) / direction);
            if (const btScalar distance = (-face - origin) / direction; distance > entry) {
                entry = distance;
                entryAxis = axis;
            }
        }
        // A negative entry means that the ray starts inside or has the box behind it. As the exit
        // began at the ray's length, the second test also drops a box that is too far away.
        if (entry < 0 || entry > exit)
            return {};
        SurfaceHit hit{entry, Zero()};
        hit.normal[entryAxis] = ray.direction[entryAxis] > 0 ? -1 : 1;
        return hit;
    }

    // Needs no reach, as clamping each axis is exact at any distance and leaves an inside point
    // alone.
    btVector3 ClosestPoint(const btVector3& point, btScalar) const override {
        btVector3 closest = point;
        closest.setMax(-extents);
        closest.setMin(extents);
        return closest;
    }

private:
    btVector3 extents;
    btBoxShape native;
};

/// How far along a ray it first comes within the radius of the origin. The direction may have any length.
std::optional<btScalar> Approach(const btVector3& origin, const btVector3& direction, btScalar radius) {
    const btScalar sqrSpeed = direction.length2();
    if (sqrSpeed == 0)
        return {};
    const btScalar nearest = -origin.dot(direction) / sqrSpeed;
    const btScalar sqrHalfChord = radius * radius - (origin + direction * nearest).length2();
    if (sqrHalfChord < 0)
        return {};
    // Half the chord is a length, and is divided by the speed to count in multiples of the
    // direction. From x = -5 with direction 2 and radius 1, nearest is 2.5 and the result 2.5 -
    // 0.5 = 2, which is at x = -1. The result is negative when the origin is already inside.
    return nearest - std::sqrt(sqrHalfChord / sqrSpeed);
}

/// All points within a radius of a stretch of one axis. A sphere when that stretch has no length.
class Capsule final : public Shape {
public:
    // The half length is that of the straight part without the caps, which is also how Bullet
    // measures a capsule's height.
    Capsule(btScalar radius, btScalar halfLength, int axis) : radius(radius), halfLength(halfLength) {
        along[axis] = 1;
        if (halfLength == 0)
            native = std::make_unique<btSphereShape>(radius);
        else if (axis == 0)
            native = std::make_unique<btCapsuleShapeX>(radius, 2 * halfLength);
        else if (axis == 1)
            native = std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
        else
            native = std::make_unique<btCapsuleShapeZ>(radius, 2 * halfLength);
    }

    btCollisionShape& Native() override { return *native; }
    btScalar Volume() const override { return SIMD_PI * radius * radius * (2 * halfLength + radius * 4 / 3); }

    std::optional<SurfaceHit> Raycast(const Segment& ray) const override {
        // Where the ray meets the endless cylinder tells which part of the capsule it can meet first.
        const std::optional<btScalar> side = Approach(Across(ray.origin), Across(ray.direction), radius);
        // Without a side hit, the ray runs along the axis or misses the capsule altogether. The
        // huge height then picks the cap that faces the ray: one that points down the axis tries
        // the upper cap.
        const btScalar height =
            side ? ray.At(*side).dot(along) : std::copysign(BT_LARGE_FLOAT, -ray.direction.dot(along));
        const std::optional<btScalar> distance =
            std::abs(height) <= halfLength
                ? side
                : Approach(ray.origin - along * std::copysign(halfLength, height), ray.direction, radius);
        if (!distance || *distance < 0 || *distance > ray.length)
            return {};
        const btVector3 point = ray.At(*distance);
        // The point lies one radius from the axis stretch, so the division makes the normal a unit
        // vector.
        return SurfaceHit{*distance, (point - OnAxis(point)) / radius};
    }

    btVector3 ClosestPoint(const btVector3& point, btScalar) const override {
        const btVector3 offset = point - OnAxis(point);
        return offset.length() <= radius ? point : OnAxis(point) + Limited(offset, radius);
    }

private:
    btVector3 Across(const btVector3& v) const { return v - along * v.dot(along); }
    btVector3 OnAxis(const btVector3& v) const { return along * std::clamp(v.dot(along), -halfLength, halfLength); }

    btScalar radius;
    btScalar halfLength;
    btVector3 along = Zero();
    std::unique_ptr<btConvexShape> native;
};

} // namespace

std::unique_ptr<Shape> MakeBox(const btVector3& size) {
    // Mirrored sizes count as positive, and flat ones get some thickness: (2, -4, 0) becomes half
    // sizes of (1, 2, 0.0001).
    btVector3 extents = size.absolute() / 2;
    extents.setMax({Shape::thinnest, Shape::thinnest, Shape::thinnest});
    return std::make_unique<Box>(extents);
}

std::unique_ptr<Shape> MakeSphere(btScalar radius) {
    return MakeCapsule(radius, 0, 1);
}

std::unique_ptr<Shape> MakeCapsule(btScalar radius, btScalar height, int axis) {
    radius = std::max(std::abs(radius), Shape::thinnest);
    // A height of 2 with a radius of 0.5 leaves a half length of 0.5. A height below the diameter
    // gives a sphere, which is then taller than was asked.
    return std::make_unique<Capsule>(radius, std::max<btScalar>(height / 2 - radius, 0), axis);
}

} // namespace host::simulation
