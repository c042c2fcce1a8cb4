// The rules and the difficulty chosen on the menu's rules page, kept at once:
// a game played next run by other rules than the player chose would be a surprise.

#include <iostream>

#include "app/GameApp.h"
#include "game/Translate.h"
#include "store/PreferencesFile.h"
#include "store/RulesChoice.h"

namespace {

const char *const kPreferencesPath = "zorvex.cfg";

}  // namespace

void GameApp::keepRules(Rules rules) {
    std::string problem;
    if (!updatePreferencesFile(
            kPreferencesPath, [rules](Preferences &preferences) { storeRulesChoice(rules, preferences); },
            problem)) {
        // Played all the same this run; said where the level sets say theirs.
        logLine("EE :: Not kept: " + problem);
        std::cerr << "zorvex: " << trf(tr("rules choice not saved: %1$s"), problem.c_str()) << std::endl;
    }
}

void GameApp::keepDifficulty(Difficulty difficulty) {
    // Each difficulty has tables of its own: the page of high scores shows the new one at once.
    levelSets.difficultyChanged();
    if (!levelSets.problem().empty()) {
        logLine("EE :: Not kept: " + levelSets.problem());
    }
    std::string problem;
    if (!updatePreferencesFile(
            kPreferencesPath,
            [difficulty](Preferences &preferences) { storeDifficultyChoice(difficulty, preferences); },
            problem)) {
        logLine("EE :: Not kept: " + problem);
        std::cerr << "zorvex: " << trf(tr("difficulty choice not saved: %1$s"), problem.c_str()) << std::endl;
    }
}
