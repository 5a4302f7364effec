/*
 * Does nothing inside an editor. Elsewhere it loads the settings before asking about internal
 * errors, and itself logs one error at most, since the two checks exclude each other.
 */
#include "vehicle/internal/ToolkitPreBuild.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/internal/ToolkitInfo.h"

#include "host/system/Application.h"

namespace Trevant::Internal {

void ToolkitPreBuild::OnLoad() {
    if (host::Application::IsInsideEditor())
        return;

    ToolkitSettings::LoadData(true);
    if (!ToolkitInfo::IsSetupDone())
        ToolkitDebug::Error("Setup is not done!");
    else if (ToolkitSettings::HasInternalErrors())
        ToolkitDebug::Error("We have had some internal errors");
}

} // namespace Trevant::Internal
