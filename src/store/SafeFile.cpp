/*
 * Replaces files whole, by way of a temporary beside the target, and answers questions about
 * paths, links and file identity. Replacing and locking both resolve the path through
 * symlinkTarget first, so they act in the folder of the real file and not in that of a link.
 * replaceFile takes no lock itself: a caller that reads, merges and writes holds a FolderLock
 * around all three steps.
 */
#include "store/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace {

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxSymlinkDepth = 40;

std::string errorText(int error) {
    return std::strerror(error);
}

// On failure errno holds the cause for the caller. One write may take only part of the bytes,
// hence the loop.
bool writeAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the reason text.
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut. Best effort: some file systems
// refuse to sync a folder, and the file is already complete either way.
void syncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

std::string fileNameOf(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns false whatever happens, so a caller can report and leave in one statement.
bool fail(std::string *reason, const std::string &text) {
    if (reason) {
        *reason = text;
    }
    return false;
}

}  // namespace

std::string symlinkTarget(const std::string &path) {
    std::string current = path;
    // Looks 41 times, so a chain of 40 links still reaches its file. A longer chain or a loop
    // gives an empty string, which callers have to test for.
    for (int depth = 0; depth <= kMaxSymlinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;  // a dangling link's target is created where it points
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link - 1);
        if (n <= 0) {
            return current;
        }
        // readlink adds no terminating zero, so the length has to come from n.
        const std::string target(link, static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "saves/a" pointing to "../b"
        // becomes "saves/../b".
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    return std::string();
}

bool replaceFile(const std::string &path, const std::string &bytes, std::string *reason) {
    const std::string target = symlinkTarget(path);
    if (target.empty()) {
        return fail(reason, errorText(ELOOP));
    }
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    // The rename would put a plain file in the place of a FIFO or a device.
    if (hadOld && !S_ISREG(old.st_mode)) {
        return fail(reason, "not a regular file");
    }
    const std::string folder = folderOf(target);
    // Stays in the target's folder because a rename cannot cross file systems. For "cfg/a.cfg" and
    // process 812 the first name is "cfg/.a.cfg.tmp-812-0".
    const std::string stem = folder + "/." + fileNameOf(target) + ".tmp-" + std::to_string(::getpid()) + "-";
    static unsigned counter = 0;
    std::string tempPath;
    int fd = -1;
    // A unique name per write: two copies of the game, or two writes of one,
    // never share a temporary file.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = stem + std::to_string(counter++);
        // O_EXCL refuses a name that is taken, perhaps left behind by an earlier process with the
        // same number; the loop then tries the next counter value.
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) {
            return fail(reason, errorText(errno));
        }
    }
    if (fd < 0) {
        return fail(reason, errorText(EEXIST));
    }
    if (hadOld) {
        // Owner first: a change of owner clears the set-id bits that the mode then restores.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the player's own files keep their owner anyway.
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, since the close and unlink below may change errno.
    int error = ok ? 0 : errno;
    // Closing can report a late write error; an earlier error keeps precedence.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return fail(reason, errorText(error));
    }
    syncFolder(folder);
    return true;
}

FolderLock::FolderLock(const std::string &path) {
    const std::string target = symlinkTarget(path);
    // The folder is locked and not the file, because replaceFile puts a new inode under the name
    // and a lock on the old one would no longer keep others out.
    fd = ::open(folderOf(target.empty() ? path : target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    // Tries without blocking, 200 times 10 ms apart, so the wait ends after about two seconds.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        ::usleep(10000);
    }
}

FolderLock::~FolderLock() {
    if (fd >= 0) {
        ::close(fd);  // drops the lock too
    }
}

bool FileStamp::operator==(const FileStamp &other) const {
    // Two missing files compare equal, as both stamps keep their default values.
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modifiedNanoseconds == other.modifiedNanoseconds;
}

FileStamp stampOf(const std::string &path) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    // Seconds and nanoseconds in one number: 5 s and 20 ns give 5000000020.
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                                static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

bool fileExists(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool removeFile(const std::string &path) {
    // Removes a symlink itself, not the file it points to.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool makeFolders(const std::string &path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    struct stat info {};
    // The state afterwards decides, not the error above, so a folder that was already there counts
    // as success.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool sameFile(const std::string &a, const std::string &b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string folderOf(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "/a.b3d" lies in "/"; cutting at the slash would give an empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string realPathOf(const std::string &path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path full(absolutePath(path));
    // A link at the end leads on, even to a file not there yet.
    fs::path followed = full;
    // The hop limit ends a loop of links.
    for (int hops = 0; hops < 40 && fs::is_symlink(followed, error); ++hops) {
        const fs::path target = fs::read_symlink(followed, error);
        if (error) {
            break;
        }
        // "/p/a" pointing to "../q/b" leads to "/q/b".
        followed = (target.is_absolute() ? target : followed.parent_path() / target).lexically_normal();
    }
    const fs::path canonical = fs::weakly_canonical(followed, error);
    return error ? followed.string() : canonical.string();
}

bool writesInto(const std::string &path, const std::string &folder) {
    const std::string file = realPathOf(path);
    std::string root = realPathOf(folder);
    if (root.empty()) {
        return false;
    }
    // Without the closing slash "/data/levels-mine/a" would count as inside "/data/levels". The
    // folder's own path does not count as inside it.
    if (root.back() != '/') {
        root += '/';
    }
    return file.compare(0, root.size(), root) == 0;
}

std::string absolutePath(const std::string &path) {
    std::string full = path;
    if (path.empty() || path.front() != '/') {
        char cwd[PATH_MAX];
        // If the working directory cannot be read, the path stays relative and is only tidied.
        if (::getcwd(cwd, sizeof cwd) != nullptr) {
            full = std::string(cwd) + "/" + path;
        }
    }
    return std::filesystem::path(full).lexically_normal().string();
}
