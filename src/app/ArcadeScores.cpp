/*
 * Stores one high-score table per level set in the preferences file, and swaps the shared vector
 * between them. A second copy, as last read or stored, tells whether there is anything to save and
 * what to merge.
 */
#include "app/ArcadeScores.h"

#include "app/LevelSets.h"
#include "app/PreferencesFile.h"
#include "app/ScoreMerge.h"

namespace {

const std::string kArcadeScoresPrefix = "arcade.scores.";

}  // namespace

ArcadeScores::ArcadeScores(std::vector<int> &table_, const std::string &configPath_)
    : table(table_), configPath(configPath_) {}

std::string ArcadeScores::keyOf(const std::string &setKey) {
    return kArcadeScoresPrefix + setKey;
}

void ArcadeScores::take(const std::string &newKey) {
    std::string problem;
    // Must run before key and table change, since it files the old table under the old key.
    save(problem);
    key = newKey;
    Preferences preferences;
    readPreferencesFile(configPath, preferences);
    table = parseScoreTable(preferences.getString(keyOf(key), ""));
    tableWhenTaken = table;
}

bool ArcadeScores::save(std::string &problem) {
    problem.clear();
    // A table that did not read stays as it is, unless a game added to it.
    if (key.empty() || table == tableWhenTaken) {
        return true;
    }
    const std::string fullKey = keyOf(key);
    const bool stored = updatePreferencesFile(
        configPath,
        [&](Preferences &preferences) {
            const std::vector<int> onDisk = parseScoreTable(preferences.getString(fullKey, ""));
            preferences.setString(fullKey, formatScoreTable(mergeScoreTables(onDisk, tableWhenTaken, table,
                                                                             GameSession::kHighScoreCount)));
        },
        problem);
    if (stored) {
        // Only after a successful write: otherwise the two still differ and the next save tries
        // again.
        tableWhenTaken = table;
    }
    return stored;
}
