/*
 * Turns loose triangles or a cloud of points into a Bullet mesh shape. Surface and Hull both pass
 * through Make, which drops unusable triangles and returns null when none remain, so the
 * constructor gets only indices that are in range. Bullet reads the vertices and indices in place,
 * so neither vector may change once the shape is built.
 */
#include "host/physics/simulation/TriangleMesh.h"

#include "host/physics/simulation/Conversions.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

namespace host::simulation {

namespace {

constexpr std::size_t mostCompressedTriangles = 1 << 21; // what Bullet's compact tree can number

std::shared_ptr<TriangleMesh> Make(std::span<const Vector3> vertices, std::span<const int> indices, bool convex) {
    std::vector<int> kept;
    kept.reserve(indices.size());
    // One or two indices left over at the end are ignored: 8 indices give two triangles.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corners = indices.subspan(first, 3);
        if (std::ranges::any_of(corners, [&](int index) { return index < 0 || index >= std::ssize(vertices); }))
            continue;
        const Vector3& origin = vertices[corners[0]];
        // Repeated corners, or three in a line, give a zero normal; a corner that isn't finite
        // gives a normal that isn't either.
        const Vector3 normal = Cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
        if (IsFinite(normal) && normal.SqrMagnitude() > 0.0f)
            kept.insert(kept.end(), corners.begin(), corners.end());
    }
    if (kept.empty())
        return nullptr;
    // Vertices that no triangle uses any more stay, or the kept indices would point at the wrong
    // ones.
    return std::make_shared<TriangleMesh>(std::vector(vertices.begin(), vertices.end()), std::move(kept), convex);
}

} // namespace

std::shared_ptr<TriangleMesh> TriangleMesh::Surface(std::span<const Vector3> vertices, std::span<const int> indices) {
    return Make(vertices, indices, false);
}

std::shared_ptr<TriangleMesh> TriangleMesh::Hull(std::span<const Vector3> points) {
    if (points.empty() || !std::ranges::all_of(points, [](const Vector3& point) { return IsFinite(point); }))
        return nullptr;
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);

    // Bullet rounds the points to a grid as it works, so the corners are taken from the originals.
    std::vector<Vector3> corners;
    // Corners follow the hull's own numbering, so the vertex numbers of its edges serve as indices
    // below.
    for (int index = 0; index < hull.vertices.size(); ++index)
        corners.push_back(points[hull.original_vertex_index[index]]);

    std::vector<int> indices;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        // Cuts each face into a fan around its first corner: a face 0, 1, 2, 3 gives (0, 1, 2) and
        // (0, 2, 3), and the edge back to 0 ends it.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace())
            indices.insert(indices.end(), {hub, edge->getSourceVertex(), edge->getTargetVertex()});
    }
    return Make(corners, indices, true);
}

TriangleMesh::TriangleMesh(std::vector<Vector3> points, std::vector<int> triangles, bool convex)
    : vertices(std::move(points)), indices(std::move(triangles)), convex(convex) {
    btIndexedMesh part;
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    // Vector3 holds floats, whatever scalar Bullet itself is built with.
    part.m_vertexType = PHY_FLOAT;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    view.addIndexedMesh(part);
    // At 2,097,152 triangles or more the tree is built uncompressed, which takes more memory.
    native = std::make_unique<btBvhTriangleMeshShape>(&view, indices.size() / 3 < mostCompressedTriangles);

    // Knowing its neighbours keeps a triangle's edge from tripping up a body that slides across it.
    if (!convex)
        btGenerateInternalEdgeInfo(native.get(), &edges);
}

} // namespace host::simulation
