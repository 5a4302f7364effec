/*
 * Moves files while keeping their folders: each path is cut down to its part below the source and
 * joined to the destination. The folder overload only collects paths and hands them to the list
 * overload, which moves them one by one.
 */
#include "vehicle/internal/ToolkitIO.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Trevant::Utilities::Internal {

namespace fs = std::filesystem;

namespace {

std::string Normalised(std::string_view path) {
    std::string normalised(path);
    std::ranges::replace(normalised, '\\', '/');
    return normalised;
}

// With source "Art/Cars" and destination "Game", "Art/Cars/red/a.mat" leaves "/red/a.mat" and
// becomes "Game/red/a.mat". The leading slash has to go, since joining an absolute path would
// discard the destination.
fs::path TargetOf(std::string_view file, std::string_view source, const fs::path& destination) {
    if (file.starts_with(source))
        file.remove_prefix(source.size());
    return destination / fs::path(file).relative_path();
}

void MoveFile(const fs::path& file, const fs::path& target) {
    // A rename replaces its target in one step, so a missing source costs the target nothing.
    std::error_code failure;
    fs::rename(file, target, failure);
    if (failure == std::errc::cross_device_link) {
        // A rename cannot cross file systems. The source is removed only after the copy, so a copy
        // that throws leaves it in place.
        fs::copy_file(file, target, fs::copy_options::overwrite_existing);
        fs::remove(file);
    } else if (failure) {
        throw fs::filesystem_error("Cannot move the file", file, target, failure);
    }
}

} // namespace

void ToolkitIO::MoveAssets(std::string_view source, std::string_view destination, bool overrideFiles) {
    // The list is complete before the first move, because moving files would change the folders
    // still being walked.
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Normalised(source)))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    MoveAssets(source, files, destination, overrideFiles);
}

void ToolkitIO::MoveAssets(std::string_view source, std::span<std::string> files, std::string_view destination,
                           bool overrideFiles) {
    const std::string folder = Normalised(source);
    for (std::string& file : files) {
        file = Normalised(file);
        const fs::path target = TargetOf(file, folder, destination);
        fs::create_directories(target.parent_path());
        // Renaming a file to itself does nothing.
        if (overrideFiles || !fs::exists(target))
            MoveFile(file, target);
    }
}

} // namespace Trevant::Utilities::Internal
