/*
 * Checks that the input map and the player's vehicle are there, then adds the camera rig, the
 * vehicle registry and the HUD, in that order, and hands back the rig's transform.
 */
#include "content/scenes/DrivingScene.h"

#include "content/hud/Hud.h"
#include "content/scenes/CameraRig.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "inputs/InputsManager.h"

namespace content {

namespace {

void Require(bool isThere, const std::string& what) {
    if (!isThere)
        throw std::runtime_error("The game cannot start without " + what);
}

} // namespace

host::Ref<host::Transform> AddDrivingScene(host::Ref<Trevant::Core::Vehicle> player) {
    Require(Utilities::Inputs::InputsManager::DataAssetExists(), "the input map, Settings/InputsManager_Data.bytes");
    Require(static_cast<bool>(player), "the player's vehicle");

    // Before the registry, which makes a plain rig when it finds none.
    const auto rig = AddCameraRig();
    const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
    registry->SetPlayerTarget(player);
    // The HUD goes on the registry's own object, once the registry knows which vehicle is the
    // player's.
    AddHud(registry->Owner());
    return rig->Transform();
}

} // namespace content
