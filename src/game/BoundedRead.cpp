/*
 * Reads a whole file into memory under a size limit and words the outcome for a message. The path
 * is checked before the open, and the open descriptor is checked again before any byte is read.
 * Every way out after the open passes the one close, and any status but Ok leaves `bytes` empty.
 */
#include "game/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

ReadStatus readFileBounded(const std::string &path, std::size_t limit, std::string &bytes) {
    bytes.clear();
    struct stat info {};
    // stat follows symlinks, so a link is judged by what it points to.
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means a part of the path before the last is not a directory, so the file cannot
        // exist either.
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return ReadStatus::NotRegular;
    }
    // Non-blocking and no controlling terminal, in case the name was swapped
    // for a FIFO or a device between the stat and the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    ReadStatus status = ReadStatus::Ok;
    // Asks the descriptor, not the name: this is the very file the reads will use, whatever the
    // name points to by now.
    if (::fstat(fd, &info) != 0) {
        status = ReadStatus::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        status = ReadStatus::NotRegular;
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        status = ReadStatus::TooLarge;
    } else {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char block[16384];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            // A signal came before any data; nothing was consumed, so the read is simply repeated.
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                status = ReadStatus::Failed;
                break;
            }
            if (n == 0) {
                break;
            }
            // The file may grow while it is read.
            if (bytes.size() + static_cast<std::size_t>(n) > limit) {
                status = ReadStatus::TooLarge;
                break;
            }
            bytes.append(block, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // Drops what was gathered before an error or an overrun, so no caller sees half a file.
    if (status != ReadStatus::Ok) {
        bytes.clear();
    }
    return status;
}

std::string readStatusText(ReadStatus status, std::size_t limit) {
    switch (status) {
        case ReadStatus::Ok:
            return "read";
        case ReadStatus::Missing:
            return "no such file";
        case ReadStatus::NotRegular:
            return "not a regular file";
        case ReadStatus::TooLarge:
            // Only whole units are shortened: 262144 reads as 256 KiB, while 1536 stays in bytes.
            if (limit >= 1024 * 1024 && limit % (1024 * 1024) == 0) {
                return "larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
            }
            if (limit >= 1024 && limit % 1024 == 0) {
                return "larger than " + std::to_string(limit / 1024) + " KiB";
            }
            return "larger than " + std::to_string(limit) + " bytes";
        case ReadStatus::Failed:
            break;
    }
    return "cannot be read";
}
