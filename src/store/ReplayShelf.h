#pragma once

#include <string>
#include <vector>

// Where the recorded games lie: "last.zrp" for the last game played, and one
// folder per high-score table ("replays/levels.scores.default/", the table's
// key made safe for a file name) holding a file per kept score, named
// SCORE-STAMP.zrp. A file's name says which entry it is for, so that two
// copies of the game writing at once never overwrite each other's: each adds
// its own under a stamp of its own.
//
// An entry is tied to a file by its score: the table's entries of one score
// take that score's files oldest first. A file whose score is below every
// entry of the table has left it and is removed; one of a score the table
// holds fewer times than files stays until the table drops below it, since a
// second copy of the game may have merged its entry into the file by now.
class ReplayShelf {
public:
    explicit ReplayShelf(std::string folder) : root(std::move(folder)) {}

    std::string lastPath() const { return root + "/last.zrp"; }
    std::string tableFolder(const std::string &tableKey) const;
    // The path a new kept score's replay goes to.
    std::string entryPath(const std::string &tableKey, int score, const std::string &stamp) const;
    // Removes the table's files that no entry can have any more.
    void prune(const std::string &tableKey, const std::vector<int> &table) const;
    // For each entry of `table` (as ordered there), the file of its replay, or "".
    std::vector<std::string> entryFiles(const std::string &tableKey, const std::vector<int> &table) const;

    // Gives the player's name to the replay of a kept score (`entryPath`), and
    // to last.zrp when it holds the same game: a later game, or another copy
    // of the game, may have put its own there since. False with `reason` when
    // a file that should take the name could not.
    bool nameEntry(const std::string &entryPath, const std::string &name,
                   std::string *reason = nullptr) const;

    // At most this many files in a table's folder are looked at.
    static constexpr int kMostFilesLooked = 1000;

private:
    struct Kept {
        int score = 0;
        std::string name;
    };
    std::vector<Kept> filesOf(const std::string &tableKey) const;
    std::string root;
};
