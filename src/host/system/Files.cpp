#include "host/system/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

/// A name beside the target that no other draft has: a hidden one, so that a draft left by a killed writer is not
/// taken for a result.
int OpenDraft(const fs::path& target, fs::path& draft) {
    static int drafts = 0;
    for (;;) {
        draft = target.parent_path() / fmt::format(".{}.{}-{}.draft", target.filename().string(), getpid(), drafts++);
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
}

/// A device or a pipe must be written to, not replaced; and so must /dev/stdout and its like, links that lead through
/// a descriptor to wherever it writes. A plain file on /dev/shm is replaced like any other.
bool WritesInPlace(const fs::path& file, const struct stat& found) {
    if (!S_ISREG(found.st_mode))
        return true;
    std::error_code ignored;
    const fs::path whole = fs::absolute(file, ignored).lexically_normal();
    const auto top = std::next(whole.begin());
    struct stat link {};
    return top != whole.end() && (*top == "dev" || *top == "proc") && ::lstat(whole.c_str(), &link) == 0 &&
           S_ISLNK(link.st_mode);
}

} // namespace

/// Hands the file whole chunks, and keeps the reason of the first write that failed.
class DraftFile::Buffer final : public std::streambuf {
public:
    explicit Buffer(int descriptor) : descriptor(descriptor) { setp(space.get(), space.get() + size); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() override { Close(); }

    /// 0 when every byte was written.
    int Close() {
        if (descriptor >= 0) {
            Drain();
            if (::close(std::exchange(descriptor, -1)) != 0 && error == 0)
                error = errno;
        }
        return error;
    }

protected:
    int_type overflow(int_type character) override {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(character, traits_type::eof()))
            sputc(traits_type::to_char_type(character));
        return traits_type::not_eof(character);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    static constexpr std::ptrdiff_t size = 1 << 16;

    bool Drain() {
        for (const char* next = pbase(); error == 0 && next < pptr();) {
            const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(pptr() - next));
            if (written >= 0)
                next += written;
            else if (errno != EINTR)
                error = errno;
        }
        setp(space.get(), space.get() + size);
        return error == 0;
    }

    int descriptor;
    int error = 0;
    std::unique_ptr<char[]> space = std::make_unique<char[]>(size);
};

DraftFile::DraftFile(fs::path file) : std::ostream(nullptr), target(std::move(file)) {
    struct stat found {};
    const bool exists = ::stat(target.c_str(), &found) == 0;
    if (exists && S_ISDIR(found.st_mode))
        Fail("write", target, EISDIR);

    const bool inPlace = exists && WritesInPlace(target, found);
    const int descriptor = inPlace ? ::open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC) : OpenDraft(target, draft);
    if (descriptor < 0) {
        draft.clear();
        Fail("write", target, errno);
    }
    // The new file is allowed what the old one was.
    if (exists && !inPlace)
        ::fchmod(descriptor, found.st_mode & 07777);
    buffer = std::make_unique<Buffer>(descriptor);
    rdbuf(buffer.get());
}

DraftFile::~DraftFile() {
    rdbuf(nullptr);
    buffer.reset();
    if (!draft.empty()) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
}

bool DraftFile::IsInPlace(const fs::path& file) {
    struct stat found {};
    return ::stat(file.c_str(), &found) == 0 && !S_ISDIR(found.st_mode) && WritesInPlace(file, found);
}

void DraftFile::Finish() {
    if (const int error = buffer->Close()) {
        setstate(badbit);
        Fail("write", target, error);
    }
}

void DraftFile::Commit() {
    Finish();
    if (!draft.empty() && std::rename(draft.c_str(), target.c_str()) != 0)
        Fail("write", target, errno);
    draft.clear();
}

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
    DraftFile file(path);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.Commit();
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    if (const int error = Put(path, "ab", bytes))
        Fail("write", path, error);
}

} // namespace host
