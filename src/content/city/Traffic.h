#pragma once

#include "host/scene/Ref.h"

namespace host {
class Transform;
}

namespace Carvik {
class TrafficSystem;
}

namespace content {

/// Adds the object "Traffic System", with every traffic car in stock. It fills the streets that stand at its first
/// frame, around `player`: give it the camera rig, which outlasts a change of vehicle. A hand of 0 keeps right, 1 left.
host::Ref<Carvik::TrafficSystem> AddTraffic(host::Ref<host::Transform> player, int hand = 0);

} // namespace content
