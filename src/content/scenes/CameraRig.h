#pragma once

#include "host/scene/Ref.h"

namespace Trevant::Core {
class VehicleFollower;
}

namespace content {

/// The rig that follows the player, with the scene's camera and its one listener. It sizes its views to the vehicle.
host::Ref<Trevant::Core::VehicleFollower> AddCameraRig();

} // namespace content
