/*
 * Finds, prunes and names replay files by what their names say, with no index beside them. Pruning
 * and matching both list one table's folder afresh through filesOf, which turns names into scores,
 * and work from that sorted list. Score tables are taken to run from the lowest entry to the
 * highest, as matching starts at the back.
 */
#include "store/ReplayShelf.h"

#include <dirent.h>

#include <algorithm>
#include <climits>

#include "store/ReplayFile.h"
#include "store/SafeFile.h"

namespace {

// The percent sign is escaped too, so two different texts never share a name; a slash becomes %2F,
// which keeps the text to one path component.
std::string safeForFileName(const std::string &text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '-' || c == '_') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// "SCORE-STAMP.zrp": the score, or -1 for any other name.
int scoreOfName(const std::string &name) {
    const std::size_t dash = name.find('-');
    const std::string suffix = ".zrp";
    // The stamp needs at least one character: "5-a.zrp" passes and "5-.zrp" does not. Ten digits
    // at most keep the sum below well inside a long long.
    if (dash == 0 || dash == std::string::npos || dash > 10 || name.size() <= suffix.size() + dash + 1 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return -1;
    }
    long long score = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return -1;
        }
        score = score * 10 + (name[i] - '0');
    }
    return score <= INT_MAX ? static_cast<int>(score) : -1;
}

}  // namespace

std::string ReplayShelf::tableFolder(const std::string &tableKey) const {
    return root + "/" + safeForFileName(tableKey);
}

std::string ReplayShelf::entryPath(const std::string &tableKey, int score, const std::string &stamp) const {
    return tableFolder(tableKey) + "/" + std::to_string(score) + "-" + safeForFileName(stamp) + ".zrp";
}

std::vector<ReplayShelf::Kept> ReplayShelf::filesOf(const std::string &tableKey) const {
    std::vector<Kept> files;
    DIR *folder = opendir(tableFolder(tableKey).c_str());
    if (!folder) {
        return files;
    }
    int looked = 0;
    while (const dirent *entry = readdir(folder)) {
        // Counts every entry, ".." and foreign names included, so a crowded folder cannot hold the
        // game up.
        if (++looked > kMostFilesLooked) {
            break;
        }
        const std::string name = entry->d_name;
        const int score = scoreOfName(name);
        if (score >= 0) {
            files.push_back(Kept{score, name});
        }
    }
    closedir(folder);
    // Stamps sort by time: the oldest file of a score first.
    std::sort(files.begin(), files.end(), [](const Kept &a, const Kept &b) {
        return a.score != b.score ? a.score > b.score : a.name < b.name;
    });
    return files;
}

void ReplayShelf::prune(const std::string &tableKey, const std::vector<int> &table) const {
    // An empty table has no lowest score to compare with, so nothing is removed.
    if (table.empty()) {
        return;
    }
    const int lowest = *std::min_element(table.begin(), table.end());
    for (const Kept &file : filesOf(tableKey)) {
        if (file.score < lowest) {
            removeFile(tableFolder(tableKey) + "/" + file.name);
        }
    }
}

std::vector<std::string> ReplayShelf::entryFiles(const std::string &tableKey,
                                                 const std::vector<int> &table) const {
    std::vector<std::string> paths(table.size());
    std::vector<Kept> files = filesOf(tableKey);
    std::vector<bool> taken(files.size(), false);
    // The best entries of a score first, so the oldest file goes to the higher place.
    for (std::size_t n = table.size(); n-- > 0;) {
        for (std::size_t f = 0; f < files.size(); ++f) {
            // A file serves one entry only. With table {100, 100} and files 100-a and 100-b, the
            // last entry takes 100-a and the first 100-b; entries of zero get no path.
            if (!taken[f] && files[f].score == table[n] && table[n] > 0) {
                taken[f] = true;
                paths[n] = tableFolder(tableKey) + "/" + files[f].name;
                break;
            }
        }
    }
    return paths;
}

bool ReplayShelf::nameEntry(const std::string &entryPath, const std::string &name,
                            std::string *reason) const {
    if (!nameReplayFile(entryPath, name, reason)) {
        return false;
    }
    const ReplayRead entry = readReplayFile(entryPath);
    // The comparison ignores the player's name, so it still holds after the entry has just been
    // given one.
    return !sameRecordedGame(entry, readReplayFile(lastPath())) || nameReplayFile(lastPath(), name, reason);
}
