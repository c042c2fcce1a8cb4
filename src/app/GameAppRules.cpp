// The rules chosen on the menu's rules page, kept at once: a game played
// next run by other rules than the player chose would be a surprise.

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
