#pragma once

#include <cstddef>
#include <string>

// Reading a file that came from outside without trusting it: nothing here
// throws, waits on a FIFO or reads without bound.

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

// Reads the whole of `path` into `bytes`, if it is a regular file (a symlink to
// one counts) of at most `limit` bytes. FIFOs, devices and directories are
// refused without being read; a FIFO is opened without waiting for a writer.
ReadStatus readFileBounded(const std::string &path, std::size_t limit, std::string &bytes);

// "not a regular file", "larger than 256 KiB", ...: what follows "NAME: ".
std::string readStatusText(ReadStatus status, std::size_t limit);
