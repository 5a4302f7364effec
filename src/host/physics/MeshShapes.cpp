/*
 * Builds collision shapes from meshes and scales their bounds. Each world has its own cache of
 * triangles, which holds only weak pointers: the shapes keep the triangles alive, and the next
 * request for the mesh finds them there. A cached entry counts only while the mesh still has the
 * version it was made from.
 */
#include "host/physics/MeshShapes.h"

#include "host/graphics/Mesh.h"
#include "host/physics/simulation/Conversions.h"
#include "host/physics/simulation/TriangleMesh.h"
#include "host/scene/WorldLocal.h"

#include <map>

namespace host {

namespace {

using simulation::TriangleMesh;

struct Prepared {
    std::weak_ptr<TriangleMesh> triangles;
    unsigned version = 0;
};

/// By the mesh's serial, and whether its hull is meant.
WorldLocal<std::map<std::pair<std::uint64_t, bool>, Prepared>> prepared;

std::shared_ptr<TriangleMesh> Prepare(const Mesh& mesh, bool convex) {
    if (convex)
        return TriangleMesh::Hull(mesh.Vertices());
    // The index lists of all submeshes are joined, since the surface is made from one list over
    // the shared vertices.
    std::vector<int> indices;
    for (const std::vector<int>& subMesh : mesh.Data().subMeshes)
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    return TriangleMesh::Surface(mesh.Vertices(), indices);
}

} // namespace

std::unique_ptr<simulation::Shape> MakeMeshShape(Ref<Mesh> mesh, bool convex, Vector3 scale) {
    if (!mesh)
        return nullptr;
    const std::pair key{mesh->Serial(), convex};
    const auto known = prepared->find(key);
    std::shared_ptr<TriangleMesh> triangles;
    if (known != prepared->end() && known->second.version == mesh->Version())
        triangles = known->second.triangles.lock();
    // Reached for a mesh that is new here, one that has changed since, and one whose last shape is
    // gone. Older shapes keep their old triangles.
    if (!triangles) {
        // Dead entries are swept out only when something must be built anyway, so a hit costs no
        // more than the lookup.
        std::erase_if(*prepared, [](const auto& entry) { return entry.second.triangles.expired(); });
        triangles = Prepare(*mesh, convex);
        (*prepared)[key] = {triangles, mesh->Version()};
    }
    return simulation::MakeMesh(std::move(triangles), simulation::ToBullet(scale));
}

Bounds MeshShapeBounds(Ref<Mesh> mesh, Vector3 scale) {
    if (!mesh)
        return {};
    // A negative scale mirrors the centre but must not make the extents negative: extents of 1, 2,
    // 3 scaled by -2, 1, 1 become 2, 2, 3.
    return {Scale(mesh->LocalBounds().center, scale), Abs(Scale(mesh->LocalBounds().extents, scale))};
}

} // namespace host
