#include "content/scenes/DrivingScene.h"

#include "content/meshes/Models.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"

namespace content {

host::Ref<host::Transform> AddDrivingScene(host::Ref<Trevant::Core::Vehicle> player) {
    const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
    if (!registry || !player)
        throw std::runtime_error("The game cannot start without its settings and the player's vehicle");
    registry->SetPlayerTarget(player);

    const auto rig = AddObject("Camera", player->Transform(), {0, 2, -6}, {8, 0, 0});
    rig->AddComponent<host::Camera>();
    rig->AddComponent<host::AudioListener>();
    return rig->Transform();
}

} // namespace content
