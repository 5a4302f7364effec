#pragma once

#include "vehicle/core/Toolkit.h"

#include "host/assets/Asset.h"

namespace Trevant {

/// Base of the package's data assets, which are loaded from the resources and live as long as the world.
class ToolkitScriptableObject : public host::DataAsset, public Toolkit {};

} // namespace Trevant
