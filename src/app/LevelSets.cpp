#include "app/LevelSets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PreferencesFile.h"

namespace {

const char *const kSetKey = "levels.set";
const std::string kScoresKeyPrefix = "levels.scores.";

bool sameFile(const std::string &a, const std::string &b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

std::string stopText(const std::string &path, const LevelReadStop &stop) {
    std::ostringstream text;
    // Short enough for one line under the list, even at 800 x 600.
    text << levelSetNameOf(path) << ".b3d: no complete level (line " << stop.line << ")";
    return text.str();
}

}  // namespace

std::vector<int> parseScoreTable(const std::string &text) {
    std::vector<int> scores;
    std::istringstream in(text);
    int score = 0;
    while (static_cast<int>(scores.size()) < GameSession::kHighScoreCount && in >> score && score >= 0) {
        scores.push_back(score);
    }
    std::string rest;
    if (static_cast<int>(scores.size()) != GameSession::kHighScoreCount || (in >> rest)) {
        return std::vector<int>(GameSession::kHighScoreCount, 0);
    }
    std::sort(scores.begin(), scores.end());
    return scores;
}

std::string formatScoreTable(const std::vector<int> &scores) {
    std::string text;
    for (const int score : scores) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(score);
    }
    return text;
}

std::string checkLevelFile(const std::string &path) {
    std::ifstream file(path);
    if (!file.is_open()) {
        return "zorvex: " + path + ": cannot be read";
    }
    std::ostringstream quietLog;
    LevelSet levels;
    LevelReadStop stop;
    if (readLevels(file, quietLog, levels, path, &stop) == 0) {
        return std::string();
    }
    return "zorvex: " + path + ": no complete level (reading stopped at line " + std::to_string(stop.line) +
           ")";
}

LevelSets::LevelSets(GameSession &session_, std::ostream &log_) : LevelSets(session_, log_, Folders()) {}

LevelSets::LevelSets(GameSession &session_, std::ostream &log_, Folders folders_)
    : session(session_), log(log_), paths(std::move(folders_)) {}

void LevelSets::refresh() {
    sets = listLevelSets(paths.shipped, paths.own);
}

int LevelSets::loadAtStartUp(const std::string &commandLineFile) {
    shippedScores = session.highScores;
    refresh();
    const std::string shippedPath = paths.shipped + "/" + kShippedSetName + ".b3d";

    std::string path = commandLineFile;
    if (path.empty()) {
        Preferences preferences;
        readPreferencesFile(paths.config, preferences);
        const LevelSetEntry *remembered = findLevelSet(sets, preferences.getString(kSetKey, kShippedSetName));
        path = remembered ? remembered->path : shippedPath;
    }
    if (load(path, nullptr)) {
        return 0;
    }
    // A remembered set that no longer reads gives way to the shipped one.
    if (commandLineFile.empty() && path != shippedPath && !sameFile(path, shippedPath) &&
        load(shippedPath, nullptr)) {
        return 0;
    }
    return -1;
}

bool LevelSets::load(const std::string &path, std::string *refusal) {
    LevelSet levels;
    LevelReadStop stop;
    if (loadNamedLevelFile(path, log, levels, &stop) != 0) {
        if (refusal) {
            *refusal = stopText(path, stop);
        }
        return false;
    }
    if (!inForcePath.empty()) {
        saveScores();
    }
    session.levels = std::move(levels);
    inForcePath = path;
    inForceName = levelSetNameOf(path);
    takeScoresOf(inForceName, sameFile(path, paths.shipped + "/" + kShippedSetName + ".b3d"));
    return true;
}

void LevelSets::takeScoresOf(const std::string &name, bool inSettingsFile) {
    if (scoresInSettingsFile) {
        shippedScores = session.highScores;
    }
    scoresInSettingsFile = inSettingsFile;
    if (inSettingsFile) {
        session.highScores = shippedScores;
        return;
    }
    Preferences preferences;
    readPreferencesFile(paths.config, preferences);
    session.highScores = parseScoreTable(preferences.getString(kScoresKeyPrefix + name, ""));
}

bool LevelSets::choose(const LevelSetEntry &set, std::string &refusal) {
    if (!load(set.path, &refusal)) {
        return false;
    }
    Preferences preferences;
    readPreferencesFile(paths.config, preferences);
    preferences.setString(kSetKey, set.name);
    if (preferences.changed()) {
        writePreferencesFile(paths.config, preferences);
    }
    return true;
}

const std::vector<int> &LevelSets::settingsFileScores() const {
    return scoresInSettingsFile ? session.highScores : shippedScores;
}

void LevelSets::saveScores() {
    if (scoresInSettingsFile || inForceName.empty()) {
        return;
    }
    Preferences preferences;
    readPreferencesFile(paths.config, preferences);
    preferences.setString(kScoresKeyPrefix + inForceName, formatScoreTable(session.highScores));
    if (preferences.changed()) {
        writePreferencesFile(paths.config, preferences);
    }
}
