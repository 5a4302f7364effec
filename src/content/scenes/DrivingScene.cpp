#include "content/scenes/DrivingScene.h"

#include "content/CameraRig.h"
#include "content/hud/Hud.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

namespace content {

host::Ref<host::Transform> AddDrivingScene(host::Ref<Trevant::Core::Vehicle> player) {
    // Before the registry, which makes a plain rig when it finds none.
    const auto rig = AddCameraRig();
    const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
    if (!registry || !player)
        throw std::runtime_error("The game cannot start without its settings and the player's vehicle");
    registry->SetPlayerTarget(player);
    AddHud(registry->Owner());
    return rig->Transform();
}

} // namespace content
