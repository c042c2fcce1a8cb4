#pragma once

#include <string>
#include <string_view>
#include <vector>

// A table line of zorvex.cfg (levels.scores.NAME, arcade.scores.NAME): the
// scores, blank-separated. Read by the entry rule: every score that reads
// counts, the best ten of them are the table, and an entry that does not read
// (a word, a negative or too large number) stays on the line, after the
// scores, for as long as the line is kept.
struct ScoreLine {
    std::vector<int> scores;  // always ten, ascending; zeros where fewer read
    std::string kept;         // the entries that did not read, as they stood
};

ScoreLine readScoreLine(std::string_view text);
// The scores ascending, then the kept entries.
std::string formatScoreLine(const std::vector<int> &scores, std::string_view kept = {});

// One score as the tables keep it: a plain decimal whole number from 0 to the
// largest int, nothing around it.
bool readScore(std::string_view text, int &score);

// The best `count` of `scores`, ascending, padded with zeros below to `count`.
std::vector<int> bestScores(std::vector<int> scores, int count);
