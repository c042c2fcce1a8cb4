/*
 * Moves one level set's scores between the session's table and its line in the settings file. Both
 * the table and the path are held by reference, so their owners must outlive this object.
 */
#include "store/ArcadeScores.h"

#include "game/GameSession.h"
#include "store/PreferencesFile.h"
#include "store/ScoreMerge.h"
#include "store/ScoreTable.h"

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
    // Must run before key and table change, or the old set's new scores would be lost or stored
    // under the new key.
    save(problem);
    key = newKey;
    Preferences preferences;
    readPreferencesFile(configPath, preferences);
    table = readScoreLine(preferences.getString(key, "")).scores;
    tableWhenTaken = table;
}

bool ArcadeScores::save(std::string &problem) {
    problem.clear();
    // A table that did not read stays as it is, unless a game added to it.
    if (key.empty() || table == tableWhenTaken) {
        return true;
    }
    const std::string &fullKey = key;
    const bool stored = updatePreferencesFile(
        configPath,
        [&](Preferences &preferences) {
            // Read again inside the update, so the merge starts from what the file holds now, not
            // from what take() saw.
            const ScoreLine onDisk = readScoreLine(preferences.getString(fullKey, ""));
            preferences.setString(fullKey,
                                  formatScoreLine(mergeScoreTables(onDisk.scores, tableWhenTaken, table,
                                                                   GameSession::kHighScoreCount),
                                                  onDisk.kept));
        },
        problem);
    // After a failure the baseline stays, so the next save tries the same scores again.
    if (stored) {
        tableWhenTaken = table;
    }
    return stored;
}
