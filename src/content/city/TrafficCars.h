#pragma once

#include "host/scene/Ref.h"

#include <vector>

namespace host {
class SceneObject;
}

namespace content {

/// The layer of the traffic cars' bodies, named "Traffic". Cars that come and go are not scenery: the chase camera
/// looks through them rather than stepping in front of them.
constexpr int trafficLayer = 12;

/// Makes a template of every traffic car in each of its colours. Each stands in the scene for a moment to be measured,
/// so this needs the physics: it cannot be called while a scene is being assembled.
std::vector<host::Ref<host::SceneObject>> MakeTrafficCars();

} // namespace content
