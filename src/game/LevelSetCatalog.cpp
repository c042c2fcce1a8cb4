/*
 * Scans two folders for level files and gathers them into one name-sorted list, which lookups
 * search from the front. Both scans append to the same vector and skip a name already in it, so
 * the folder scanned first wins. An error while reading a folder ends that folder's scan and keeps
 * what was found.
 */
#include "game/LevelSetCatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const std::string kExtension = ".b3d";

bool usableName(const std::string &name) {
    return !name.empty() && name.find_first_of("=\r\n") == std::string::npos;
}

void addFolder(const std::string &folder, bool shipped, std::vector<LevelSetEntry> &sets) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // Stepped by hand: the range-for's step throws on an error halfway through
    // (a folder made unreadable meanwhile), this one reports it.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::directory_entry &file = *it;
        const std::string fileName = file.path().filename().string();
        // The <= also drops a file called just ".b3d", whose name would be empty, and keeps the
        // subtraction from wrapping below zero.
        if (fileName.size() <= kExtension.size() ||
            fileName.compare(fileName.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
            continue;
        }
        // Kept apart from error, which the loop tests: a file that cannot be examined is skipped
        // and the scan goes on.
        std::error_code statError;
        if (!file.is_regular_file(statError)) {
            continue;
        }
        const std::string name = fileName.substr(0, fileName.size() - kExtension.size());
        if (!usableName(name) || findLevelSet(sets, name)) {
            continue;
        }
        sets.push_back(LevelSetEntry{name, folder + "/" + fileName, shipped});
    }
}

}  // namespace

std::vector<LevelSetEntry> listLevelSets(const std::string &shippedFolder, const std::string &ownFolder) {
    std::vector<LevelSetEntry> sets;
    addFolder(shippedFolder, true, sets);
    addFolder(ownFolder, false, sets);
    std::sort(sets.begin(), sets.end(),
              [](const LevelSetEntry &a, const LevelSetEntry &b) { return a.name < b.name; });
    return sets;
}

// The pointer leads into sets itself, so it holds only until the vector is changed or destroyed.
const LevelSetEntry *findLevelSet(const std::vector<LevelSetEntry> &sets, const std::string &name) {
    for (const LevelSetEntry &set : sets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

std::string levelSetNameOf(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A bare ".b3d" stays whole rather than becoming an empty name.
    if (name.size() > kExtension.size() &&
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
        name.resize(name.size() - kExtension.size());
    }
    return name;
}
