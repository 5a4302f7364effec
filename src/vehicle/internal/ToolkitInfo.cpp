/*
 * Looks for the flag's file only inside an editor, as the first operand settles it elsewhere.
 */
#include "vehicle/internal/ToolkitInfo.h"

#include "vehicle/internal/ToolkitPrefs.h"

#include "host/system/Application.h"

namespace Trevant::Internal {

bool ToolkitInfo::IsSetupDone() {
    return !host::Application::IsInsideEditor() || ToolkitPrefs::HasFlag("TREVANT_SETUP_DONE");
}

} // namespace Trevant::Internal
