// What the menus ask of the level sets.

#include "app/GameApp.h"

void GameApp::refreshLevelSets() {
    levelSets.refresh();
}

const std::vector<LevelSetEntry> &GameApp::levelSetEntries() {
    return levelSets.entries();
}

bool GameApp::chooseLevelSet(const LevelSetEntry &set, std::string &refusal) {
    // The attract phase shows no level of the set, so nothing else changes.
    const bool chosen = levelSets.choose(set, refusal);
    if (chosen && !refusal.empty()) {
        logLine("EE :: " + refusal);  // in play, but not kept
    }
    return chosen;
}

const std::string &GameApp::levelSetInForce() const {
    return levelSets.nameInForce();
}
