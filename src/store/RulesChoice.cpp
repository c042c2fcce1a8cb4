/*
 * Keeps the player's rules and difficulty as words in the preferences, with a default for each
 * when reading.
 */
#include "store/RulesChoice.h"

#include "store/PreferencesFile.h"

namespace {

const char *const kRulesKey = "game.rules";
const char *const kClassicWord = "classic";
const char *const kArcadeWord = "arcade";

}  // namespace

Rules readRulesChoice(const Preferences &preferences) {
    // Only the exact word "arcade" selects Arcade; "Arcade" gives Classic.
    return preferences.getString(kRulesKey, kClassicWord) == kArcadeWord ? Rules::Arcade : Rules::Classic;
}

void storeRulesChoice(Rules rules, Preferences &preferences) {
    preferences.setString(kRulesKey, rules == Rules::Arcade ? kArcadeWord : kClassicWord);
}

namespace {

const char *const kDifficultyKey = "game.difficulty";

}  // namespace

Difficulty readDifficultyChoice(const Preferences &preferences) {
    Difficulty difficulty = Difficulty::Normal;
    // The result of the parse is not looked at: an unknown word must leave difficulty at the
    // Normal set above.
    parseDifficultyWord(preferences.getString(kDifficultyKey, difficultyWord(Difficulty::Normal)),
                        difficulty);
    return difficulty;
}

void storeDifficultyChoice(Difficulty difficulty, Preferences &preferences) {
    preferences.setString(kDifficultyKey, difficultyWord(difficulty));
}
