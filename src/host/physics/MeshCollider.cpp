/*
 * Makes a collider's shape and bounds from a mesh, and has the shape rebuilt whenever the mesh or
 * the convex flag is set.
 */
#include "host/physics/MeshCollider.h"

#include "host/assets/Fields.h"
#include "host/graphics/Mesh.h"
#include "host/physics/MeshShapes.h"

namespace host {

void MeshCollider::SetMesh(Ref<host::Mesh> value) {
    mesh = value;
    Reshape();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    Reshape();
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh);
    fields("convex", convex);
}

std::unique_ptr<simulation::Shape> MeshCollider::MakeShape(Vector3 scale) const {
    // Collider::Synchronize marks the shape stale when the body changes, so this choice is then
    // made again.
    return MakeMeshShape(mesh, convex || AttachedBody(), scale);
}

Bounds MeshCollider::ShapeBounds(Vector3 scale) const {
    return MeshShapeBounds(mesh, scale);
}

} // namespace host
