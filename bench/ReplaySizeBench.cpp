// How many bytes a minute of play takes in a replay file, at frame rates from
// 60 to 1000 a second and with a mouse that reports 125 or 1000 times a
// second: the busy game (ten balls in the lattice) recorded by the real
// recorder while a hand steers the pointer all the time, a sweep across the
// box with a tremor of a pixel or two, and launches now and then. Prints the
// frames' own bytes and what the file stores of them (deflated), per minute.
//   bench/replay_size_bench [--seconds S]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BusyPlay.h"
#include "game/Replay.h"
#include "store/ReplayFile.h"

namespace {

// A hand on a mouse: where the pointer is at time t, in an 800x600 window.
struct Hand {
    unsigned noise = 12345u;
    int jitter(int span) {
        noise = noise * 1664525u + 1013904223u;
        return static_cast<int>((noise >> 16) % static_cast<unsigned>(2 * span + 1)) - span;
    }
    void at(double t, int &x, int &y) {
        x = 400 + static_cast<int>(300.0 * std::sin(t * 1.3) + 20.0 * std::sin(t * 7.1)) + jitter(2);
        y = 300 + static_cast<int>(60.0 * std::sin(t * 0.7)) + jitter(1);
    }
};

struct Size {
    std::size_t frames = 0;
    std::size_t stored = 0;
    double seconds = 0.0;  // of the game's time recorded
};

Size recordMinute(int framesPerSecond, int mouseReportsPerSecond, int seconds) {
    SteadyClock clock(framesPerSecond);
    FrameTimer timer(clock);
    GameSession session;
    session.frameTimer = &timer;
    ReplayRecorder recorder;
    session.enterPhase(PhaseNewGame);
    recorder.beforeUpdate(session, false);
    startPlay(session);
    recorder.afterUpdate(session);
    // The hand follows no ball: lives enough that the minute is all play.
    session.scoreBoard.lives = 1000;

    Hand hand;
    double nextReport = 0.0;
    const long frameCount = static_cast<long>(framesPerSecond) * seconds;
    long frame = 0;
    for (; frame < frameCount; ++frame) {
        const double t = static_cast<double>(frame) / framesPerSecond;
        if (t >= nextReport) {
            nextReport += 1.0 / mouseReportsPerSecond;
            int x = 0, y = 0;
            hand.at(t, x, y);
            session.paddle.followMouse(x, y, 800, 600);
        }
        if (frame % (framesPerSecond * 3) == 0) {
            session.launchHeldBalls();
        }
        recorder.beforeUpdate(session, false);
        session.update(false);
        session.ageMessages(timer.step);
        recorder.afterUpdate(session);
        if (!session.gameInProgress()) {
            break;
        }
    }
    recorder.endNow(session);
    Size size;
    size.seconds = static_cast<double>(frame) / framesPerSecond;
    size.frames = recorder.finishedStream().size();
    const std::string file = formatReplay(recorder.finishedHeader(), recorder.finishedStream());
    size.stored = file.size() - (file.find("\n\n") + 2);
    return size;
}

}  // namespace

int main(int argc, char **argv) {
    int seconds = 60;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    std::printf("%-6s %-13s %-18s %-18s %s\n", "fps", "mouse reports", "frames KB/minute", "stored KB/minute",
                "seconds");
    for (const int fps : {60, 144, 240, 500, 1000}) {
        for (const int mouse : {125, 1000}) {
            const Size size = recordMinute(fps, mouse, seconds);
            const double perMinute = 60.0 / size.seconds / 1000.0;
            std::printf("%-6d %-13d %-18.1f %-18.1f %.0f\n", fps, mouse, size.frames * perMinute,
                        size.stored * perMinute, size.seconds);
        }
    }
    return 0;
}
