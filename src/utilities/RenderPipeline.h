#pragma once

#include "utilities/Namespaces.h"

#include "host/assets/Enum.h"

namespace Utilities::Utility {

enum class RenderPipeline { Unknown = -1, Standard, Universal, HighDefinition, Custom };
HOST_ENUM(RenderPipeline, Unknown, Standard, Universal, HighDefinition, Custom)

/// The kind of the active pipeline asset: Standard without one, and never Unknown.
RenderPipeline GetCurrentRenderPipeline();

} // namespace Utilities::Utility
