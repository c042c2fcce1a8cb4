// Frames per second of the real game's drawing: the scene pass of every render
// path the game draws (0, 1, 2, 3, 6 and 7; the shader paths where the driver
// runs the light shader), the balls with their aim lines, the paddle and the
// head-up display, presented with the buffer flip, at 800 x 600 and 1600 x
// 1200 and at object detail 1 and 5. The stage is a 60-brick level (some
// bricks damaged) with three balls (or --balls N) flying through it; nothing
// breaks, so every frame draws the same amount. The paths take turns run by
// run, so a machine that gets busier slows them all alike; each figure is the
// median of the runs. A second table sets each shader path beside its
// fixed-function twin and the plain frame (path 1). With --balls N,M every
// path also runs with M balls in the same turns, and a third table gives how
// much each path's frame grows from N balls to M.
//
// It also counts heap allocations per frame: the 3D part must make none; the
// 2D part is the SDK's font and surface drawing.
//
// Then the same stage with the box's effects at their busiest (a break every
// 0.1 s, three balls with trails) beside it with effects off, at 800 x 600:
// frame time per path and the ratio, and the effects' heap allocations.
//
// Run under Xvfb with a screen that holds the largest window:
//   xvfb-run -a -s "-screen 0 1600x1200x24" ./bench/frame_rate_bench [--runs N] [--seconds S]
//       [--window 800x600|1600x1200] [--detail 0..5] [--path P[,P...]] [--balls N[,M]]
//       [--effects-only 1] [--effects 0] [--scale 100,75,50]
// --path takes one path or several (0, 1, 2, 3, 6, 7), e.g. --path 1,6 to set a
// path beside the plain frame; --effects 0 leaves the effects table out.
// --scale runs every path at each render scale in the same turns, and the rows
// gain a column for it after the path (the other tables use the first scale).
// The texture archive and levels are copied from the build's run directory.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "app/GameApp.h"
#include "game/BoxEffects.h"
#include "render/EffectsDrawing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    int runs = 5;
    double seconds = 1.0;
    // 0: all; otherwise only this value (for profiling one configuration)
    int onlyResolution = 0;
    int onlyDetail = -1;
    unsigned onlyPaths = 0;  // bit p for path p; 0: all
    int balls = 3;
    int moreBalls = 0;  // 0: none
    bool effectsOnly = false;
    bool effects = true;
    std::vector<int> scales;  // empty: the full scale, and no column for it

    bool wantsPath(int path) const { return onlyPaths == 0 || (onlyPaths & (1u << path)) != 0; }
};

// 6 columns x 5 rows x 2 layers, every colour, a third of them cracked.
Level sixtyBrickLevel() {
    Level level;
    int n = 0;
    for (int layer = 0; layer < 2; ++layer) {
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 6; ++column, ++n) {
                const Vector3 position(-12.5f + 5.0f * column, -8.0f + 4.0f * row, 14.0f + 8.0f * layer);
                Brick brick(position, Vector3(1.5f, 1.0f, 1.0f), n % BrickColourCount, 1);
                brick.health = Brick::kFullHealth - (n % 3 == 0 ? n % 8 : 0);
                brick.advance(0.0f);
                level.bricks.push_back(brick);
            }
        }
    }
    return level;
}

int ballCount = 3;

// The balls on fixed paths through the field, moved by the frame number so
// that every configuration draws the same frames.
void placeBalls(GameSession &session, int frame) {
    const float t = static_cast<float>(frame) * 0.02f;
    session.balls.resize(static_cast<size_t>(ballCount));
    for (int i = 0; i < ballCount; ++i) {
        const float a = t + 6.2831853f / static_cast<float>(ballCount) * static_cast<float>(i);
        Ball &ball = session.balls[static_cast<size_t>(i)];
        ball.position =
            Vector3(12.0f * std::sin(a), 9.0f * std::cos(a * 1.3f), 16.0f + 14.0f * std::sin(a * 0.7f));
        ball.velocity = Vector3(12.0f * std::cos(a), -11.7f * std::sin(a * 1.3f), 9.8f * std::cos(a * 0.7f));
        ball.held = false;
    }
    session.paddle.position = Vector3(6.0f * std::sin(t * 0.5f), 4.0f * std::cos(t * 0.5f), 0.0f);
}

// The effects' frame at their busiest: a brick breaks every 0.1 s (every sixth
// frame at 60 a second), its contact flashing, and a steel spark every third
// break; null draws the same stage without effects.
BoxEffects *busyEffects = nullptr;

void stirEffects(GameApp &app, int frame) {
    constexpr float kStep = 1.0f / 60.0f;
    BoxEffects &effects = *busyEffects;
    const std::vector<Brick> &bricks = app.session.currentLevel.bricks;
    GameEventQueue events;
    if (frame % 6 == 0 && !bricks.empty()) {
        const Brick &brick = bricks[static_cast<size_t>(frame / 6) % bricks.size()];
        events.push(GameEventKind::BrickBroken, brick.position);
        if (frame % 18 == 0) {
            events.push(GameEventKind::SteelHit, brick.position - Vector3(0.0f, 0.0f, brick.size.z + 0.2f));
        }
    }
    effects.hear(events, app.session.balls, bricks, false);
    effects.advance(kStep, kStep, app.session.balls);
}

int scenePercent = 100;

// The frame loop's drawing and presenting, without the game update.
void presentFrame(GameApp &app, int frame) {
    placeBalls(app.session, frame);
    app.openGLState->set_active();
    FrameView view = frameViewOf(app.session, false);
    if (busyEffects) {
        stirEffects(app, frame);
        dressFrameView(view, *busyEffects, app.session.phase, app.session.phaseTime, true);
    }
    app.renderer.scenePercent = scenePercent;
    app.renderer.drawFrame(view, app.displayWindow->get_width(), app.displayWindow->get_height());
    app.displayWindow->flip(-1);
    CL_System::keep_alive(0);
}

void switchScreenMode(GameApp &app, int resolution) {
    app.settings.screenResolution = resolution;
    app.setScreenMode();
}

// Processor time of the whole process, the rasteriser's threads included.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

struct RunFigures {
    double framesPerSecond;
    double cpuMillisecondsPerFrame;
};

// The frame rate swings with whatever else a shared machine runs; the
// processor time a frame costs swings much less, so both are printed.
RunFigures measureRun(GameApp &app, int &frame, double seconds) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = processCpuSeconds();
    int frames = 0;
    double elapsed = 0.0;
    while (frames < 3 || elapsed < seconds) {
        presentFrame(app, frame++);
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return {frames / elapsed, 1000.0 * (processCpuSeconds() - cpuStart) / frames};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Heap allocations of one frame's drawing (no flip), 3D only and with the 2D layer.
void countAllocations(GameApp &app) {
    GameSession &session = app.session;
    int frame = 0;
    presentFrame(app, frame++);

    const int savedPhase = session.phase;
    session.phase = PhaseAttract;  // no head-up display
    const int savedPath = app.renderPath;
    constexpr int kPaths = 6;
    double threeD[kPaths] = {};
    const int paths[kPaths] = {1, 0, 3, 2, 7, 6};
    for (int p = 0; p < kPaths; ++p) {
        app.renderPath = paths[p];
        // The first frames after start-up allocate (some twenty, whatever the
        // path): what is counted is a frame once the game has settled.
        for (int i = 0; i < 20; ++i) {
            placeBalls(session, frame++);
            app.openGLState->set_active();
            app.renderer.drawFrame(frameViewOf(app.session, true), app.displayWindow->get_width(),
                                   app.displayWindow->get_height());  // no messages
        }
        const long before = allocationsSoFar();
        for (int i = 0; i < 10; ++i) {
            placeBalls(session, frame++);
            app.openGLState->set_active();
            app.renderer.drawFrame(frameViewOf(app.session, true), app.displayWindow->get_width(),
                                   app.displayWindow->get_height());  // no messages
        }
        threeD[p] = (allocationsSoFar() - before) / 10.0;
    }
    app.renderPath = savedPath;

    session.phase = savedPhase;
    app.settings.fpsCounter = true;
    session.messages = {Message{"Go!", 0.5f, 1000.0f}};
    const long before = allocationsSoFar();
    for (int i = 0; i < 10; ++i) {
        placeBalls(session, frame++);
        app.openGLState->set_active();
        app.renderer.drawFrame(frameViewOf(app.session, false), app.displayWindow->get_width(),
                               app.displayWindow->get_height());
    }
    const double withHud = (allocationsSoFar() - before) / 10.0;
    app.settings.fpsCounter = false;
    session.messages.clear();
    app.graphicContext->flush();

    std::printf("heap allocations per frame: 3D passes, balls and paddle");
    for (int p = 0; p < kPaths; ++p) {
        std::printf("%s %.1f (path %d)", p ? "," : "", threeD[p], paths[p]);
    }
    std::printf("; with head-up display, message and FPS text (the SDK's text drawing) %.1f\n\n", withHud);
}

// The busiest effects against none, path by path at 800 x 600, object detail
// 1: runs of the two alternate so that the shared machine's load falls on both.
void measureEffects(GameApp &app, const Options &options) {
    static BoxEffects effects;
    switchScreenMode(app, 2);
    app.settings.objectDetail = 1;
    app.renderer.buildMeshes(1);

    busyEffects = &effects;
    int frame = 0;
    for (int i = 0; i < 90; ++i) {
        presentFrame(app, frame++);  // fill the pools to their steady state
    }
    // The 3D frame alone: the attract phase draws no head-up display, whose
    // text is the SDK's and allocates.
    const int savedPhase = app.session.phase;
    app.session.phase = PhaseAttract;
    const long before = allocationsSoFar();
    for (int i = 0; i < 30; ++i) {
        placeBalls(app.session, frame);
        stirEffects(app, frame++);
        FrameView view = frameViewOf(app.session, true);
        dressFrameView(view, effects, app.session.phase, app.session.phaseTime, true);
        app.openGLState->set_active();
        app.renderer.drawFrame(view, app.displayWindow->get_width(), app.displayWindow->get_height());
    }
    const double perFrame = (allocationsSoFar() - before) / 30.0;
    app.session.phase = savedPhase;
    std::printf("\neffects at their busiest: a break every 0.1 s, 3 balls with trails; 800x600, detail 1\n");
    std::printf(
        "live: %zu shards, %zu sparks, %zu impacts; heap allocations per frame (effects and the 3D passes): "
        "%.1f\n\n",
        effects.shards().size(), effects.sparks().size(), effects.impacts().size(), perFrame);
    std::printf("%-6s %14s %14s %8s %14s %14s %8s\n", "path", "ms/frame off", "ms/frame on", "ratio",
                "cpu ms off", "cpu ms on", "ratio");
    for (const int path : {1, 0, 3, 2, 7, 6}) {
        const bool shaderPath = (path & 1) == 0;
        if (!options.wantsPath(path) || (shaderPath && !app.capabilities.programmableShaders)) {
            continue;
        }
        app.renderPath = path;
        std::vector<double> off, on, cpuOff, cpuOn;
        for (int r = 0; r < options.runs; ++r) {
            busyEffects = nullptr;
            RunFigures figures = measureRun(app, frame, options.seconds);
            off.push_back(1000.0 / figures.framesPerSecond);
            cpuOff.push_back(figures.cpuMillisecondsPerFrame);
            busyEffects = &effects;
            figures = measureRun(app, frame, options.seconds);
            on.push_back(1000.0 / figures.framesPerSecond);
            cpuOn.push_back(figures.cpuMillisecondsPerFrame);
        }
        std::printf("%-6d %14.2f %14.2f %7.2fx %14.2f %14.2f %7.2fx\n", path, median(off), median(on),
                    median(on) / median(off), median(cpuOff), median(cpuOn), median(cpuOn) / median(cpuOff));
        std::fflush(stdout);
    }
    busyEffects = nullptr;
}

int run(const Options &options) {
    GameApp *started = startBenchGame();
    if (!started) {
        return 1;
    }
    GameApp &app = *started;

    GameSession &session = app.session;
    session.phase = PhasePlay;
    session.messages.clear();
    session.currentLevel = sixtyBrickLevel();
    session.paddle.halfSize = Vector3(1.0f, 1.0f, 0.5f);
    session.scoreBoard.addPoints(1230);
    app.settings.fpsCounter = false;

    std::printf("frame rate: median of %d runs of at least %.1f s, %s\n", options.runs, options.seconds,
                useBufferObjects ? "buffer objects" : "client arrays");
    ballCount = options.balls;
    std::printf("60 bricks, %d flying balls", ballCount);
    if (options.moreBalls > 0) {
        std::printf(" (and %d in the same turns)", options.moreBalls);
    }
    std::printf(", head-up display; drawFrame + flip + event pump\n");
    std::printf("light shader %s\n\n", app.capabilities.programmableShaders
                                           ? (app.renderer.lightShader.shadowedReady()
                                                  ? "in use on paths 0, 2 and 6"
                                                  : "in use on paths 0 and 2 (path 6 draws like 7)")
                                           : "not available: paths 0, 2 and 6 left out");
    if (options.effectsOnly) {
        measureEffects(app, options);
        app.shutDown();
        return 0;
    }
    countAllocations(app);

    const bool scaleColumn = !options.scales.empty();
    const std::vector<int> scales = scaleColumn ? options.scales : std::vector<int>{100};
    if (scaleColumn) {
        std::printf("%-11s %-7s %-6s %-6s %10s %10s %10s %14s\n", "window", "detail", "path", "scale",
                    "fps median", "min", "max", "cpu ms/frame");
    } else {
        std::printf("%-11s %-7s %-6s %10s %10s %10s %14s\n", "window", "detail", "path", "fps median", "min",
                    "max", "cpu ms/frame");
    }
    const struct {
        int resolution;
        const char *name;
    } windows[] = {{2, "800x600"}, {4, "1600x1200"}};
    for (const auto &window : windows) {
        if (options.onlyResolution && options.onlyResolution != window.resolution) {
            continue;
        }
        switchScreenMode(app, window.resolution);
        const std::vector<int> details =
            options.onlyDetail >= 0 ? std::vector<int>{options.onlyDetail} : std::vector<int>{1, 5};
        for (const int detail : details) {
            app.settings.objectDetail = detail;
            app.renderer.buildMeshes(detail);
            std::vector<int> paths;
            for (const int path : {1, 0, 3, 2, 7, 6}) {
                const bool shaderPath = (path & 1) == 0;
                if (options.wantsPath(path) && (!shaderPath || app.capabilities.programmableShaders)) {
                    paths.push_back(path);
                }
            }
            // Figures of path p with the second ball count are kept at p + 8.
            std::vector<int> counts = {options.balls};
            if (options.moreBalls > 0) {
                counts.push_back(options.moreBalls);
            }
            for (const int path : paths) {
                app.renderPath = path;
                for (const int scale : scales) {
                    scenePercent = scale;
                    for (const int count : counts) {
                        ballCount = count;
                        for (int i = 0; i < 5; ++i) {
                            presentFrame(app, i);  // warm up, and the shader variants built
                        }
                    }
                }
            }
            // Turn by turn, every path runs the same frames. Figures of path p
            // at scale k are kept at p + 16 * k.
            std::vector<std::vector<double>> rates(16 * scales.size());
            std::vector<std::vector<double>> cpuTimes(16 * scales.size());
            for (int r = 0; r < options.runs; ++r) {
                for (const int path : paths) {
                    app.renderPath = path;
                    for (size_t k = 0; k < scales.size(); ++k) {
                        scenePercent = scales[k];
                        for (size_t c = 0; c < counts.size(); ++c) {
                            ballCount = counts[c];
                            int frame = r * 1000;
                            const RunFigures figures = measureRun(app, frame, options.seconds);
                            const size_t at = static_cast<size_t>(path) + 8 * c + 16 * k;
                            rates[at].push_back(figures.framesPerSecond);
                            cpuTimes[at].push_back(figures.cpuMillisecondsPerFrame);
                        }
                    }
                }
            }
            ballCount = options.balls;
            scenePercent = 100;
            double medianRate[8] = {};
            for (const int path : paths) {
                for (size_t k = 0; k < scales.size(); ++k) {
                    const std::vector<double> &pathRates = rates[static_cast<size_t>(path) + 16 * k];
                    const double rate = median(pathRates);
                    if (k == 0) {
                        medianRate[path] = rate;
                    }
                    const double lowest = *std::min_element(pathRates.begin(), pathRates.end());
                    const double highest = *std::max_element(pathRates.begin(), pathRates.end());
                    const double cpu = median(cpuTimes[static_cast<size_t>(path) + 16 * k]);
                    if (scaleColumn) {
                        std::printf("%-11s %-7d %-6d %-6d %10.1f %10.1f %10.1f %14.1f\n", window.name, detail,
                                    path, scales[k], rate, lowest, highest, cpu);
                    } else {
                        std::printf("%-11s %-7d %-6d %10.1f %10.1f %10.1f %14.1f\n", window.name, detail,
                                    path, rate, lowest, highest, cpu);
                    }
                }
            }
            // Frame times as multiples: of the shader path's fixed-function twin and
            // of the plain frame, the floor that lighting only adds to.
            bool header = false;
            for (const int path : {0, 2, 6}) {
                if (medianRate[path] <= 0.0 || medianRate[path + 1] <= 0.0 || medianRate[1] <= 0.0) {
                    continue;
                }
                if (!header) {
                    std::printf("  %-16s %9s %9s %14s %16s\n", "shader vs twin", "ms", "twin ms",
                                "x twin's time", "x path 1's time");
                    header = true;
                }
                std::printf("  path %d vs %d     %9.2f %9.2f %14.2f %16.2f\n", path, path + 1,
                            1000.0 / medianRate[path], 1000.0 / medianRate[path + 1],
                            medianRate[path + 1] / medianRate[path], medianRate[1] / medianRate[path]);
            }
            if (counts.size() > 1) {
                std::printf("  %-16s %9s %9s %14s %14s\n", "path", "ms", "cpu ms", "x its time",
                            "x its cpu ms");
                for (const int path : paths) {
                    const double fewer = median(rates[static_cast<size_t>(path)]);
                    const double more = median(rates[static_cast<size_t>(path) + 8]);
                    const double fewerCpu = median(cpuTimes[static_cast<size_t>(path)]);
                    const double moreCpu = median(cpuTimes[static_cast<size_t>(path) + 8]);
                    std::printf("  path %d, %2d balls %9.2f %9.1f %14.2f %14.2f   (against %d balls)\n", path,
                                counts[1], 1000.0 / more, moreCpu, fewer / more, moreCpu / fewerCpu,
                                counts[0]);
                }
            }
            std::fflush(stdout);
        }
    }
    if (options.effects) {
        measureEffects(app, options);
    }
    app.shutDown();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            options.seconds = std::max(0.1, std::atof(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--window") == 0) {
            options.onlyResolution = std::strcmp(argv[i + 1], "1600x1200") == 0 ? 4 : 2;
        } else if (std::strcmp(argv[i], "--detail") == 0) {
            options.onlyDetail = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--path") == 0) {
            for (const char *p = argv[i + 1]; p != nullptr; p = std::strchr(p, ',')) {
                p += *p == ',' ? 1 : 0;
                const int path = std::atoi(p);
                if (path >= 0 && path < 8) {
                    options.onlyPaths |= 1u << path;
                }
            }
        } else if (std::strcmp(argv[i], "--balls") == 0) {
            options.balls = std::max(0, std::atoi(argv[i + 1]));
            const char *second = std::strchr(argv[i + 1], ',');
            options.moreBalls = second ? std::max(0, std::atoi(second + 1)) : 0;
        } else if (std::strcmp(argv[i], "--effects-only") == 0) {
            options.effectsOnly = std::atoi(argv[i + 1]) != 0;
        } else if (std::strcmp(argv[i], "--effects") == 0) {
            options.effects = std::atoi(argv[i + 1]) != 0;
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            for (const char *p = argv[i + 1]; p != nullptr; p = std::strchr(p, ',')) {
                p += *p == ',' ? 1 : 0;
                const int scale = std::atoi(p);
                if (scale == 100 || scale == 75 || scale == 50) {
                    options.scales.push_back(scale);
                }
            }
        }
    }

    // A fresh working directory holding the shipped levels and textures.
    const fs::path work = enterFreshWorkDir(ZORVEX_RUN_DIR, "zorvex-fps-");
    if (work.empty()) {
        return 1;
    }
    const int result = run(options);
    fs::remove_all(work);
    return result;
}
