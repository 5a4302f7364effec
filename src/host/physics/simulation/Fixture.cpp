/*
 * Answers questions about a placed shape: its bounds, ray hits, closest points, overlaps and
 * sweeps. Rays and points are taken into the shape's own frame, and the answers are turned back
 * into the world's. Overlaps and Sweep compare convex shapes, so ForEachConvexPart hands them a
 * mesh one nearby triangle at a time. All but Sweep's moving shape, which starts from a given
 * pose, rely on the pose stored in the fixture.
 */
#include "host/physics/simulation/Fixture.h"

#include "host/physics/simulation/Conversions.h"
#include "host/physics/simulation/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace host::simulation {

namespace {

const btConvexShape& Convex(const Fixture& fixture) {
    return static_cast<const btConvexShape&>(fixture.shape->Native());
}

/// Visits the fixture's shape if it is convex, and otherwise those of its triangles that a moving shape comes near.
template <class Visit>
void ForEachConvexPart(const Fixture& fixture, const btConvexShape& moving, const btTransform& from,
                       const btVector3& motion, Visit visit) {
    const btCollisionShape& native = fixture.shape->Native();
    if (native.isConvex()) {
        visit(Convex(fixture));
        return;
    }
    TriangleVisitor visitor([&](const btVector3& a, const btVector3& b, const btVector3& c) {
        btTriangleShape triangle(a, b, c);
        // Bullet's default margin would thicken the triangle, and make it touch things that are
        // still clear of it.
        triangle.setMargin(0);
        visit(triangle);
    });
    // The triangles are stored in the fixture's frame, so the moving shape's box is built there. A
    // vector times the basis is turned by its inverse, from world to local.
    const btDbvtVolume range = SweptBounds(moving, fixture.pose.inverseTimes(from), motion * fixture.pose.getBasis());
    static_cast<const btConcaveShape&>(native).processAllTriangles(&visitor, range.Mins(), range.Maxs());
}

} // namespace

btDbvtVolume SweptBounds(const btCollisionShape& shape, const btTransform& from, const btVector3& motion) {
    btVector3 min, max;
    shape.getAabb(from, min, max);
    btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
    // Grows the box only towards the motion: an extent of 0 to 1 becomes 0 to 4 for a motion of 3,
    // and -3 to 1 for -3.
    bounds.SignedExpand(motion);
    return bounds;
}

btDbvtVolume Fixture::Bounds() const {
    return SweptBounds(shape->Native(), pose, Zero());
}

std::optional<SurfaceHit> Fixture::Raycast(const Segment& ray) const {
    std::optional<SurfaceHit> hit =
        shape->Raycast({pose.invXform(ray.origin), ray.direction * pose.getBasis(), ray.length});
    if (hit)
        hit->normal = pose.getBasis() * hit->normal;
    return hit;
}

btVector3 Fixture::ClosestPoint(const btVector3& point, btScalar reach) const {
    const btVector3 localPoint = pose.invXform(point);
    // Only the offset is rotated back, so if the shape returns the point itself, the result is
    // exactly the point that was asked about.
    return point + pose.getBasis() * (shape->ClosestPoint(localPoint, reach) - localPoint);
}

bool Fixture::Overlaps(const Fixture& other) const {
    // Only the other side may be a mesh below, so the roles are swapped if this one is. The
    // swapped call finds a convex shape here and cannot swap again.
    if (!shape->Native().isConvex())
        return other.shape->Native().isConvex() && other.Overlaps(*this);
    if (!Intersect(Bounds(), other.Bounds()))
        return false;

    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = pose;
    poses.m_transformB = other.pose;
    bool overlaps = false;
    ForEachConvexPart(other, Convex(*this), pose, Zero(), [&](const btConvexShape& part) {
        // The walk over the triangles cannot be stopped from here, so the remaining ones are
        // passed over cheaply.
        if (overlaps)
            return;
        // Given no way to measure a penetration, Bullet has no answer for shapes whose cores overlap, and stops early.
        btVoronoiSimplexSolver simplex;
        btPointCollector gap;
        btGjkPairDetector(&Convex(*this), &part, &simplex, nullptr).getClosestPoints(poses, gap, nullptr);
        overlaps = !gap.m_hasResult || gap.m_distance <= 0;
    });
    return overlaps;
}

std::optional<SweepHit> Fixture::Sweep(const btTransform& from, const btVector3& motion, const Fixture& other,
                                       btScalar depth) const {
    const btTransform to = Translation(motion) * from;
    std::optional<SweepHit> first;
    ForEachConvexPart(other, Convex(*this), from, motion, [&](const btConvexShape& part) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btConvexCast::CastResult result;
        result.m_allowedPenetration = depth;
        btContinuousConvexCollision cast(&Convex(*this), &part, &simplex, &penetration);
        // A surface counts only if its normal faces against the motion, so a shape that already
        // touches something can slide along it or leave. A motion of zero therefore hits nothing.
        // Among the parts, the smallest fraction wins.
        if (cast.calcTimeOfImpact(from, to, other.pose, other.pose, result) && result.m_normal.dot(motion) < 0 &&
            (!first || result.m_fraction < first->fraction))
            first = {result.m_fraction, result.m_hitPoint, result.m_normal.normalized()};
    });
    return first;
}

} // namespace host::simulation
