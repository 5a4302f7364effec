#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Trevant::Utilities::Internal {

/// File operations for the package's editing tools. Backslashes in a source path count as separators. A failure
/// throws, and leaves moved what was moved before it.
class ToolkitIO {
public:
    ToolkitIO() = delete;

    /// Moves every file below `source` to the same relative place below `destination`. A file whose target is taken
    /// replaces it, or without `overrideFiles` stays where it is.
    static void MoveAssets(std::string_view source, std::string_view destination, bool overrideFiles);

    /// The same for chosen files below `source`. Their paths are normalised in place.
    static void MoveAssets(std::string_view source, std::span<std::string> files, std::string_view destination,
                           bool overrideFiles);
};

} // namespace Trevant::Utilities::Internal
