/*
 * Equips scene objects for driving, with ground indices for the wheels and colliders made from a
 * shown mesh or a flat rectangle.
 */
#include "content/Grounds.h"

#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/scene/Scene.h"

namespace content {

void MapGround(host::SceneObject& object, std::initializer_list<Ground> grounds) {
    host::Assemble([&] {
        std::vector<int>& map = object.AddComponent<Trevant::Core::VehicleGroundMapper>()->map;
        // Drops whatever entries the component starts with.
        map.clear();
        for (const Ground ground : grounds)
            map.push_back(static_cast<int>(ground));
    });
}

void MakeSolid(host::SceneObject& model) {
    // The model must already have a MeshRenderer.
    model.AddComponent<host::MeshCollider>()->SetMesh(model.GetComponent<host::MeshRenderer>()->ShownMesh());
}

void AddSlab(host::SceneObject& object, const host::Rect& area, float level) {
    constexpr float thickness = 1; // m
    const auto slab = object.AddComponent<host::BoxCollider>();
    // Half the thickness down puts the top face at the level: at level 0 the slab spans -1 to 0.
    slab->SetCenter({area.Center().x, level - thickness / 2, area.Center().y});
    slab->SetSize({area.width, thickness, area.height});
}

} // namespace content
