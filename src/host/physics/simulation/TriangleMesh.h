#pragma once

#include "host/math/Vector3.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <memory>
#include <span>
#include <vector>

namespace host::simulation {

/// Triangles made ready for collision. That takes a while, so every collider of one mesh shares the result, whatever
/// its scale.
class TriangleMesh {
public:
    /// Three indices to a triangle. Those without an area are dropped; none if that leaves nothing.
    static std::shared_ptr<TriangleMesh> Surface(std::span<const Vector3> vertices, std::span<const int> indices);

    /// The smallest convex solid around the points; none if it has no face.
    static std::shared_ptr<TriangleMesh> Hull(std::span<const Vector3> points);

    TriangleMesh(std::vector<Vector3> vertices, std::vector<int> indices, bool convex);
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    bool IsConvex() const { return convex; }
    std::span<const Vector3> Vertices() const { return vertices; }
    btBvhTriangleMeshShape& Native() { return *native; }

private:
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    bool convex;
    btTriangleIndexVertexArray view;
    btTriangleInfoMap edges;
    std::unique_ptr<btBvhTriangleMeshShape> native;
};

/// Lets a function stand where Bullet wants an object to hand triangles to.
template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override { visit(corners[0], corners[1], corners[2]); }

private:
    Visit visit;
};

} // namespace host::simulation
