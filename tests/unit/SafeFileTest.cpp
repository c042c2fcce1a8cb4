// Reading and replacing the player's files: only regular files of bounded size
// are read; a replace keeps the file's mode, writes through symlinks and never
// leaves a half file or a temporary one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "store/SafeFile.h"

#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Every test starts in an empty folder of its own, so a test can state exactly how many entries a
// replace may leave there.
class SafeFileDir : public ScratchDir {
protected:
    SafeFileDir() : ScratchDir("zorvex-safe-") {}
    int entryCount() const {
        // Counts the folder's direct entries, hidden ones included, without going into subfolders.
        // A temporary file left beside the replaced one would raise the number.
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

TEST_F(SafeFileDir, OnlyRegularFilesWithinTheLimitAreRead) {
    spit(at("small"), "12345");
    ::mkfifo(at("fifo").c_str(), 0600);  // no writer: an open that waited would hang the test
    fs::create_directory(at("folder"));
    fs::create_symlink(at("small"), at("link"));
    // Each link names the other, so following either never ends. Creating a symlink does not look
    // at its target, which is why loop1 can be made before loop2 exists.
    fs::create_symlink("loop2", at("loop1"));
    fs::create_symlink("loop1", at("loop2"));
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4. A link to
    // a regular file counts as that file. The 300-letter name is longer than common file systems
    // allow, so its lookup fails for another reason than absence and must give Failed, not
    // Missing.
    struct Case {
        std::string path;
        std::size_t limit;
        ReadStatus status;
        std::string bytes;
    } const cases[] = {
        {at("small"), 5, ReadStatus::Ok, "12345"},
        {at("small"), 4, ReadStatus::TooLarge, ""},
        {at("link"), 64, ReadStatus::Ok, "12345"},
        {at("missing"), 64, ReadStatus::Missing, ""},
        {at("fifo"), 64, ReadStatus::NotRegular, ""},
        {at("folder"), 64, ReadStatus::NotRegular, ""},
        {"/dev/zero", 64, ReadStatus::NotRegular, ""},
        {at("loop1"), 64, ReadStatus::Failed, ""},
        {at(std::string(300, 'n')), 64, ReadStatus::Failed, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Starts non-empty so that a refused read is seen to clear the caller's string, not merely
        // to leave it alone.
        std::string bytes = "stale";
        EXPECT_EQ(readFileBounded(c.path, c.limit, bytes), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
    // The limit is given in bytes and told in KiB: 262144 / 1024 = 256.
    EXPECT_EQ(readStatusText(ReadStatus::TooLarge, 256 * 1024), "larger than 256 KiB");
    EXPECT_EQ(readStatusText(ReadStatus::NotRegular, 1), "not a regular file");
}

TEST_F(SafeFileDir, AReplaceKeepsTheModeOfTheFileItReplaces) {
    // 0444 denies an ordinary user writing to the old file, so that round passes only if the
    // replace does not open it for writing. 0755 has bits a newly created data file would not
    // normally get.
    for (const mode_t mode : {0444, 0600, 0640, 0755}) {
        SCOPED_TRACE(mode);
        const std::string path = at("set.b3d");
        spit(path, "old");
        ::chmod(path.c_str(), mode);
        std::string reason;
        ASSERT_TRUE(replaceFile(path, "new", &reason)) << reason;
        EXPECT_EQ(slurp(path), "new");
        struct stat info {};
        ::stat(path.c_str(), &info);
        // st_mode also holds the file's type; the mask leaves the permission bits and the three
        // special ones.
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(entryCount(), 1);
        ::chmod(path.c_str(), 0644);
        // The next round must create the file anew, with its own mode, and again find a single
        // entry.
        fs::remove(path);
    }
}

TEST_F(SafeFileDir, AReplaceWritesThroughSymlinksToTheirTarget) {
    fs::create_directories(dir / "real");
    struct Case {
        const char *name;
        // Run in the loop just before its case, not while the table is built. All cases share one
        // folder, so each uses names of its own.
        std::function<void()> arrange;
        std::string link;
        std::string target;
    } const cases[] = {
        {"relative link",
         [&] {
             spit(at("real/zorvex.dat"), "old");
             // A relative target is resolved from the link's folder, not from the working
             // directory, so a replace must join it to that folder first.
             fs::create_symlink("real/zorvex.dat", at("zorvex.dat"));
         },
         at("zorvex.dat"), at("real/zorvex.dat")},
        {"absolute link to a link",
         [&] {
             spit(at("real/zorvex.cfg"), "old");
             fs::create_symlink(at("real/zorvex.cfg"), at("middle.cfg"));
             fs::create_symlink("middle.cfg", at("zorvex.cfg"));
         },
         at("zorvex.cfg"), at("real/zorvex.cfg")},
        {"dangling link", [&] { fs::create_symlink("real/new.b3d", at("new.b3d")); }, at("new.b3d"),
         at("real/new.b3d")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ASSERT_TRUE(replaceFile(c.link, "new"));
        // Renaming a new file over the link's own name would put a regular file there and leave
        // the target old. The dangling case also needs the target to be created, which works
        // because its folder exists.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(slurp(c.target), "new");
        EXPECT_EQ(slurp(c.link), "new");
    }
    fs::create_symlink("loop2", at("loop1"));
    fs::create_symlink("loop1", at("loop2"));
    std::string reason;
    EXPECT_FALSE(replaceFile(at("loop1"), "new", &reason));
    // This is the C library's text for ELOOP, so the wording depends on the platform.
    EXPECT_EQ(reason, "Too many levels of symbolic links");
}

TEST_F(SafeFileDir, AFailedReplaceLeavesTheOldFileAndSaysWhy) {
    fs::create_directory(at("folder"));
    std::string reason;
    EXPECT_FALSE(replaceFile(at("folder"), "new", &reason));
    EXPECT_EQ(reason, "not a regular file");
    // A missing parent folder is an error and is not created. The same string is passed again, so
    // the new reason must take the place of the previous one.
    EXPECT_FALSE(replaceFile(at("missing/zorvex.dat"), "new", &reason));
    EXPECT_EQ(reason, "No such file or directory");
    // The folder made above is the sole entry: neither refusal left a temporary file.
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(SafeFileDir, AStampTellsAReplacedFileFromTheOneThatWasOpened) {
    const std::string path = at("set.b3d");
    EXPECT_FALSE(stampOf(path).exists);
    spit(path, "one");
    const FileStamp opened = stampOf(path);
    // Two stamps of an untouched file must be equal, otherwise the inequality below would prove
    // nothing.
    EXPECT_EQ(stampOf(path), opened);
    ASSERT_TRUE(replaceFile(path, "one"));  // same bytes, but another copy wrote it
    EXPECT_NE(stampOf(path), opened);
}

TEST(SafePaths, FoldersAndAbsolutePaths) {
    EXPECT_EQ(folderOf("levels/a.b3d"), "levels");
    // A bare name yields "." and not an empty string, so the result can be used as a folder.
    EXPECT_EQ(folderOf("a.b3d"), ".");
    EXPECT_EQ(folderOf("/a.b3d"), "/");
    // "." is dropped and "y/.." cancels out, leaving /x/z.b3d.
    EXPECT_EQ(absolutePath("/x/./y/../z.b3d"), "/x/z.b3d");
    EXPECT_EQ(absolutePath("other/gentle.b3d"), absolutePath("./other/../other/gentle.b3d"));
    EXPECT_EQ(absolutePath("a.b3d").front(), '/');
}

}  // namespace
