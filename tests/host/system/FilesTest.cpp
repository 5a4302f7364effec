/*
 * Checks how files are written: a draft collects the bytes beside the target and takes its place
 * only on commit, so the target holds either the old content or the new. The cases differ in what
 * the target is: a plain file, a symbolic link, a file with a second hard link, a device, or a
 * path that cannot be written. Folder listings are compared as well, to show that no draft is left
 * behind.
 */
#include "host/system/Files.h"

#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace host;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no specified order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
}

TEST(FilesTest, DraftTakesTheTargetsPlaceWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const fs::path target = folder.Write("notes.txt", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    {
        DraftFile draft(target);
        draft << "half of the new";
        // Finished but not committed: leaving the block must discard the draft and remove its
        // file.
        draft.Finish();
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("notes.txt"));

    // Another file behind a link is left alone; the new file keeps the old one's permissions.
    const fs::path other = folder.Write("other.txt", "other");
    fs::create_symlink(target, folder.Path() / "link.txt");
    // The link itself gives way to a plain file. The long text then written to the old target does
    // not show through this name.
    WriteFile(folder.Path() / "link.txt", "new");
    WriteFile(target, std::string(200'000, 'x'));
    EXPECT_FALSE(fs::is_symlink(folder.Path() / "link.txt"));
    EXPECT_EQ(ReadFile(folder.Path() / "link.txt"), "new");
    EXPECT_EQ(ReadFile(target).size(), 200'000);
    EXPECT_EQ(ReadFile(other), "other");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("link.txt", "notes.txt", "other.txt"));
}

// A file with another name keeps its node, so that both names see the new bytes; a revised draft is whole at the end.
TEST(FilesTest, DraftOfAFileWithAnotherNameIsWrittenOverItInPlace) {
    const TemporaryFolder folder;
    const fs::path target = folder.Write("notes.txt", "old");
    fs::create_hard_link(target, folder.Path() / "alias.txt");
    {
        DraftFile draft(target, true);
        draft << "nxw and longer";
        // Overwrites the byte at offset 1, turning `nxw` into `new` after later bytes have been
        // written.
        draft.Revise(1, "e");
        draft.Finish();
        EXPECT_EQ(ReadFile(target), "old") << "until it is committed";
        draft.Commit();
    }
    EXPECT_EQ(ReadFile(folder.Path() / "alias.txt"), "new and longer");
    // Putting a new file in the target's place would leave the alias with the old bytes and the
    // count at 1.
    EXPECT_EQ(fs::hard_link_count(target), 2);
    EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("alias.txt", "notes.txt"));
}

TEST(FilesTest, FailureToWriteGivesItsReason) {
    const TemporaryFolder folder;
    const auto reason = [](const fs::path& file, std::string_view bytes) {
        try {
            WriteFile(file, bytes);
            return std::string("written");
        } catch (const std::system_error& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(reason(folder.Path(), "x"), fmt::format("Cannot write {}: Is a directory", folder.Path().string()));
    // On Linux this device opens normally and fails on writing, so the error has to be noticed
    // after the opening.
    EXPECT_EQ(reason("/dev/full", "x"), "Cannot write /dev/full: No space left on device");
    EXPECT_EQ(reason(folder.Path() / "no/file", "x"),
              fmt::format("Cannot write {}: No such file or directory", (folder.Path() / "no/file").string()));
    EXPECT_EQ(reason("/dev/null", "x"), "written") << "a device is written, not replaced";
}

// A plain file is replaced wherever it lies, in memory under /dev too; only a device or a link through a descriptor
// is written in place.
TEST(FilesTest, APlainFileUnderDevIsReplacedNotAppendedTo) {
    const fs::path memory = "/dev/shm";
    if (!fs::is_directory(memory))
        GTEST_SKIP() << "no " << memory;
    // The process id keeps simultaneous runs apart. The file lies outside a temporary folder, so
    // the test removes it itself.
    const fs::path file = memory / fmt::format("velmo-files-test-{}.txt", ::getpid());
    WriteFile(file, "first");
    WriteFile(file, "second");
    EXPECT_EQ(ReadFile(file), "second");
    fs::remove(file);
}

} // namespace
