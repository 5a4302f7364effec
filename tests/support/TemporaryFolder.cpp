/*
 * Gives a test a uniquely named folder that goes when the object does, and locates the build and
 * source folders.
 */
#include "support/TemporaryFolder.h"

#include "host/system/Files.h"

#include <cstdlib>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "velmo-test-XXXXXX";
    // mkdtemp fills in the pattern in place, so it then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so failures are dropped.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = path / name;
    fs::create_directories(file.parent_path());
    host::WriteFile(file, bytes);
    return file;
}

fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path SourceFolder() {
    return VELMO_SOURCE_FOLDER;
}
