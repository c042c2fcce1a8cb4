#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/Brick.h"

struct Level {
    std::vector<Brick> bricks;  // in file order
};

// Level 0 is the built-in attract level; 1..size()-1 come from the level file.
struct LevelSet {
    std::vector<Level> levels;

    int count() const { return static_cast<int>(levels.size()); }
    const Level &operator[](int i) const { return levels[static_cast<size_t>(i)]; }
};

Level makeAttractLevel();

// Reads a level file from `in` into `set` (which it empties and starts with the
// attract level), writing its progress to `log`. A read error stops it: the
// levels completed before it are kept and the log names the line. Returns 0,
// or -1 when the input yields no playable level (`set` then holds only the
// attract level).
int readLevels(std::istream &in, std::ostream &log, LevelSet &set);

// What one level file may hold. Far above any real set: the shipped sets have
// at most 38 bricks a level and 14 levels, and the editor's field has room for
// 2,688 bricks (16 x 12 x 14 of the smallest) in a level. Far below what hangs
// the game: the largest set allowed (a million bricks, 17 MB of text) reads in
// a few seconds in under 200 MB, honouring the quit flag every 64 KiB, and a
// frame of 10,000 bricks takes well under a second on software OpenGL and
// gives way to a quit signal every 256 bricks.
constexpr int kMaxBricksPerLevel = 10000;
constexpr int kMaxLevelsPerFile = 10000;
constexpr long long kMaxBricksPerFile = 1000000;
constexpr long long kMaxLevelFileBytes = 64LL * 1024 * 1024;

// Where and why a read ended short, for a player who chose the file by hand.
struct LevelReadStop {
    long long line = 0;    // the line of the file where reading stopped; 0 when it did not stop
    bool noLevel = false;  // the file gave no complete level at all
    std::string why;       // "not a number", "negative brick count", ...; empty when it did not stop
    // The first byte that is not part of a complete level (the broken level's
    // "numbricks", or the word that ended the file), or -1: the editor keeps
    // that rest and writes it back after the levels.
    long long restOffset = -1;
    bool cancelled = false;  // the quit flag ended the reading
};

// Asked now and then during a long read; true abandons it.
using LevelReadCancel = bool (*)();

// As above, logging `fileName` as the file opened and telling the caller where
// reading stopped.
int readLevels(std::istream &in, std::ostream &log, LevelSet &set, const std::string &fileName,
               LevelReadStop *stop, LevelReadCancel cancel = nullptr);

// Opens `path` and reads it as above; a file that cannot be opened fails like
// one with a wrong first word.
int loadLevelFile(const std::string &path, std::ostream &log, LevelSet &set);
// As above, logging the path's own file name ("NAME.b3d") as the file opened.
// Only a regular file within kMaxLevelFileBytes is read: a FIFO, a device or a
// directory is refused unopened.
int loadNamedLevelFile(const std::string &path, std::ostream &log, LevelSet &set, LevelReadStop *stop,
                       LevelReadCancel cancel = nullptr);
