#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/LevelSetCatalog.h"
#include "menu/LevelSetChoices.h"
#include "store/ArcadeScores.h"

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
    // says why, naming the line where reading stopped. A set that loads but
    // whose choice (or the last set's scores) could not be stored is played
    // all the same, with true and a `refusal` that says what was not kept.
    bool choose(const LevelSetEntry &set, std::string &refusal) override;

    const std::string &nameInForce() const override { return inForceName; }
    bool endlessInForce() const override { return endless; }
    // Puts Endless in force with its own tables and remembers it as
    // levels.endless=1; choosing a set ends it. Played even when it could not
    // be kept, `refusal` then saying so.
    void chooseEndless(std::string &refusal) override;
    const std::string &pathInForce() const { return inForcePath; }
    // The bytes of the set in force as it was read, hashed: what a replay names it by.
    std::uint64_t hashInForce() const { return inForceHash; }
    bool shippedInForce() const { return inForceShipped; }
    // The session's difficulty changed: the tables in force are stored and
    // those of the set in force under the new difficulty taken.
    void difficultyChanged();
    // zorvex.dat keeps the table in force: the shipped set's, in Classic.
    bool tableInSettingsFile() const;

    // The table zorvex.dat keeps: the shipped set's, whichever set is in force;
    // and that table as zorvex.dat held it at start, to merge with the file as
    // it is by the time this run writes it.
    const std::vector<int> &settingsFileScores() const;
    const std::vector<int> &settingsFileScoresWhenRead() const { return shippedScoresWhenRead; }
    // Stores the table of the set in force, unless zorvex.dat keeps it or no
    // game changed it: only this run's new scores, merged into the table the
    // file holds by now. False, with problem() saying why, when that failed.
    bool saveScores();
    const std::string &problem() const { return lastProblem; }
    // The shipped table was just written to zorvex.dat: later writes add only what came after.
    void settingsFileScoresKept() { shippedScoresWhenRead = settingsFileScores(); }
    // The key of the table in force: levels.scores.NAME in Classic, also for
    // the shipped set whose numbers zorvex.dat keeps (its names still go into
    // zorvex.cfg); arcade.scores.NAME in Arcade; both with "easy." or "hard."
    // in front under those difficulties.
    std::string tableKey() const;

    const Folders &folders() const { return paths; }

private:
    bool load(const std::string &path, std::string *refusal);
    void takeScoresOf(const std::string &key);
    std::string difficultyPrefix() const;
    const std::string &classicKey() const { return inForceClassicKey; }
    // Stores levels.set (and levels.endless when it changes) in zorvex.cfg; `refusal` says what was not kept.
    void keepChoice(const std::string &setValue, std::string &refusal);
    std::string scoresKeyFor(const std::string &path) const;

    GameSession &session;
    std::ostream &log;
    Folders paths;
    ArcadeScores arcadeScores{session.arcadeHighScores, paths.config};  // beside each set's classic table
    std::vector<LevelSetEntry> sets;
    std::string inForceName;
    std::string inForcePath;
    std::uint64_t inForceHash = 0;
    std::string inForceKey;  // the part after levels.scores. in zorvex.cfg
    bool inForceShipped = true;
    std::string inForcePrefix;  // the difficulty's in front of the tables' keys
    std::string inForceClassicKey;
    std::string inForceArcadeKey;
    bool endless = false;
    // The classic table in force is the one zorvex.dat keeps.
    bool scoresInSettingsFile = true;
    std::vector<int> shippedScores;
    std::vector<int> shippedScoresWhenRead;
    std::vector<int> scoresWhenTaken;  // the set in force's table as the file gave it
    std::string lastProblem;
};

// Reads the file that FILE names as a level set before any window opens.
// Returns an empty string when it holds a playable level, else the one line
// for stderr that names the file (escaped) and the line where reading stopped,
// or says that it is no regular file.
std::string checkLevelFile(const std::string &path);

// The same for --edit FILE, which may be missing: then it is created now, with
// one empty level, and a folder where it cannot be is said before any window.
std::string checkEditFile(const std::string &path);
