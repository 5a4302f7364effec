#pragma once

#include "content/scenes/Scenes.h"

#include <string>
#include <vector>

namespace app {

enum class ExitStatus {
    Success = 0,
    Failure = 1,       // something could not be read, written or started, or a headless run logged an error
    WrongUsage = 2,    // see `UsageError`
    Interrupted = 128, // plus the number of the signal that ended the run early
};

/// The whole program, for the arguments that follow its name and a choice of scenes. Any status but success comes
/// with one line on standard error.
ExitStatus RunProgram(const std::vector<std::string>& arguments, std::span<const content::Scene> scenes);

} // namespace app
