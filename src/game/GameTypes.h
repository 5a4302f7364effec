#pragma once

namespace Trevant::Demo {

/// Lists the game's components with `ToolkitReflection`, for editing tools.
void RegisterGameTypes();

} // namespace Trevant::Demo
