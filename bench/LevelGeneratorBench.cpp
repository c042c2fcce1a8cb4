// The endless levels' generator: time per level at levels 1, 10 and 40 over
// many seeds, and the worst single level over a few thousand (seed, level)
// pairs, with how many candidates the checks threw away. A plain timed
// harness; times are the thread's CPU time, so other work on a shared machine
// does not count.
//
//   level_generator_bench [--seeds N] [--pairs N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "game/GameRandom.h"
#include "game/LevelCheck.h"
#include "game/LevelGenerator.h"

namespace {

double threadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct Timed {
    double us = 0.0;
    int bricks = 0;
    LevelGeneration how;
};

// The fastest of a few runs of one level: a single run may be preempted.
Timed timeLevel(std::uint64_t seed, int level, int runs) {
    Timed best;
    for (int r = 0; r < runs; ++r) {
        LevelGeneration how;
        const double start = threadCpuUs();
        const Level made = generateLevel(seed, level, &how);
        const double us = threadCpuUs() - start;
        if (r == 0 || us < best.us) {
            best.us = us;
            best.bricks = static_cast<int>(made.bricks.size());
            best.how = how;
        }
    }
    return best;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char **argv) {
    int seeds = 2000;
    int pairs = 4000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seeds") == 0) {
            seeds = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--pairs") == 0) {
            pairs = std::max(1, std::atoi(argv[i + 1]));
        }
    }

    std::printf("level  seeds   mean us  median us  p99 us   max us  bricks  candidates  fallbacks\n");
    for (int level : {1, 10, 40}) {
        std::vector<double> times;
        long long bricks = 0;
        long long candidates = 0;
        int fallbacks = 0;
        for (int k = 0; k < seeds; ++k) {
            const Timed t = timeLevel(static_cast<std::uint64_t>(k) * 7919u + 1u, level, 1);
            times.push_back(t.us);
            bricks += t.bricks;
            candidates += t.how.attempts;
            fallbacks += t.how.fallback ? 1 : 0;
        }
        double sum = 0.0;
        for (double t : times)
            sum += t;
        std::printf("%5d  %5d  %8.1f  %9.1f  %6.1f  %7.1f  %6.1f  %10.3f  %9d\n", level, seeds,
                    sum / static_cast<double>(seeds), percentile(times, 0.5), percentile(times, 0.99),
                    percentile(times, 1.0), static_cast<double>(bricks) / seeds,
                    static_cast<double>(candidates) / seeds, fallbacks);
    }

    // Random pairs over the first 60 levels; each the best of three runs.
    GameRandom dice;
    dice.seed(20240611u);
    Timed worst;
    std::uint64_t worstSeed = 0;
    int worstLevel = 0;
    int mostCandidates = 0;
    int fallbacks = 0;
    std::vector<double> times;
    for (int k = 0; k < pairs; ++k) {
        const std::uint64_t seed = (static_cast<std::uint64_t>(dice.next()) << 32) | dice.next();
        const int level = 1 + dice.below(60);
        const Timed t = timeLevel(seed, level, 3);
        times.push_back(t.us);
        mostCandidates = std::max(mostCandidates, t.how.attempts);
        fallbacks += t.how.fallback ? 1 : 0;
        if (t.us > worst.us) {
            worst = t;
            worstSeed = seed;
            worstLevel = level;
        }
    }
    std::printf("\n%d random (seed, level 1-60) pairs, best of 3 runs each:\n", pairs);
    std::printf(
        "  median %.1f us, p99 %.1f us, worst %.1f us (seed %llu level %d: %d bricks, %d candidates)\n",
        percentile(times, 0.5), percentile(times, 0.99), worst.us, static_cast<unsigned long long>(worstSeed),
        worstLevel, worst.bricks, worst.how.attempts);
    std::printf("  most candidates for one level: %d; fallbacks: %d\n", mostCandidates, fallbacks);

    // The check alone, on a late level.
    const Level late = generateLevel(12345u, 40);
    const int checks = 2000;
    const double start = threadCpuUs();
    int passed = 0;
    for (int k = 0; k < checks; ++k) {
        passed += checkLevel(late).passed() ? 1 : 0;
    }
    std::printf("\ncheckLevel on a level-40 level of %zu bricks: %.1f us (%d of %d passed)\n",
                late.bricks.size(), (threadCpuUs() - start) / checks, passed, checks);
    return 0;
}
