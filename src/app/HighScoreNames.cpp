/*
 * Takes a new high score from kept, through the question, to named, with one pass of checks in
 * each afterFrame(). pendingScore holds a score whose question is still to come, askedScore the
 * one the prompt was last opened for. prompt.shown is the list on screen; the preferences file
 * holds the lasting copy, and writes to it work from the table as stored at that moment. A change
 * of table or of its numbers makes the list load again.
 */
#include "app/HighScoreNames.h"

#include <iostream>
#include <utility>

#include "app/LevelSets.h"
#include "game/GameSession.h"
#include "game/ScoreNames.h"
#include "game/Translate.h"
#include "menu/MenuState.h"
#include "menu/NamePrompt.h"
#include "store/PreferencesFile.h"
#include "store/ScoreNamesLine.h"
#include "store/ScoreTable.h"
#include "store/SettingsFile.h"

namespace {

const char *const kLastNameKey = "names.last";

}  // namespace

HighScoreNames::HighScoreNames(GameSession &session_, LevelSets &levelSets_, MenuState &menu_,
                               NamePrompt &prompt_, std::function<void()> keepScores_)
    : session(session_),
      levelSets(levelSets_),
      menu(menu_),
      prompt(prompt_),
      keepScores(std::move(keepScores_)) {}

void HighScoreNames::afterFrame() {
    if (session.newHighScore) {
        session.newHighScore = false;
        keepNewScore();
    }
    // The question waits for the game over to end; ended from the menu, that
    // is at once, and the high scores page stands in for the main page.
    if (pendingScore >= 0 && session.phase == PhaseAttract && !prompt.isOpen()) {
        // The page is set before the prompt opens, because the next check closes a prompt that is
        // open on any other page.
        menu.visible = true;
        menu.page = HighScoresPage;
        prompt.open(offered, placeOfNewScore(prompt.shown, pendingScore), clock());
        askedScore = pendingScore;
        pendingScore = -1;
    }
    if (prompt.isOpen() && (!menu.visible || menu.page != HighScoresPage)) {
        prompt.closeKeeping();
    }
    std::string name;
    if (prompt.takeAnswer(name) == NamePrompt::Answer::Name && !name.empty()) {
        storeName(name);
    }
    // loadedKey starts empty, so the first table in force is loaded here as well. Coming last, the
    // load sees a name stored in this same frame.
    if (levelSets.tableKey() != loadedKey || prompt.shown.scores != session.keptScores()) {
        loadNames();
    }
}

// The numbers go to their file first; then the names line follows them, each
// name carried to its score in the table as the file now holds it.
void HighScoreNames::keepNewScore() {
    pendingScore = session.scoreBoard.score;
    prompt.shown = carryNames(prompt.shown, session.keptScores());
    const std::string key = scoreNamesKey(levelSets.tableKey());
    Preferences before;
    // Read while the file still holds the old numbers. With A at 900 and B at 500, a new 700 makes
    // the table 900, 700, 500; the old pairing lets carryNames() take B along to 500, now in third
    // place.
    readPreferencesFile(configPath, before);
    const NamedScores namesBefore = namesBeside(before.getString(key, ""), storedTable(before));
    keepScores();
    std::string problem;
    updatePreferencesFile(
        configPath,
        [&](Preferences &config) {
            config.setString(key, formatScoreNames(carryNames(namesBefore, storedTable(config))));
        },
        problem);
    if (!problem.empty()) {
        std::cerr << "zorvex: " << trf(tr("names not kept: %1$s"), problem.c_str()) << std::endl;
    }
}

void HighScoreNames::storeName(const std::string &name) {
    offered = name;
    const int place = prompt.place();
    if (place >= 0 && place < static_cast<int>(prompt.shown.names.size())) {
        prompt.shown.names[static_cast<std::size_t>(place)] = name;
    }
    const std::string key = scoreNamesKey(levelSets.tableKey());
    const int score = askedScore;
    std::string problem;
    updatePreferencesFile(
        configPath,
        [&](Preferences &config) {
            NamedScores stored = namesBeside(config.getString(key, ""), storedTable(config));
            // The place is looked up by score, not taken from the prompt, as the stored table can
            // differ from the one shown. Where no place is found, the names line stays as it is
            // and only the last name is written.
            const int storedPlace = placeOfNewScore(stored, score);
            if (storedPlace >= 0) {
                stored.names[static_cast<std::size_t>(storedPlace)] = name;
                config.setString(key, formatScoreNames(stored));
            }
            config.setString(kLastNameKey, storedNameText(name));
        },
        problem);
    if (!problem.empty()) {
        std::cerr << "zorvex: " << trf(tr("name not kept: %1$s"), problem.c_str()) << std::endl;
    }
    if (named) {
        named(name);
    }
}

void HighScoreNames::loadNames() {
    loadedKey = levelSets.tableKey();
    Preferences config;
    readPreferencesFile(configPath, config);
    prompt.shown = namesBeside(config.getString(scoreNamesKey(loadedKey), ""), session.keptScores());
    if (!readStoredName(config.getString(kLastNameKey, ""), offered)) {
        offered.clear();
    }
}

std::vector<int> HighScoreNames::storedTable(const Preferences &config) const {
    if (!levelSets.tableInSettingsFile()) {
        return readScoreLine(config.getString(levelSets.tableKey(), "")).scores;
    }
    // Only the scores are wanted; the rest goes into throwaway objects, leaving the running
    // settings alone.
    Settings ignored;
    Vector3 ignoredTheme;
    std::vector<int> scores;
    readSettingsFile(settingsPath, ignored, scores, ignoredTheme);
    return scores;
}
