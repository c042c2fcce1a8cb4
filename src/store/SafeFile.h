#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/BoundedRead.h"

// The player's files are read and replaced only through here. Nothing in it
// throws, blocks on a FIFO or reads without bound: every failure comes back as
// a short reason that the caller shows where the player looks.

// Replaces the file at `path` with `bytes`: a uniquely named temporary file in
// the same folder, synced, then renamed over it, so that a crash, a full disk or
// a second copy of the game writing at once never leaves a half file. A symlink
// is written through to its target; the old file's mode (and, when allowed, its
// owner) carries over. On failure the old file is untouched, the result is
// false and `reason` (if given) says why.
bool replaceFile(const std::string &path, const std::string &bytes, std::string *reason = nullptr);

// The file a symlink at `path` finally names (relative links resolved against
// their own folder); `path` itself when it is no symlink. A loop gives `path`.
std::string symlinkTarget(const std::string &path);

// An advisory lock on the folder that holds `path`, for a read-merge-write of a
// file another running copy of the game may write too. Waits at most about two
// seconds for the other copy; after that, or where locks are not supported, it
// goes ahead unlocked rather than hang the exit.
class FolderLock {
public:
    explicit FolderLock(const std::string &path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool held() const { return locked; }

private:
    int fd = -1;
    bool locked = false;
};

// Enough of a file's identity to tell that someone else replaced or changed it.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
FileStamp stampOf(const std::string &path);

bool fileExists(const std::string &path);
// Removes a file; a missing one is no failure.
bool removeFile(const std::string &path);
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string &path);
// Same file (device and inode), following symlinks; false when either is missing.
bool sameFile(const std::string &a, const std::string &b);
// The folder part of a path: "levels/a.b3d" -> "levels", "a.b3d" -> ".".
std::string folderOf(const std::string &path);
// An absolute path with "." and ".." folded away, without touching the disk
// beyond reading the working directory.
std::string absolutePath(const std::string &path);
// The path with every link on its way followed, as far as it exists; the part
// that does not exist yet is appended as given. What a write to `path` reaches.
std::string realPathOf(const std::string &path);
// Whether a write to `path` would land inside `folder` (both followed through
// their links): a shipped level set reached through a link of the player's.
bool writesInto(const std::string &path, const std::string &folder);
