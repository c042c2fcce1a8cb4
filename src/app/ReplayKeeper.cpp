/*
 * Turns each finished recording into replay files. Both the per-frame update and an early end pass
 * the session to the recorder, then call keep() once a game is finished. keep() completes the
 * header, writes the last-game file and, if the score entered a table, a second copy on the shelf.
 * That copy's path stays in unnamedEntry until a name arrives or another game is kept.
 */
#include "app/ReplayKeeper.h"

#include <unistd.h>

#include <ctime>

#include "app/LevelSets.h"
#include "app/Version.h"
#include "game/GameSession.h"
#include "store/ReplayFile.h"

namespace {

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// The date with its separators taken out, then this process and a count:
// unique among copies of the game and within a run, and sorting by time.
std::string stampOf(const std::string &date, int count) {
    // The 19 characters utcNow() gives lose five separators, leaving 14 digits of fixed width, so
    // plain text order is time order.
    std::string stamp;
    for (const char c : date) {
        if (c >= '0' && c <= '9') {
            stamp += c;
        }
    }
    return stamp + "-" + std::to_string(getpid()) + "-" + std::to_string(count);
}

}  // namespace

ReplayKeeper::ReplayKeeper(GameSession &session_, const LevelSets &levelSets_, std::string folder)
    : clock(utcNow), session(session_), levelSets(levelSets_), replayShelf(std::move(folder)) {}

void ReplayKeeper::afterUpdate() {
    recorder.afterUpdate(session);
    if (recorder.hasFinishedGame()) {
        keep();
    }
}

void ReplayKeeper::endNow() {
    recorder.endNow(session);
    if (recorder.hasFinishedGame()) {
        keep();
    }
}

void ReplayKeeper::keep() {
    ReplayHeader header = recorder.finishedHeader();
    header.gameVersion = kGameVersion;
    if (header.levelSource == kLevelsFromSet) {
        header.levelSetName = levelSets.nameInForce();
        header.levelSetPath = levelSets.pathInForce();
        header.levelSetHash = levelSets.hashInForce();
    }
    header.date = clock();
    const std::vector<std::uint8_t> &stream = recorder.finishedStream();
    recorder.takeFinished();
    lastProblem.clear();
    // Forgotten before anything is written, so a name given after a game without a table score
    // cannot land in an older game's replay.
    unnamedEntry.clear();
    std::string reason;
    if (!writeReplayFile(replayShelf.lastPath(), header, stream, &reason)) {
        lastProblem = reason;
    }
    // session.newHighScore: the game over of this very frame put the score in the table.
    if (session.newHighScore && session.scoresKept) {
        const std::string key = levelSets.tableKey();
        // The count rises before the write, so a failed write still uses up its number.
        const std::string path = replayShelf.entryPath(key, header.finalScore, stampOf(header.date, ++kept));
        if (writeReplayFile(path, header, stream, &reason)) {
            unnamedEntry = path;
        } else {
            lastProblem = reason;
        }
        replayShelf.prune(key, session.keptScores());
    }
}

void ReplayKeeper::nameLastKept(const std::string &name) {
    if (unnamedEntry.empty()) {
        return;
    }
    std::string reason;
    if (!replayShelf.nameEntry(unnamedEntry, name, &reason)) {
        namingProblem = reason;
    }
    // Cleared even when naming failed: the name gets one try, and further calls return at once.
    unnamedEntry.clear();
}

std::vector<std::string> ReplayKeeper::entryFiles() const {
    return replayShelf.entryFiles(levelSets.tableKey(), session.keptScores());
}
