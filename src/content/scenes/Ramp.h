#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

namespace host {
class SceneObject;
}

namespace content {

/// Adds a solid jump, 6 m wide, 14 m long and 2 m high, that rises from a point on the ground along a heading in
/// degrees. A car that takes it at 100 km/h lands about 35 m beyond its lip.
host::Ref<host::SceneObject> AddRamp(host::Vector3 foot, float heading = 0);

} // namespace content
