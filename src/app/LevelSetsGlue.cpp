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
    return levelSets.choose(set, refusal);
}

const std::string &GameApp::levelSetInForce() const {
    return levelSets.nameInForce();
}
