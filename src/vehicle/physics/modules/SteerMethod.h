#pragma once

#include "host/assets/Enum.h"

namespace Trevant::Core {

/// The steering geometry. The settings hold the default, which a vehicle's steering module may override.
enum class SteerMethod { Simple, Responsive, Ackermann };
HOST_ENUM(SteerMethod, Simple, Responsive, Ackermann)

} // namespace Trevant::Core
