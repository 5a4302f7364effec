#include "host/physics/simulation/Shape.h"

#include "host/physics/simulation/Conversions.h"
#include "host/physics/simulation/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

namespace host::simulation {

namespace {

constexpr btScalar hullMargin = 0.005; // m by which Bullet rounds a hull off
constexpr btScalar edgeOverlap = 1e-7; // share of a triangle by which it overlaps its neighbours, to leave no cracks

btVector3 ClosestOnEdge(const btVector3& point, const btVector3& from, const btVector3& to) {
    const btVector3 edge = to - from;
    return from + edge * std::clamp<btScalar>((point - from).dot(edge) / edge.length2(), 0, 1);
}

/// Whether the point lies over or under the triangle, whose normal is twice as long as its area is large.
bool Covers(const btVector3& a, const btVector3& b, const btVector3& c, const btVector3& normal,
            const btVector3& point) {
    const btScalar least = -edgeOverlap * normal.length2();
    return (b - a).cross(point - a).dot(normal) >= least && (c - b).cross(point - b).dot(normal) >= least &&
           (a - c).cross(point - c).dot(normal) >= least;
}

btVector3 ClosestOnTriangle(const btVector3& point, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 normal = (b - a).cross(c - a);
    if (Covers(a, b, c, normal, point))
        return point - normal * ((point - a).dot(normal) / normal.length2());
    return std::min({ClosestOnEdge(point, a, b), ClosestOnEdge(point, b, c), ClosestOnEdge(point, c, a)},
                    [&](const btVector3& x, const btVector3& y) { return x.distance2(point) < y.distance2(point); });
}

/// A triangle mesh or a convex hull. Rays see the fronts of the triangles only, and so leave a closed mesh unseen.
class MeshShape final : public Shape {
public:
    MeshShape(std::shared_ptr<TriangleMesh> shared, const btVector3& scale)
        : mesh(std::move(shared)), scale(scale), triangles(&mesh->Native(), scale) {
        if (!mesh->IsConvex())
            return;
        hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(hullMargin);
        for (const Vector3& vertex : mesh->Vertices())
            hull->addPoint(ToBullet(vertex) * scale, false);
        hull->recalcLocalAabb();
        // Its faces and edges, by which it finds where it touches a box or another hull.
        hull->initializePolyhedralFeatures();
    }

    btCollisionShape& Native() override { return hull ? *hull : static_cast<btCollisionShape&>(triangles); }

    btScalar Volume() const override {
        const btVector3 size = Size();
        return size.x() * size.y() * size.z();
    }

    std::optional<SurfaceHit> Raycast(const Segment& ray) const override {
        // Distances along the ray survive the change of scale as long as its direction is not normalised again.
        const Segment unscaled{ray.origin / scale, ray.direction / scale, ray.length};
        std::optional<SurfaceHit> nearest;
        TriangleVisitor visitor([&](const btVector3& a, const btVector3& b, const btVector3& c) {
            const btVector3 normal = (b - a).cross(c - a);
            const btScalar approach = normal.dot(unscaled.direction);
            if (approach >= 0)
                return;
            const btScalar distance = normal.dot(a - unscaled.origin) / approach;
            if (distance >= 0 && distance <= (nearest ? nearest->distance : ray.length) &&
                Covers(a, b, c, normal, unscaled.At(distance)))
                nearest = {distance, normal};
        });
        mesh->Native().performRaycast(&visitor, unscaled.origin, unscaled.At(ray.length));
        if (nearest)
            nearest->normal = (nearest->normal / scale).normalized();
        return nearest;
    }

    btVector3 ClosestPoint(const btVector3& point, btScalar reach) const override {
        // Only all the faces of a hull together can tell that a point is inside it.
        const btVector3 range =
            btVector3(1, 1, 1) * (hull ? BT_LARGE_FLOAT : std::min<btScalar>(reach, BT_LARGE_FLOAT));
        const btScalar handedness = scale.x() * scale.y() * scale.z();
        btVector3 closest(BT_LARGE_FLOAT, 0, 0);
        bool inside = hull != nullptr;
        TriangleVisitor visitor([&](const btVector3& a, const btVector3& b, const btVector3& c) {
            inside = inside && (b - a).cross(c - a).dot(point - a) * handedness <= 0;
            if (const btVector3 found = ClosestOnTriangle(point, a, b, c);
                found.distance2(point) < closest.distance2(point))
                closest = found;
        });
        triangles.processAllTriangles(&visitor, point - range, point + range);
        return inside ? point : closest;
    }

private:
    btVector3 Size() const {
        return (mesh->Native().getLocalAabbMax() - mesh->Native().getLocalAabbMin()) * scale.absolute();
    }

    std::shared_ptr<TriangleMesh> mesh;
    btVector3 scale;
    btScaledBvhTriangleMeshShape triangles;
    std::unique_ptr<btConvexHullShape> hull;
};

} // namespace

std::unique_ptr<Shape> MakeMesh(std::shared_ptr<TriangleMesh> mesh, const btVector3& scale) {
    if (!mesh)
        return nullptr;
    btVector3 safeScale = scale;
    for (int axis = 0; axis < 3; ++axis)
        safeScale[axis] = std::copysign(std::max(std::abs(scale[axis]), Shape::thinnest), scale[axis]);
    return std::make_unique<MeshShape>(std::move(mesh), safeScale);
}

} // namespace host::simulation
