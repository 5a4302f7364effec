#pragma once

#include "host/scene/Ref.h"

#include <vector>

namespace host {
class SceneObject;
}

namespace content {

/// Makes a template of every traffic car in each of its colours. Each stands in the scene for a moment to be measured,
/// so this needs the physics: it cannot be called while a scene is being assembled.
std::vector<host::Ref<host::SceneObject>> MakeTrafficCars();

} // namespace content
