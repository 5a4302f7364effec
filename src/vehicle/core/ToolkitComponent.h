#pragma once

#include "vehicle/core/Toolkit.h"

namespace Trevant {

/// Base of the plain records that are stored in the settings or on a vehicle. A record that may be missing or shared
/// is held through a smart pointer, whose truth value says whether it exists.
class ToolkitComponent : public Toolkit {};

} // namespace Trevant
