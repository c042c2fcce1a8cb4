// Makes the recorded games the tests verify: a small player that follows the
// lowest ball with the paddle, a little off its centre so the ball spreads
// over the bricks, by the mouse and by the keys in turn, at a steady 60
// frames a second, through the same recorder the game uses. Everything it does follows from its arguments:
// run it again and the files come out byte for byte the same.
//
//   make_replays LEVELFILE SETNAME RULES SEED LEVELS OUT [DIFFICULTY]
//
// RULES is classic or arcade, DIFFICULTY easy, normal (when not given) or
// hard; SETNAME endless plays the generator's levels from SEED (LEVELFILE then
// gives only the attract level). The game ends (as the menu's End Game would)
// once LEVELS levels are done, or when the last life is lost.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/BoundedRead.h"
#include "game/Field.h"
#include "game/GameSession.h"
#include "game/Replay.h"
#include "store/ReplayFile.h"

namespace {

class StepClock : public FrameClock {
public:
    bool slowMotionKeyDown(int) const override { return false; }
    unsigned milliseconds() const override { return now; }
    unsigned now = 0;
};

// The ball the paddle should meet next: the nearest one coming towards it.
const Ball *ballToMeet(const GameSession &session) {
    const Ball *best = nullptr;
    for (const Ball &ball : session.balls) {
        if (!ball.held && ball.velocity.z < 0.0f && (!best || ball.position.z < best->position.z)) {
            best = &ball;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 7 && argc != 8) {
        std::cerr << "usage: make_replays LEVELFILE SETNAME|endless classic|arcade SEED LEVELS OUT "
                     "[easy|normal|hard]\n";
        return 2;
    }
    const std::string levelPath = argv[1];
    std::string bytes;
    if (readFileBounded(levelPath, kMaxLevelFileBytes, bytes) != ReadStatus::Ok) {
        std::cerr << levelPath << ": cannot read\n";
        return 2;
    }
    GameSession session;
    std::istringstream in(bytes);
    std::ostringstream quiet;
    if (readLevels(in, quiet, session.levels) != 0) {
        std::cerr << levelPath << ": no level\n";
        return 2;
    }
    session.rules = std::string(argv[3]) == "arcade" ? Rules::Arcade : Rules::Classic;
    session.gameSeed = std::strtoull(argv[4], nullptr, 10);
    session.endless = std::string(argv[2]) == "endless";
    if (argc == 8 && !parseDifficultyWord(argv[7], session.difficulty)) {
        std::cerr << argv[7] << ": no such difficulty\n";
        return 2;
    }
    const int levelsWanted = std::atoi(argv[5]);

    StepClock clock;
    FrameTimer timer(clock);
    timer.tick();
    session.frameTimer = &timer;
    ReplayRecorder recorder;

    session.enterPhase(PhaseNewGame);
    unsigned frame = 0;
    float aimX = 0.0f;
    float aimY = 0.0f;
    const Ball *followed = nullptr;
    while (!recorder.hasFinishedGame() && frame < 60u * 60u * 30u) {
        // The menus' part of a frame: the paddle, a launch, End Game.
        if (session.phase == PhasePlay) {
            const Ball *ball = ballToMeet(session);
            if (ball != followed && ball) {
                // A new approach: aim somewhere else on the paddle, by a fixed walk.
                aimX = 0.8f * static_cast<float>(static_cast<int>(frame * 7u % 9u) - 4) / 4.0f;
                aimY = 0.8f * static_cast<float>(static_cast<int>(frame * 5u % 7u) - 3) / 3.0f;
            }
            followed = ball;
            if (ball) {
                const float x = ball->position.x - aimX * session.paddle.halfSize.x;
                const float y = ball->position.y - aimY * session.paddle.halfSize.y;
                const float fromX = session.paddle.position.x;
                const float fromY = session.paddle.position.y;
                // No faster than a hand: half a unit a frame.
                const float toX = fromX + std::max(-0.5f, std::min(0.5f, x - fromX));
                const float toY = fromY + std::max(-0.5f, std::min(0.5f, y - fromY));
                if ((frame / 3000u) % 2u == 0u) {
                    // The mouse, in an 800 x 600 window: the pointer brought over the place.
                    Paddle target = session.paddle;
                    target.position.set(toX, toY, 0.0f);
                    int pointerX = 0;
                    int pointerY = 0;
                    target.pointerOver(800, 600, pointerX, pointerY);
                    session.paddle.followMouse(pointerX, pointerY, 800, 600);
                } else {
                    session.paddle.moveBy(toX - fromX, toY - fromY);  // the keys
                }
            }
            if (frame % 30u == 0u) {
                session.launchHeldBalls();
            }
        }
        if (session.levelCounter >= levelsWanted && session.gameInProgress()) {
            session.enterPhase(PhaseGameOver);
        }
        recorder.beforeUpdate(session, false);
        clock.now += frame % 3u == 0u ? 16u : 17u;
        session.update(false);
        session.ageMessages(timer.step);
        recorder.afterUpdate(session);
        ++frame;
    }
    recorder.endNow(session);
    ReplayHeader header = recorder.finishedHeader();
    header.gameVersion = "test";
    if (!session.endless) {
        header.levelSetName = argv[2];
        header.levelSetPath = "levels/" + std::string(argv[2]) + ".b3d";
        header.levelSetHash = hashBytes(bytes);
    }
    header.date = "2026-12-18 00:00:00";
    header.playerName = "Test Player";
    std::string reason;
    if (!writeReplayFile(argv[6], header, recorder.finishedStream(), &reason)) {
        std::cerr << argv[6] << ": " << reason << "\n";
        return 1;
    }
    std::cout << argv[6] << ": score " << header.finalScore << ", level " << header.finalLevel << ", "
              << header.ticks << " ticks, " << header.frames << " frames, "
              << recorder.finishedStream().size() << " bytes of frames\n";
    return 0;
}
