/*
 * Puts meshes into the scene in layers: an empty object is posed under its parent, a renderer with
 * mesh and materials goes onto it, and a builder's shape can be finished and given its material on
 * the way.
 */
#include "content/meshes/Models.h"

#include "content/meshes/MeshBuilder.h"

#include "host/graphics/MeshRenderer.h"

namespace content {

using namespace host;

Ref<Material> NewMaterial(std::string name, const Look& look, const Shader& shader) {
    const auto material = Create<Material>(look, shader);
    material->SetName(std::move(name));
    return material;
}

Ref<SceneObject> AddModel(std::string name, Ref<Transform> parent, Ref<Mesh> mesh, std::vector<Ref<Material>> materials,
                          Vector3 position) {
    const auto object = AddObject(std::move(name), parent, position);
    MeshRenderer::AddTo(*object, mesh, std::move(materials));
    return object;
}

// Build empties `shape`, so the caller can model the next object with the same builder, which
// keeps its colour.
Ref<SceneObject> AddShape(const std::string& name, Ref<Transform> parent, MeshBuilder& shape, const Look& look,
                          Vector3 position) {
    return AddModel(name, parent, shape.Build(name), {NewMaterial(name, look)}, position);
}

Ref<SceneObject> AddObject(std::string name, Ref<Transform> parent, Vector3 position, Vector3 eulerAngles) {
    const auto object = SceneObject::Create(std::move(name), parent);
    object->Transform().SetLocalPositionAndRotation(position, Quaternion::Euler(eulerAngles));
    return object;
}

} // namespace content
