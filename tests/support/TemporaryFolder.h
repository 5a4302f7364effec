#pragma once

#include <filesystem>
#include <string_view>

/// An empty folder of a test's own, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file, with the folders that lead to it, and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

/// Where the build put the program and its resources, and where the sources are.
std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();
