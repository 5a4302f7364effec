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
/// or a pipe is written in place. A file that must keep its node, because it has other names or lies in a folder that
/// takes no draft, is written over in place once the draft is complete. Lives from the first byte to `Commit`: a draft
/// that is not committed is removed.
class DraftFile final : public std::ostream {
public:
    /// Throws `std::system_error`, naming the target, when the draft cannot be made or the target is a folder, or
    /// when its name is too long for its folder. A blocking open of a pipe gives way to a signal, with `EINTR`. A
    /// revisable draft is a file of its own even for a device or a pipe, which gets its bytes at `Commit`.
    explicit DraftFile(std::filesystem::path target, bool revisable = false);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile() override;

    /// Throws as the constructor would for the same target, and leaves nothing behind. Opens no device or pipe.
    static void Check(const std::filesystem::path& target, bool revisable = false);

    const std::filesystem::path& Target() const { return target; }

    /// Writes bytes again over those that lie at an offset from the start. Only for a revisable draft.
    void Revise(std::size_t offset, std::string_view bytes);

    /// Writes out what is buffered and closes the draft. Throws `std::system_error`, naming the target and the reason,
    /// when anything could not be written. Once is enough; `Commit` finishes too.
    void Finish();
    /// Puts the finished draft in the target's place.
    void Commit();

private:
    class Buffer;
    enum class Way {
        Replace, // the draft is renamed over the target
        Copy,    // the draft's bytes are written over the target's
        Direct,  // there is no draft
    };

    /// Opens what the bytes go to first, and chooses their way to the target. Gives -1, with the reason in errno, when
    /// it cannot.
    static int Open(const std::filesystem::path& target, bool revisable, Way& way, std::filesystem::path& draft);

    std::filesystem::path target;
    Way way = Way::Replace;
    std::filesystem::path draft; // empty when written in place, or once committed
    std::unique_ptr<Buffer> buffer;
};

} // namespace host
