/*
 * Sets up a landscape on an object, with one TerrainData behind the terrain, its collider and its
 * renderer.
 */
#include "host/physics/Terrain.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/TerrainCollider.h"
#include "host/scene/SceneObject.h"

namespace host {

Ref<Terrain> Terrain::AddTo(SceneObject& object, Ref<TerrainData> data, Ref<Material> material) {
    const Ref<Terrain> terrain = object.AddComponent<Terrain>();
    terrain->SetData(data);
    object.AddComponent<TerrainCollider>()->SetData(data);
    // The data must exist by now, as its mesh is fetched here; the collider builds its shape from
    // the same mesh.
    MeshRenderer::AddTo(object, data->SurfaceMesh(), {material});
    return terrain;
}

Vector3 Terrain::Position() const {
    return Transform().Position();
}

void Terrain::Describe(Fields& fields) {
    fields("data", data);
}

} // namespace host
