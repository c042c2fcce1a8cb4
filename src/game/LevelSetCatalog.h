#pragma once

#include <string>
#include <vector>

// One level set: a level file in the shipped folder or in the player's own.
struct LevelSetEntry {
    std::string name;  // the file name without ".b3d"
    std::string path;  // as the game opens it, relative to the working directory
    bool shipped = false;
};

// The level files of both folders, sorted by name in byte order. A set of the
// player's own with the name of a shipped one is left out: a name stands for
// one set, in the menu and in the settings file. So are names that the
// settings file cannot hold in a key (holding '=' or a line break) and files
// that are not regular files. A folder that is missing lists nothing.
std::vector<LevelSetEntry> listLevelSets(const std::string &shippedFolder, const std::string &ownFolder);

// The entry with this name, or null.
const LevelSetEntry *findLevelSet(const std::vector<LevelSetEntry> &sets, const std::string &name);

// "levels/gentle.b3d" -> "gentle".
std::string levelSetNameOf(const std::string &path);
