#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <string_view>

namespace Trevant::Core {
class Vehicle;
}

namespace content {

class VehicleTuning;

/// Builds the vehicle of "Vehicles/<name>.json", standing on the ground at a point; none when its tuning does not load.
///
/// It wakes inside the call. To add to it first, as with an AI behaviour, make the call inside `host::Assemble`.
host::Ref<Trevant::Core::Vehicle> SpawnVehicle(std::string_view name, host::Vector3 position = {}, float heading = 0);
host::Ref<Trevant::Core::Vehicle> SpawnVehicle(const VehicleTuning& tuning, host::Vector3 position = {},
                                               float heading = 0);

} // namespace content
