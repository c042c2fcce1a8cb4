#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/Settings.h"
#include "game/Vector3.h"

// "zorvex.dat": ten high scores, then the saved settings and the theme colour
// index, one value per line and nothing else. Its meaning is purely positional.

// The table the session keeps, so the file and the game never disagree on its length.
constexpr int kHighScoreCount = GameSession::kHighScoreCount;
// Ten scores, three switches, two details, the resolution, the theme.
constexpr std::size_t kSettingsValueCount = kHighScoreCount + 7;

// Reads the values from `in` by position; a value that does not read (or is
// missing) keeps its value, and every other value still reads. Always leaves exactly ten scores, sorted
// ascending, and the details and screen resolution within their ranges.
void readSettingsFrom(std::istream &in, Settings &settings, std::vector<int> &highScores, Vector3 &theme);

void writeSettingsTo(std::ostream &out, const Settings &settings, const std::vector<int> &highScores,
                     const Vector3 &theme);

// The file is a few dozen bytes; anything past this is not ours to read.
constexpr std::size_t kSettingsFileLimit = 64 * 1024;

// A file that cannot be opened gives ten zero scores and leaves the settings and
// the theme as they are. Returns 0. `complete`, if given, tells whether all
// seventeen values were read.
int readSettingsFile(const std::string &path, Settings &settings, std::vector<int> &highScores,
                     Vector3 &theme, bool *complete = nullptr);

// Replaces the file at `path` as a whole, or leaves it untouched and returns
// false when the new one cannot be written.
bool writeSettingsFile(const std::string &path, const Settings &settings, const std::vector<int> &highScores,
                       const Vector3 &theme);

// The shutdown write: under a lock on the folder, the scores this run added
// (`scoresNow` less `scoresWhenRead`) join the table the file holds by now;
// the settings are this run's. A file there that does not read as a whole is
// first kept beside it as PATH.bad. `notice` receives what the player should
// be told (the backup, or why nothing could be written); false when the file
// was not written.
bool saveSettingsFile(const std::string &path, const Settings &settings,
                      const std::vector<int> &scoresWhenRead, const std::vector<int> &scoresNow,
                      const Vector3 &theme, std::string &notice);

// Replaces the file at `path` with `bytes` in one rename after they reach the
// disk; on any failure the old file stays untouched and the result is false.
bool replaceFileContents(const std::string &path, const std::string &bytes);
