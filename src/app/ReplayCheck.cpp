#include "app/ReplayCheck.h"

#include <memory>
#include <ostream>
#include <sstream>

#include "game/BoundedRead.h"
#include "game/GameSession.h"
#include "game/ShownText.h"
#include "game/Translate.h"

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
        // TRANSLATORS: %1$s is the level set's file, "levels/default.b3d".
        loaded.problem = ReplayProblem{N_("its level set %1$s holds no playable level"), header.levelSetPath};
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

std::string problemText(const ReplayProblem &problem) {
    return trf(tr(problem.message), problem.detail.c_str());
}

int verifyReplay(const std::string &path, std::ostream &out, std::ostream &err) {
    const std::string shownPath = escapeControl(path);
    LoadedReplay loaded = loadReplay(path);
    if (!loaded.ok) {
        err << "zorvex: " << shownPath << ": " << escapeControl(problemText(loaded.problem)) << std::endl;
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
        err << "zorvex: " << shownPath << ": " << tr(player.problem()) << std::endl;
        return 2;
    }
    const int score = session->scoreBoard.score;
    const int level = session->levelCounter + 1;
    const std::uint32_t ticks = session->ticksPlayed;
    const bool agree = status == ReplayPlayer::Progress::Ended && score == header.finalScore &&
                       level == header.finalLevel && ticks == header.ticks;
    const unsigned recordedTicks = header.ticks;
    const unsigned replayedTicks = ticks;
    out << shownPath << ": ";
    if (agree) {
        // TRANSLATORS: zorvex --verify's answer, after "FILE: ". A tick is one step of the game's
        // rules (1/240 s); the first three numbers are the replay's record, the last three what
        // playing it again gave.
        out << trf(tr("recorded score %1$d, level %2$d, tick %3$u; "
                      "replayed score %4$d, level %5$d, tick %6$u: they agree"),
                   header.finalScore, header.finalLevel, recordedTicks, score, level, replayedTicks)
            << std::endl;
        return 0;
    }
    if (status == ReplayPlayer::Progress::Diverged) {
        // TRANSLATORS: as "... they agree", but the two games have gone apart; %7$u is the tick
        // by which they differ.
        out << trf(tr("recorded score %1$d, level %2$d, tick %3$u; "
                      "replayed score %4$d, level %5$d, tick %6$u: they part by tick %7$u"),
                   header.finalScore, header.finalLevel, recordedTicks, score, level, replayedTicks,
                   static_cast<unsigned>(player.divergedAtTicks))
            << std::endl;
    } else {
        // TRANSLATORS: as "... they agree", but the replayed game ends otherwise than recorded.
        out << trf(tr("recorded score %1$d, level %2$d, tick %3$u; "
                      "replayed score %4$d, level %5$d, tick %6$u: they part at the end"),
                   header.finalScore, header.finalLevel, recordedTicks, score, level, replayedTicks)
            << std::endl;
    }
    return 1;
}
