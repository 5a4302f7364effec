#include "host/physics/TerrainCollider.h"

#include "host/assets/Fields.h"
#include "host/graphics/Mesh.h"
#include "host/physics/MeshShapes.h"
#include "host/physics/TerrainData.h"

namespace host {

void TerrainCollider::SetData(Ref<TerrainData> value) {
    data = value;
    Reshape();
}

void TerrainCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("data", data);
}

std::unique_ptr<simulation::Shape> TerrainCollider::MakeShape(Vector3 scale) const {
    // A body can carry convex shapes only, and the hull of a landscape is of no use to anyone.
    return data && !AttachedBody() ? MakeMeshShape(data->SurfaceMesh(), false, scale) : nullptr;
}

Bounds TerrainCollider::ShapeBounds(Vector3 scale) const {
    return data ? MeshShapeBounds(data->SurfaceMesh(), scale) : Bounds{};
}

} // namespace host
