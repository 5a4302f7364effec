/*
 * Finds the mesh to show through the filter on the same object and keeps its world box until the
 * mesh or the pose changes.
 */
#include "host/graphics/MeshRenderer.h"

#include "host/graphics/Mesh.h"
#include "host/scene/SceneObject.h"

namespace host {

Ref<MeshRenderer> MeshRenderer::AddTo(SceneObject& object, Ref<Mesh> mesh, std::vector<Ref<Material>> materials) {
    object.GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh);
    const Ref<MeshRenderer> renderer = object.AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

Ref<Mesh> MeshRenderer::ShownMesh() const {
    // A filter that was not found is looked for again on the next call, so it may be added after
    // the renderer.
    if (!filter)
        filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Ref<Mesh> mesh = ShownMesh();
    if (!mesh)
        return {Transform().Position(), {}};

    const unsigned poseVersion = Transform().PoseVersion();
    // The mesh is compared as well as its version, because versions count per mesh: two freshly
    // made meshes both stand at 1.
    if (measured.mesh != mesh || measured.meshVersion != mesh->Version() || measured.poseVersion != poseVersion)
        measured = {mesh->LocalBounds().Transformed(Transform().LocalToWorld()), mesh, mesh->Version(), poseVersion};
    return measured.bounds;
}

} // namespace host
