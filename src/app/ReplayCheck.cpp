#include "app/ReplayCheck.h"

#include <memory>
#include <ostream>
#include <sstream>

#include "game/BoundedRead.h"
#include "game/GameSession.h"
#include "game/ShownText.h"

namespace {

// Where reading a level set is said; a verification shows none of it.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
};

}  // namespace

LoadedReplay loadReplay(const std::string &path) {
    LoadedReplay loaded;
    loaded.read = readReplayFile(path);
    if (loaded.read.result != ReplayRead::Result::Ok) {
        loaded.problem = loaded.read.problem;
        return loaded;
    }
    const ReplayHeader &header = loaded.read.header;
    if (header.levelSource == kLevelsEndless) {
        loaded.levels.levels.push_back(makeAttractLevel());  // the rest comes from the seed
        loaded.ok = true;
        return loaded;
    }
    std::string setBytes;
    const ReadStatus status = readFileBounded(header.levelSetPath, kMaxLevelFileBytes, setBytes);
    loaded.problem = checkReplayLevelSet(header, setBytes, status == ReadStatus::Ok);
    if (!loaded.problem.empty()) {
        return loaded;
    }
    std::istringstream in(setBytes);
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    if (readLevels(in, quiet, loaded.levels) != 0) {
        loaded.problem = "its level set " + header.levelSetPath + " holds no playable level";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

int verifyReplay(const std::string &path, std::ostream &out, std::ostream &err) {
    const std::string shownPath = escapeControl(path);
    LoadedReplay loaded = loadReplay(path);
    if (!loaded.ok) {
        err << "zorvex: " << shownPath << ": " << escapeControl(loaded.problem) << std::endl;
        return 2;
    }
    const ReplayHeader &header = loaded.read.header;
    // On the heap: the session is large, and the rules allocate as in a game.
    auto session = std::make_unique<GameSession>();
    session->levels = std::move(loaded.levels);
    session->rules = header.rules;
    session->difficulty = header.difficulty;
    session->endless = header.levelSource == kLevelsEndless;
    session->gameSeed = header.seed;
    ReplayPlayer player(*session, loaded.read.stream.data(), loaded.read.stream.size(),
                        loaded.read.header.frames);
    player.begin();
    ReplayPlayer::Progress status = ReplayPlayer::Progress::Running;
    while ((status = player.step()) == ReplayPlayer::Progress::Running) {
    }
    if (status == ReplayPlayer::Progress::Bad) {
        err << "zorvex: " << shownPath << ": a corrupt replay (its frames " << player.problem() << ")"
            << std::endl;
        return 2;
    }
    const int score = session->scoreBoard.score;
    const int level = session->levelCounter + 1;
    const std::uint32_t ticks = session->ticksPlayed;
    const bool agree = status == ReplayPlayer::Progress::Ended && score == header.finalScore &&
                       level == header.finalLevel && ticks == header.ticks;
    out << shownPath << ": recorded score " << header.finalScore << ", level " << header.finalLevel
        << ", tick " << header.ticks << "; replayed score " << score << ", level " << level << ", tick "
        << ticks;
    if (agree) {
        out << ": they agree" << std::endl;
        return 0;
    }
    if (status == ReplayPlayer::Progress::Diverged) {
        out << ": they part by tick " << player.divergedAtTicks << std::endl;
    } else {
        out << ": they part at the end" << std::endl;
    }
    return 1;
}
