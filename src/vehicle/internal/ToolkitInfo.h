#pragma once

namespace Trevant::Internal {

/// Facts about the package's installation.
class ToolkitInfo {
public:
    ToolkitInfo() = delete;

    /// Whether the one-time setup has been done. Only an editor has one: everywhere else this is true.
    static bool IsSetupDone();
};

} // namespace Trevant::Internal
