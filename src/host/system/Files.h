#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Whole files at a time. A failure throws std::system_error, which names the file.

std::string ReadFile(const std::filesystem::path& path);

/// Writes beside the target and renames over it, so that a failure leaves the old file whole.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace host
