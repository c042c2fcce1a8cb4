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

// Where and why a read ended short, for a player who chose the file by hand.
struct LevelReadStop {
    long long line = 0;    // the line of the file where reading stopped; 0 when it did not stop
    bool noLevel = false;  // the file gave no complete level at all
};

// As above, logging `fileName` as the file opened and telling the caller where
// reading stopped.
int readLevels(std::istream &in, std::ostream &log, LevelSet &set, const std::string &fileName,
               LevelReadStop *stop);

// Opens `path` and reads it as above; a file that cannot be opened fails like
// one with a wrong first word.
int loadLevelFile(const std::string &path, std::ostream &log, LevelSet &set);
// As above, logging the path's own file name ("NAME.b3d") as the file opened.
int loadNamedLevelFile(const std::string &path, std::ostream &log, LevelSet &set, LevelReadStop *stop);
