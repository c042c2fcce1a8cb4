#include "app/LevelSets.h"

#include <algorithm>
#include <sstream>

#include "app/QuitSignals.h"
#include "editor/model/LevelWriter.h"
#include "game/BoundedRead.h"
#include "game/Replay.h"
#include "game/ShownText.h"
#include "game/Translate.h"
#include "store/PreferencesFile.h"
#include "store/SafeFile.h"
#include "store/ScoreMerge.h"
#include "store/ScoreTable.h"

namespace {

const char *const kSetKey = "levels.set";
const char *const kEndlessKey = "levels.endless";
// Endless keeps its tables under keys no level set's can take: a set's are
// levels.scores.NAME and arcade.scores.NAME.
const char *const kEndlessClassicKey = "endless.scores";
const char *const kEndlessArcadeKey = "endless.arcade.scores";
const std::string kScoresKeyPrefix = "levels.scores.";

// A long load of a large set gives way to a quit signal.
bool quitRequested() {
    return receivedQuitSignal() != 0;
}

std::string stopText(const std::string &path, const LevelReadStop &stop) {
    std::ostringstream text;
    // Short enough for one line under the list, even at 800 x 600.
    text << escapeControl(levelSetNameOf(path)) << ".b3d: ";
    if (stop.line == 0 && !stop.why.empty()) {
        text << stop.why;
    } else {
        text << "no complete level (line " << stop.line << ")";
    }
    return text.str();
}

// The reasons the first readers of this message already knew keep their short form.
bool plainStop(const LevelReadStop &stop) {
    return stop.why.empty() || stop.why == "not a number" || stop.why == "ends inside a level";
}

}  // namespace

std::string checkLevelFile(const std::string &path) {
    const std::string shown = "zorvex: " + escapeControl(path) + ": ";
    if (!fileExists(path)) {
        return shown + tr("cannot be read");
    }
    std::ostringstream quietLog;
    LevelSet levels;
    LevelReadStop stop;
    if (loadNamedLevelFile(path, quietLog, levels, &stop, quitRequested) == 0) {
        return std::string();
    }
    if (stop.line == 0 && !stop.why.empty()) {
        return shown + stop.why;
    }
    // TRANSLATORS: after "zorvex: FILE: "; %2$s is why reading stopped, in English.
    return shown + (plainStop(stop) ? trf(tr("no complete level (reading stopped at line %1$lld)"), stop.line)
                                    : trf(tr("no complete level (reading stopped at line %1$lld: %2$s)"),
                                          stop.line, stop.why.c_str()));
}

std::string checkEditFile(const std::string &path) {
    if (fileExists(path)) {
        return checkLevelFile(path);
    }
    // Not even a new file among the game's own levels and pictures.
    for (const char *own : {"levels", "textures"}) {
        if (writesInto(path, own)) {
            return "zorvex: " + escapeControl(path) + ": " +
                   tr("the game's own levels are never written; a new set can go in mylevels/");
        }
    }
    std::string reason = "cannot create its folder";
    if (makeFolders(folderOf(path)) && replaceFile(path, levelFileText({Level()}), &reason)) {
        return std::string();
    }
    return "zorvex: " + escapeControl(path) + ": " + trf(tr("cannot be created (%1$s)"), reason.c_str());
}

LevelSets::LevelSets(GameSession &session_, std::ostream &log_) : LevelSets(session_, log_, Folders()) {}

LevelSets::LevelSets(GameSession &session_, std::ostream &log_, Folders folders_)
    : session(session_), log(log_), paths(std::move(folders_)) {}

void LevelSets::refresh() {
    sets = listLevelSets(paths.shipped, paths.own);
}

int LevelSets::loadAtStartUp(const std::string &commandLineFile) {
    shippedScores = session.highScores;
    shippedScoresWhenRead = session.highScores;
    refresh();
    const std::string shippedPath = paths.shipped + "/" + kShippedSetName + ".b3d";

    std::string path = commandLineFile;
    if (path.empty()) {
        Preferences preferences;
        readPreferencesFile(paths.config, preferences);
        // Stored as written: a name with blanks at its ends is kept escaped.
        const std::string remembered = preferences.getString(kSetKey, kShippedSetName);
        // A set given for this run is played as given; otherwise Endless as it was left.
        endless = preferences.getString(kEndlessKey, "") == "1";
        path = shippedPath;
        for (const LevelSetEntry &set : sets) {
            if (preferenceText(set.name) == remembered) {
                path = set.path;
            }
        }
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
    if (loadNamedLevelFile(path, log, levels, &stop, quitRequested) != 0) {
        if (refusal) {
            *refusal = stopText(path, stop);
        }
        return false;
    }
    lastProblem.clear();
    if (!inForcePath.empty()) {
        saveScores();
    }
    session.levels = std::move(levels);
    inForcePath = path;
    std::string bytes;
    inForceHash = readFileBounded(path, kMaxLevelFileBytes, bytes) == ReadStatus::Ok ? hashBytes(bytes) : 0;
    inForceName = levelSetNameOf(path);
    inForceShipped = sameFile(path, paths.shipped + "/" + kShippedSetName + ".b3d");
    takeScoresOf(scoresKeyFor(path));
    return true;
}

void LevelSets::difficultyChanged() {
    if (inForcePath.empty()) {
        return;
    }
    lastProblem.clear();
    saveScores();
    takeScoresOf(inForceKey);
}

// Normal's tables keep the keys they had before there was a choice; Easy's and
// Hard's put the difficulty's word in front, so each family reads the same.
std::string LevelSets::difficultyPrefix() const {
    return session.difficulty == Difficulty::Normal ? std::string()
                                                    : std::string(difficultyWord(session.difficulty)) + ".";
}

// A listed set keeps its table under its name. Any other file (given on the
// command line) under its full path: "other/gentle.b3d" is not the shipped
// gentle, and no name can hold a '/'.
std::string LevelSets::scoresKeyFor(const std::string &path) const {
    for (const LevelSetEntry &set : sets) {
        if (set.path == path || sameFile(set.path, path)) {
            return preferenceText(set.name);
        }
    }
    return preferenceText(absolutePath(path));
}

// zorvex.dat keeps the shipped set's Normal Classic table; every other one is a line of zorvex.cfg.
void LevelSets::takeScoresOf(const std::string &key) {
    if (scoresInSettingsFile) {
        shippedScores = session.highScores;
    }
    inForcePrefix = difficultyPrefix();
    scoresInSettingsFile = inForceShipped && inForcePrefix.empty() && !endless;
    inForceKey = key;
    inForceClassicKey = inForcePrefix + (endless ? std::string(kEndlessClassicKey) : kScoresKeyPrefix + key);
    inForceArcadeKey = inForcePrefix + (endless ? std::string(kEndlessArcadeKey) : ArcadeScores::keyOf(key));
    session.endless = endless;
    arcadeScores.take(inForceArcadeKey);
    if (scoresInSettingsFile) {
        session.highScores = shippedScores;
        return;
    }
    Preferences preferences;
    readPreferencesFile(paths.config, preferences);
    session.highScores = readScoreLine(preferences.getString(classicKey(), "")).scores;
    scoresWhenTaken = session.highScores;
}

bool LevelSets::choose(const LevelSetEntry &set, std::string &refusal) {
    const bool wasEndless = endless;
    endless = false;
    if (!load(set.path, &refusal)) {
        endless = wasEndless;  // a refused set changes nothing
        return false;
    }
    keepChoice(preferenceText(set.name), refusal);
    return true;
}

void LevelSets::chooseEndless(std::string &refusal) {
    refusal.clear();
    if (endless || inForcePath.empty()) {
        return;
    }
    lastProblem.clear();
    saveScores();
    endless = true;
    takeScoresOf(inForceKey);
    keepChoice(std::string(), refusal);
}

void LevelSets::keepChoice(const std::string &setValue, std::string &refusal) {
    std::string problem;
    const bool endlessNow = endless;
    if (!updatePreferencesFile(
            paths.config,
            [&](Preferences &preferences) {
                if (!setValue.empty()) {
                    preferences.setString(kSetKey, setValue);
                }
                // Written when it says something: a player who never chose Endless has no such line.
                if (endlessNow || !preferences.getString(kEndlessKey, "").empty()) {
                    preferences.setString(kEndlessKey, endlessNow ? "1" : "0");
                }
            },
            problem)) {
        lastProblem = problem;
    }
    refusal.clear();
    if (!lastProblem.empty()) {
        // In play, but not kept: the log in English, the page in the player's language.
        log << "EE :: Not kept: " << escapeControl(lastProblem) << std::endl;
        // TRANSLATORS: under the level sets; %1$s says which file and why, in English.
        refusal = trf(tr("Not kept: %1$s"), escapeControl(lastProblem).c_str());
    }
}

std::string LevelSets::tableKey() const {
    return session.rules == Rules::Arcade ? inForceArcadeKey : inForceClassicKey;
}

bool LevelSets::tableInSettingsFile() const {
    return scoresInSettingsFile && session.rules != Rules::Arcade;
}

const std::vector<int> &LevelSets::settingsFileScores() const {
    return scoresInSettingsFile ? session.highScores : shippedScores;
}

bool LevelSets::saveScores() {
    std::string arcadeProblem;
    const bool arcadeKept = arcadeScores.save(arcadeProblem);
    if (!arcadeKept) {
        lastProblem = arcadeProblem;
    }
    // A table no game changed is not written: one that did not read stays as it is.
    if (scoresInSettingsFile || inForceKey.empty() || session.highScores == scoresWhenTaken) {
        return arcadeKept;
    }
    const std::string key = classicKey();
    const std::vector<int> &whenRead = scoresWhenTaken;
    const std::vector<int> &now = session.highScores;
    std::string problem;
    const bool stored = updatePreferencesFile(
        paths.config,
        [&](Preferences &preferences) {
            const ScoreLine onDisk = readScoreLine(preferences.getString(key, ""));
            preferences.setString(key, formatScoreLine(mergeScoreTables(onDisk.scores, whenRead, now,
                                                                        GameSession::kHighScoreCount),
                                                       onDisk.kept));
        },
        problem);
    if (!stored) {
        lastProblem = problem;
        return false;
    }
    scoresWhenTaken = session.highScores;
    return arcadeKept;
}
