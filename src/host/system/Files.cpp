#include "host/system/Files.h"

#include <cerrno>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

/// The error number; 0 on success.
int Put(const fs::path& path, const char* mode, std::string_view bytes) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()))
        return errno;
    return std::fclose(file.release()) == 0 ? 0 : errno;
}

} // namespace

std::string ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        Fail("read", path, errno);
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t length = std::fread(chunk, 1, sizeof chunk, file.get()))
        bytes.append(chunk, length);
    if (std::ferror(file.get()))
        Fail("read", path, errno);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // A device or a pipe must be written to, not replaced.
    std::error_code ignored;
    if (fs::is_other(path, ignored))
        return AppendToFile(path, bytes);

    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    int error = Put(draft, "wb", bytes);
    if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        fs::remove(draft, ignored);
        Fail("write", path, error);
    }
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    if (const int error = Put(path, "ab", bytes))
        Fail("write", path, error);
}

} // namespace host
