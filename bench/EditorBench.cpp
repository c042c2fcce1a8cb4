// The level editor's two figures:
//  - saving a 1,000-brick set: the writer's text and the atomic replace of the
//    file (written, synced, renamed), target under 50 ms;
//  - one editor frame with 1,000 bricks (input, the level handed to the
//    renderer, the 3D frame, the ghost, the depth outline and the help text,
//    presented) against one play frame of the same level (the session's
//    update, the 3D frame with the head-up display, presented): the editor
//    frame must be no slower.
// Each figure is the median of several runs. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1200x24" ./bench/editor_bench [--runs N] [--frames F]

#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "BenchGame.h"
#include "app/GameApp.h"
#include "editor/model/LevelWriter.h"
#include "store/SettingsFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// A 10 x 10 x 10 lattice of small bricks filling the box, every colour.
Level thousandBrickLevel() {
    Level level;
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < 10; ++j) {
            for (int i = 0; i < 10; ++i) {
                const Vector3 position(-13.5f + 3.0f * i, -10.8f + 2.4f * j, 5.0f + 2.9f * k);
                level.bricks.emplace_back(position, splat(1.0f), (i + j + k) % BrickColourCount, 1 + k % 7);
            }
        }
    }
    return level;
}

void benchmarkSave(int runs) {
    // Ten levels of a hundred bricks: the same thousand, split as a set is.
    const Level lattice = thousandBrickLevel();
    std::vector<Level> levels(10);
    for (size_t b = 0; b < lattice.bricks.size(); ++b) {
        levels[b / 100].bricks.push_back(lattice.bricks[b]);
    }
    std::vector<double> times;
    size_t bytes = 0;
    for (int r = 0; r < runs; ++r) {
        const Clock::time_point start = Clock::now();
        const std::string text = levelFileText(levels);
        if (!replaceFileContents("bench-set.b3d", text)) {
            std::printf("save failed\n");
            return;
        }
        times.push_back(millisecondsSince(start));
        bytes = text.size();
    }
    std::ostringstream log;
    LevelSet readBack;
    const bool reads = loadLevelFile("bench-set.b3d", log, readBack) == 0 && readBack.count() == 11;
    std::printf("save of a 1000-brick set (10 levels, %zu bytes), writer + atomic replace with fsync:\n",
                bytes);
    std::printf("  median %.2f ms, min %.2f ms, max %.2f ms over %d runs (target < 50 ms)%s\n\n",
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), runs,
                reads ? "" : "  -- the loader did NOT read it back");
}

double timeFrames(int frames, void (*frame)(GameApp &), GameApp &app) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        frame(app);
        app.displayWindow->flip(-1);
        // Both kinds of frame counted to the last pixel, not to the last queued command.
        app.openGLState->set_active();
        glFinish();
        CL_System::keep_alive(0);
    }
    return millisecondsSince(start) / frames;
}

void playFrame(GameApp &app) {
    app.frame.run(GameFrame::Update | GameFrame::Scene);
}

void editorFrame(GameApp &app) {
    app.editing.runFrame();
}

void preparePlay(GameApp &app, const Level &level) {
    app.session.levels.levels.resize(1);
    app.session.levels.levels.push_back(level);
    app.menus.state.visible = false;
    app.session.enterPhase(PhaseNewGame);
    app.frame.run(GameFrame::Update);  // the countdown, with the ball held on the paddle
}

int run(int runs, int frames) {
    GameApp *started = startBenchGame();
    if (!started) {
        return 1;
    }
    GameApp &app = *started;
    benchmarkSave(std::max(runs, 20));

    const Level level = thousandBrickLevel();
    std::printf(
        "one frame with 1000 bricks at 800x600, presented, ms per frame (median of %d runs of %d frames)\n",
        runs, frames);
    std::printf("%-6s %12s %12s %10s\n", "path", "play frame", "editor frame", "editor/play");
    for (const int path : {1, 3, 7}) {
        app.renderPath = path;
        std::vector<double> play, edit;
        // Alternate which kind goes first, so that neither always meets a cold cache or a busy neighbour.
        for (int r = 0; r < runs; ++r) {
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == (r % 2 == 0)) {
                    preparePlay(app, level);
                    timeFrames(2, playFrame, app);  // warm up
                    play.push_back(timeFrames(frames, playFrame, app));
                } else {
                    app.session.enterPhase(PhaseAttract);
                    app.editing.editor.open(app.displayWindow.get(), {level}, "bench-edit.b3d", false);
                    timeFrames(2, editorFrame, app);
                    edit.push_back(timeFrames(frames, editorFrame, app));
                    app.editing.editor.close();
                }
            }
        }
        const double p = median(play);
        const double e = median(edit);
        std::printf("%-6d %12.2f %12.2f %10.2f%s\n", path, p, e, e / p, e <= p * 1.05 ? "" : "  -- slower");
        std::fflush(stdout);
    }
    app.shutDown();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    int runs = 5;
    int frames = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    const fs::path work = enterFreshWorkDir(ZORVEX_RUN_DIR, "zorvex-editor-bench-");
    if (work.empty()) {
        return 1;
    }
    const int result = run(runs, frames);
    fs::remove_all(work);
    return result;
}
