#pragma once

#include "content/vehicles/bodies/Shell.h"

namespace content {

/// Furnishes a cabin: door cards, seats, the dashboard with its dials and lamps, and the steering wheel on the left.
void AddInterior(Workshop& shop, const Shell& shell);

} // namespace content
