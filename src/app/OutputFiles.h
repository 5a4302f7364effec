#pragma once

#include "app/InputScript.h"
#include "app/Options.h"

namespace app {

/// Looks at the files that a run is to write before it writes any. Throws `UsageError`, naming both, when one of them
/// is the same file as another, or as one that the run reads: the script, or a file of the resources or of the data
/// folder. Throws `std::runtime_error` when one could not be written: its folder is missing or closed, or it is a
/// folder. Needs the folders to have been chosen.
void CheckOutputFiles(const Options& options, const InputScript& script);

} // namespace app
