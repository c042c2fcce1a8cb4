#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ScoreNames.h"

// The names beside a table, as zorvex.cfg keeps them: one line per table
// under names.TABLEKEY, "0: 10:Ann 20:Bob%20Ray ...", every entry its score, a
// colon and the name, with '%', blanks and control characters as %XX so the
// line splits at blanks.

// The settings-file key of the names of the table kept under `tableKey`: one
// line per table, whatever keeps its numbers.
std::string scoreNamesKey(std::string_view tableKey);

std::string formatScoreNames(const NamedScores &table);

// One name as a settings value and back: '%', blanks and control characters
// as %XX. Reading gives false for a broken escape or a name that cleanName()
// would change.
std::string storedNameText(std::string_view name);
bool readStoredName(std::string_view text, std::string &name);

// The names of a stored line put beside `table`, each with its score, by the
// entry rule: a name that does not read (too long, a broken escape, a letter
// the font cannot draw) leaves its score nameless on screen and is written
// back as it stood; an entry that does not read at all is kept at the line's
// end; neither costs the other names theirs. A score the line does not know
// stands nameless.
NamedScores namesBeside(std::string_view line, const std::vector<int> &table);
