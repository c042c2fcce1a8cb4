// Any bytes as a replay file: the reader either refuses them with a reason or
// gives a header and a stream; the stream reads to its end or to a refusal,
// never past the frame cap; and playing it into a session neither crashes nor
// runs on past it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/GameSession.h"
#include "game/Replay.h"
#include "store/ReplayFile.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

LevelSet smallSet() {
    LevelSet set;
    set.levels.push_back(makeAttractLevel());
    Level level;
    level.bricks.push_back(Brick(Vector3(0.0f, 0.0f, 20.0f), splat(1.0f), Red, 1));
    level.bricks.push_back(Brick(Vector3(4.0f, 2.0f, 24.0f), splat(1.0f), Steel, 0));
    set.levels.push_back(level);
    return set;
}

// The frames of a stream played into a fresh session, as a verification does.
void play(Rules rules, std::uint64_t seed, const std::uint8_t *stream, std::size_t size,
          std::uint32_t limit) {
    static const LevelSet levels = smallSet();
    GameSession session;
    session.levels = levels;
    session.rules = rules;
    session.gameSeed = seed;
    ReplayPlayer player(session, stream, size, limit);
    player.begin();
    // Every byte is at most 64 frames: the play ends within that.
    const std::size_t most = size * 64 + 1;
    std::size_t frames = 0;
    while (player.step() == ReplayPlayer::Progress::Running) {
        check(++frames <= most && frames <= limit);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The bytes as a frame stream too: the file's checksum would keep nearly
    // every mutation away from the frames' reader.
    if (size > 0) {
        play(data[0] & 1 ? Rules::Arcade : Rules::Classic, data[0], data + 1, size - 1, 100000);
    }
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const ReplayRead read = parseReplay(bytes);
    if (read.result != ReplayRead::Result::Ok) {
        check(!read.problem.empty());
        return 0;
    }
    check(read.stream.size() <= kMaxReplayStreamBytes);
    // What is written again reads back the same.
    const ReplayRead again = parseReplay(formatReplay(read.header, read.stream));
    check(again.result == ReplayRead::Result::Ok && again.stream == read.stream);
    check(again.header.seed == read.header.seed && again.header.playerName == read.header.playerName);

    play(read.header.rules, read.header.seed, read.stream.data(), read.stream.size(), read.header.frames);
    return 0;
}
