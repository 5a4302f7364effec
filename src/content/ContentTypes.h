#pragma once

namespace content {

/// Lists the content's own vehicle components with `ToolkitReflection`, for editing tools.
void RegisterContentTypes();

} // namespace content
