#pragma once

#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/scene/SceneObject.h"

namespace content {

class MeshBuilder;

/// A colour as 0xRRGGBB.
constexpr host::Color Rgb(unsigned hex, float alpha = 1.0f) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

host::Ref<host::Material> NewMaterial(std::string name, const host::Look& look,
                                      const host::Shader& shader = host::shaders::standard);

/// A new object that shows a mesh, at a position relative to its parent.
host::Ref<host::SceneObject> AddModel(std::string name, host::Ref<host::Transform> parent, host::Ref<host::Mesh> mesh,
                                      std::vector<host::Ref<host::Material>> materials, host::Vector3 position = {});

/// The same for a shape with a material of its own; the mesh and the material take the object's name.
host::Ref<host::SceneObject> AddShape(const std::string& name, host::Ref<host::Transform> parent, MeshBuilder& shape,
                                      const host::Look& look = {}, host::Vector3 position = {});

/// A new, empty object at a pose relative to its parent.
host::Ref<host::SceneObject> AddObject(std::string name, host::Ref<host::Transform> parent, host::Vector3 position = {},
                                       host::Vector3 eulerAngles = {});

} // namespace content
