// One frame of play: the session's update in the play phase plus the message
// aging the head-up display runs, with 100 bricks and 10 flying balls.
// Prints the time per frame and the heap allocations per frame, which must
// stay at 0 in steady play.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "BusyPlay.h"
#include "game/FrameClock.h"
#include "game/FrameTimer.h"
#include "game/GameSession.h"
#include "game/Replay.h"

namespace {

void BM_PlayFrame(benchmark::State &state) {
    // Play runs in fixed ticks, so a frame's cost follows the frame rate.
    const int framesPerSecond = static_cast<int>(state.range(0));
    // Frames between restarts from the saved state: one second of play, too
    // short for any ball to reach the lost line from where the balls start.
    const int framesPerRound = framesPerSecond;
    SteadyClock clock(framesPerSecond);
    FrameTimer timer(clock);
    GameSession start;
    start.frameTimer = &timer;
    startPlay(start);

    GameSession session = start;
    long allocations = 0;
    long points = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame == framesPerRound) {
            state.PauseTiming();
            if (session.phase != PhasePlay || session.balls.size() < 10) {
                state.SkipWithError("the round did not stay in play with ten balls");
                break;
            }
            points += session.scoreBoard.score - start.scoreBoard.score;
            session = start;
            frame = 0;
            state.ResumeTiming();
        }
        const long before = allocationsSoFar();
        session.update(false);
        session.ageMessages(timer.step);
        allocations += allocationsSoFar() - before;
        ++frame;
    }
    points += session.scoreBoard.score - start.scoreBoard.score;

    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Counted brick hits give 10 points each: shows that the balls do meet bricks.
    state.counters["points/frame"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
    state.counters["balls"] = static_cast<double>(session.balls.size());
    state.counters["bricks"] = static_cast<double>(session.currentLevel.bricks.size());
}
BENCHMARK(BM_PlayFrame)
    ->ArgName("fps")
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Arg(144)
    ->Arg(1000)
    ->Unit(benchmark::kNanosecond);

// The same frame with the paddle moving every frame, without and with the
// game's recorder around the update: what recording costs a frame, and that
// it allocates nothing.
void BM_PlayFrameRecorded(benchmark::State &state) {
    const int framesPerSecond = static_cast<int>(state.range(0));
    const bool recording = state.range(1) != 0;
    SteadyClock clock(framesPerSecond);
    FrameTimer timer(clock);
    GameSession start;
    start.frameTimer = &timer;
    ReplayRecorder recorder;
    if (recording) {
        // The recorder starts with a new game; the busy level goes in after it.
        start.enterPhase(PhaseNewGame);
        recorder.beforeUpdate(start, false);
    }
    startPlay(start);
    if (recording) {
        recorder.afterUpdate(start);
    }

    GameSession session = start;
    long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame == framesPerSecond) {
            state.PauseTiming();
            session = start;
            frame = 0;
            state.ResumeTiming();
        }
        // A hand on the mouse: the paddle goes to and fro.
        session.paddle.moveBy((frame / 8) % 2 == 0 ? 0.05f : -0.05f, 0.01f);
        if (frame % 97 == 0) {
            session.launchHeldBalls();
        }
        const long before = allocationsSoFar();
        if (recording) {
            recorder.beforeUpdate(session, false);
        }
        session.update(false);
        session.ageMessages(timer.step);
        if (recording) {
            recorder.afterUpdate(session);
        }
        allocations += allocationsSoFar() - before;
        ++frame;
    }
    if (recording && !recorder.recording()) {
        state.SkipWithError("the recorder stopped");
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayFrameRecorded)
    ->ArgNames({"fps", "recording"})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
