#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Replay.h"
#include "store/ReplayShelf.h"

class GameSession;
class LevelSets;

// Records every game the player plays and keeps it: replays/last.zrp for the
// last one, and a copy beside each score it brought into a table. Called
// around the rules' update of every frame; the recording itself allocates
// nothing while a game runs.
class ReplayKeeper {
public:
    // `folder`: replays/, beside zorvex.cfg.
    ReplayKeeper(GameSession &session, const LevelSets &levelSets, std::string folder);

    void beforeUpdate(bool paused) { recorder.beforeUpdate(session, paused); }
    void afterUpdate();
    // Quit, a signal, a lost display: the game running ends here.
    void endNow();

    // The name the player gave the score the last game kept, into its replay
    // (and last.zrp's, the same game): the name is asked only after the game
    // was written. Once; a later game's keep forgets the entry.
    void nameLastKept(const std::string &name);

    // The replays of the table in force, one per entry of session.keptScores() ("" for none).
    std::vector<std::string> entryFiles() const;
    // Why the last game could not be written (the file system's words); empty when it was kept.
    const std::string &problem() const { return lastProblem; }
    // Why the name given could not be written into its score's replay; empty when it was.
    const std::string &nameProblem() const { return namingProblem; }
    // UTC now as "YYYY-MM-DD HH:MM:SS"; tests set their own.
    std::function<std::string()> clock;
    const ReplayShelf &shelf() const { return replayShelf; }

private:
    void keep();

    GameSession &session;
    const LevelSets &levelSets;
    ReplayShelf replayShelf;
    ReplayRecorder recorder;
    std::string lastProblem;
    std::string namingProblem;
    int kept = 0;              // this run's kept scores, for their stamps
    std::string unnamedEntry;  // the last game's kept score's replay, until its name comes
};
