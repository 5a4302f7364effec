#pragma once

#include "host/scene/Ref.h"

namespace host {
class Transform;
}

namespace Trevant::Core {
class Vehicle;
}

namespace content {

/// Adds what every scene with a driver needs: the game controller with the registry and the HUD, and the camera rig
/// with the listener. Returns the rig. Throws when the input map or the player's vehicle could not be loaded; the
/// settings are checked before any scene.
host::Ref<host::Transform> AddDrivingScene(host::Ref<Trevant::Core::Vehicle> player);

} // namespace content
