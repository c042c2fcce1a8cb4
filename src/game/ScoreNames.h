#pragma once

#include <string>
#include <string_view>
#include <vector>

// A high-score table with the players' names beside its scores: both
// ascending, one name per score, "" where none was given. The numbers are kept
// where they always were ("zorvex.dat", or a level set's line); the names on a
// line of their own, which repeats the numbers so that a table changed behind
// the names' back is seen and its names dropped rather than put on the wrong
// scores.
struct NamedScores {
    std::vector<int> scores;
    std::vector<std::string> names;

    bool operator==(const NamedScores &other) const { return scores == other.scores && names == other.names; }
};

// The settings-file key of the names of the table kept under `tableKey`: one
// line per table, whatever keeps its numbers.
std::string scoreNamesKey(std::string_view tableKey);

// "0: 10:Ann 20:Bob%20Ray ...": every entry its score, a colon and the name,
// with '%', blanks and control characters as %XX so the line splits at blanks.
std::string formatScoreNames(const NamedScores &table);

// One name as a settings value and back: '%', blanks and control characters
// as %XX. Reading gives false for a broken escape or a name that cleanName()
// would change.
std::string storedNameText(std::string_view name);
bool readStoredName(std::string_view text, std::string &name);

// The names of a stored line put beside `table`: kept only when the line reads
// as a whole, every name is one cleanName() leaves as it is, and its scores
// are the table's, in order; otherwise every name is "".
NamedScores namesBeside(std::string_view line, const std::vector<int> &table);

// The names of `before` carried to `after`, a table made from it by adding
// scores and dropping the lowest: a score keeps its name, and a new score
// equal to older ones stands below them, nameless.
NamedScores carryNames(const NamedScores &before, const std::vector<int> &after);

// Where a score just added stands: the lowest nameless entry with that score
// (ties rank the older first), or -1.
int placeOfNewScore(const NamedScores &table, int score);

// Whether a game's score enters the table: only above its lowest score, since
// a tie with the lowest changes nothing.
bool scoreEntersTable(const std::vector<int> &table, int score);
