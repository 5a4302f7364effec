#pragma once

namespace Trevant::Internal {

/// The package's start-up hook.
class ToolkitPreBuild {
public:
    ToolkitPreBuild() = delete;

    /// Loads the settings and the input map, and logs when they cannot be used. Run it once before the first scene,
    /// after the templates and materials that the settings name have been registered.
    static void OnLoad();
};

} // namespace Trevant::Internal
