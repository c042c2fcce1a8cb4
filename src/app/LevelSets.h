#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/LevelSetCatalog.h"
#include "menu/LevelSetChoices.h"

// Which level set is in force, and the high-score table that goes with it.
// The ten scores of "zorvex.dat" stay the shipped set's; every other set
// keeps its own ten in "zorvex.cfg" under levels.scores.NAME, and the choice
// under levels.set. Both are written to that file at once, in one atomic
// replace that keeps every other line.
class LevelSets : public LevelSetChoices {
public:
    static constexpr const char *kShippedSetName = "default";

    struct Folders {
        std::string shipped = "levels";
        std::string own = "mylevels";  // the player's own sets, beside zorvex.dat
        std::string config = "zorvex.cfg";
    };

    LevelSets(GameSession &session, std::ostream &log);
    LevelSets(GameSession &session, std::ostream &log, Folders folders);

    // Start-up: the file given on the command line for this run, else the
    // remembered set, else the shipped one. session.highScores holds the
    // shipped table (from zorvex.dat) on entry and the table of the set in
    // force on return. Returns 0, or -1 when no set could be read.
    int loadAtStartUp(const std::string &commandLineFile);

    // Reads the folders again.
    void refresh() override;
    const std::vector<LevelSetEntry> &entries() const override { return sets; }

    // Loads the set into the session and remembers it. A set that yields no
    // playable level is refused: everything stays as it was and `refusal`
    // says why, naming the line where reading stopped. The attract phase
    // shows no level of the set, so nothing else changes.
    bool choose(const LevelSetEntry &set, std::string &refusal) override;

    const std::string &nameInForce() const override { return inForceName; }
    const std::string &pathInForce() const { return inForcePath; }
    bool shippedInForce() const { return scoresInSettingsFile; }

    // The table zorvex.dat keeps: the shipped set's, whichever set is in force.
    const std::vector<int> &settingsFileScores() const;
    // Stores the table of the set in force, unless zorvex.dat keeps it.
    void saveScores();

    const Folders &folders() const { return paths; }

private:
    bool load(const std::string &path, std::string *refusal);
    void takeScoresOf(const std::string &name, bool inSettingsFile);

    GameSession &session;
    std::ostream &log;
    Folders paths;
    std::vector<LevelSetEntry> sets;
    std::string inForceName;
    std::string inForcePath;
    bool scoresInSettingsFile = true;
    std::vector<int> shippedScores;
};

// "10 20 ..." <-> ten ascending scores; anything unreadable gives ten zeros.
std::vector<int> parseScoreTable(const std::string &text);
std::string formatScoreTable(const std::vector<int> &scores);

// Reads the file that FILE names as a level set before any window opens.
// Returns an empty string when it holds a playable level, else the one line
// for stderr that names the file and the line where reading stopped.
std::string checkLevelFile(const std::string &path);
