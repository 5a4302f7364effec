#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace host {

// Whole files at a time. A failure throws std::system_error, which names the file.

std::string ReadFile(const std::filesystem::path& path);

/// Writes a `DraftFile`, so that a failure leaves the old file whole.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// A file that is written beside its target and renamed over it once complete, so that a failed or interrupted writer
/// leaves the old file as it was, and never half a new one. A link at the target is replaced, not followed; a device
/// or a pipe is written in place. Lives from the first byte to `Commit`: a draft that is not committed is removed.
class DraftFile final : public std::ostream {
public:
    /// Throws `std::system_error`, naming the target, when the draft cannot be made or the target is a folder.
    explicit DraftFile(std::filesystem::path target);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile() override;

    /// Whether the file would be written in place, and so needs no room in its folder.
    static bool IsInPlace(const std::filesystem::path& file);

    const std::filesystem::path& Target() const { return target; }

    /// Writes out what is buffered and closes the draft. Throws `std::system_error`, naming the target and the reason,
    /// when anything could not be written. Once is enough; `Commit` finishes too.
    void Finish();
    /// Puts the finished draft in the target's place.
    void Commit();

private:
    class Buffer;

    std::filesystem::path target;
    std::filesystem::path draft; // empty when written in place, or once committed
    std::unique_ptr<Buffer> buffer;
};

} // namespace host
