#pragma once

#include <string>
#include <vector>

// The Arcade games' ten best per level set, apart from the classic tables:
// "zorvex.cfg" keeps them under arcade.scores.KEY, KEY the name the set's
// classic table goes by ("default" for the shipped set, whose classic table
// stays in zorvex.dat). One line per set, so that whatever else an entry
// comes to hold can sit beside it under a key of its own.
class ArcadeScores {
public:
    // The line of the set whose classic table goes by `setKey`.
    static std::string keyOf(const std::string &setKey);

    // `table` is the session's Arcade table; `configPath` the settings file.
    ArcadeScores(std::vector<int> &table, const std::string &configPath);

    // Stores the table in force (as save() does), then reads the table under
    // the whole key `key` (keyOf's, with a difficulty's word in front or not)
    // into the session's.
    void take(const std::string &key);
    // Writes only the scores this run's games added, merged into the table the
    // file holds by now, under the folder lock, in one atomic replace; a table
    // no game changed is not written. False with `problem` set when that failed.
    bool save(std::string &problem);

private:
    std::vector<int> &table;
    const std::string &configPath;
    std::string key;                  // the whole key; empty until a set is taken
    std::vector<int> tableWhenTaken;  // as the file gave it, or as last saved
};
