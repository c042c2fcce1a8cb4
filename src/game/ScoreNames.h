#pragma once

#include <string>
#include <string_view>
#include <vector>

// A high-score table with the players' names beside its scores: both
// ascending, one name per score, "" where none was given. The numbers are kept
// where they always were ("zorvex.dat", or a level set's line); the names on a
// line of their own (see store/ScoreNamesLine.h), which repeats the numbers so
// that each name goes with its score, whatever the table went through meanwhile.
struct NamedScores {
    std::vector<int> scores;
    std::vector<std::string> names;
    // Beside a score whose stored name did not read: that name's text as it
    // stood, written back in its place ("" elsewhere; may be shorter than names).
    std::vector<std::string> unreadNames = {};
    // Entries of the stored line that did not read at all, kept as they stood.
    std::string kept = {};

    bool operator==(const NamedScores &other) const {
        return scores == other.scores && names == other.names && unreadNamesOf() == other.unreadNamesOf() &&
               kept == other.kept;
    }
    // unreadNames padded to the table's length.
    std::vector<std::string> unreadNamesOf() const;
};

// The names of `before` carried to `after`, a table made from it by adding
// scores and dropping the lowest, or the same scores as another copy of the
// game merged them: a score keeps its name, and a new score equal to older
// ones stands below them, nameless. What `before` kept unread goes along.
NamedScores carryNames(const NamedScores &before, const std::vector<int> &after);

// Where a score just added stands: the lowest nameless entry with that score
// (ties rank the older first), or -1.
int placeOfNewScore(const NamedScores &table, int score);

// Whether a game's score enters the table: only above its lowest score, since
// a tie with the lowest changes nothing.
bool scoreEntersTable(const std::vector<int> &table, int score);
