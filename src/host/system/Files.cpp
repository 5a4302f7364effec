#include "host/system/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <stdexcept>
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

/// The longest name that the folder takes.
std::size_t NameLimit(const fs::path& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

/// As much of the start of a name as fits in a number of bytes, cut between characters.
std::string_view Shortened(std::string_view name, std::size_t room) {
    std::size_t end = std::min(room, name.size());
    while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

/// A name in the folder that no other draft has: a hidden one, so that a draft left by a killed writer is not taken
/// for a result. It starts with the target's name, as much of it as leaves room for the rest in the folder.
int OpenDraft(const fs::path& folder, const fs::path& target, fs::path& draft, mode_t mode) {
    static int drafts = 0;
    const std::string name = target.filename().string();
    for (;;) {
        const std::string tail = fmt::format(".{}-{}.draft", getpid(), drafts++);
        const std::size_t limit = NameLimit(folder);
        const std::size_t room = limit > tail.size() + 1 ? limit - tail.size() - 1 : 0;
        draft = folder / fmt::format(".{}{}", Shortened(name, room), tail);
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
}

/// Where a draft goes that cannot lie beside its target.
fs::path DraftFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : folder;
}

/// Whether the folder keeps a draft out, rather than being missing or out of reach.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

/// Writes the whole of one file over another in place. The error number; 0 on success.
int CopyOver(const fs::path& from, const fs::path& to, bool truncate) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return errno;
    const int sink = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0666);
    int error = sink < 0 ? errno : 0;
    char chunk[1 << 16];
    while (error == 0) {
        const ssize_t length = ::read(source, chunk, sizeof chunk);
        if (length == 0)
            break;
        if (length < 0) {
            error = errno == EINTR ? 0 : errno;
            continue;
        }
        for (const char* next = chunk; error == 0 && next < chunk + length;) {
            const ssize_t written = ::write(sink, next, static_cast<std::size_t>(chunk + length - next));
            if (written >= 0)
                next += written;
            else if (errno != EINTR)
                error = errno;
        }
    }
    ::close(source);
    if (sink >= 0 && ::close(sink) != 0 && error == 0)
        error = errno;
    return error;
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

    void Revise(std::size_t offset, std::string_view bytes) {
        if (descriptor < 0 || !Drain())
            return;
        for (std::size_t done = 0; error == 0 && done < bytes.size();) {
            const ssize_t written =
                ::pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (written >= 0)
                done += static_cast<std::size_t>(written);
            else if (errno != EINTR)
                error = errno;
        }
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

int DraftFile::Open(const fs::path& target, bool revisable, Way& way, fs::path& draft) {
    struct stat found {};
    const bool exists = ::stat(target.c_str(), &found) == 0;
    if (exists && S_ISDIR(found.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    const fs::path folder = target.parent_path();
    if (exists && WritesInPlace(target, found)) {
        way = revisable ? Way::Copy : Way::Direct;
        if (!revisable)
            return ::open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        return ::access(target.c_str(), W_OK) == 0 ? OpenDraft(DraftFolder(), target, draft, 0600) : -1;
    }
    if (!exists && target.filename().string().size() > NameLimit(folder)) {
        errno = ENAMETOOLONG;
        return -1;
    }

    // Another name of the file would keep the old bytes if a new node took this one's place. A link is itself replaced.
    struct stat own {};
    const bool linked = exists && ::lstat(target.c_str(), &own) == 0 && !S_ISLNK(own.st_mode) && own.st_nlink > 1;
    way = linked ? Way::Copy : Way::Replace;
    if (way == Way::Copy && ::access(target.c_str(), W_OK) != 0)
        return -1;
    int descriptor = OpenDraft(folder, target, draft, 0666);
    if (descriptor < 0 && exists && IsRefusal(errno)) {
        if (::access(target.c_str(), W_OK) != 0)
            return -1;
        way = Way::Copy;
        descriptor = OpenDraft(DraftFolder(), target, draft, 0600);
    }
    // The new file is allowed what the old one was.
    if (descriptor >= 0 && exists && way == Way::Replace)
        ::fchmod(descriptor, found.st_mode & 07777);
    return descriptor;
}

DraftFile::DraftFile(fs::path file, bool revisable) : std::ostream(nullptr), target(std::move(file)) {
    const int descriptor = Open(target, revisable, way, draft);
    if (descriptor < 0) {
        const int error = errno;
        draft.clear();
        Fail("write", target, error);
    }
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

void DraftFile::Check(const fs::path& target, bool revisable) {
    struct stat found {};
    if (!revisable && ::stat(target.c_str(), &found) == 0 && !S_ISDIR(found.st_mode) && WritesInPlace(target, found)) {
        if (::access(target.c_str(), W_OK) != 0)
            Fail("write", target, errno);
        return;
    }
    const DraftFile trial(target, revisable);
}

void DraftFile::Revise(std::size_t offset, std::string_view bytes) {
    if (way == Way::Direct)
        throw std::logic_error(fmt::format("{} is written in place, and cannot be revised", target.string()));
    buffer->Revise(offset, bytes);
}

void DraftFile::Finish() {
    if (const int error = buffer->Close()) {
        setstate(badbit);
        Fail("write", target, error);
    }
}

void DraftFile::Commit() {
    Finish();
    if (draft.empty())
        return;
    if (way == Way::Replace && std::rename(draft.c_str(), target.c_str()) != 0)
        Fail("write", target, errno);
    if (way == Way::Copy) {
        struct stat found {};
        const bool truncate = ::stat(target.c_str(), &found) != 0 || !WritesInPlace(target, found);
        if (const int error = CopyOver(draft, target, truncate))
            Fail("write", target, error);
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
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
