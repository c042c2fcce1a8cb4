// How fast --verify runs a recorded game: the shipped recordings (tests/replays)
// played through the rules alone, as the command does, several times each.
// Prints the game time each one covers, the time its verification took and
// their ratio; --verify must run at least 100 times faster than the game.
//   bench/replay_verify_bench [--runs N]
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReplayCheck.h"

namespace {

std::vector<std::string> shippedReplays() {
    std::vector<std::string> paths;
    const std::string folder = ZORVEX_REPLAYS_DIR;
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".zrp") == 0) {
                paths.push_back(folder + "/" + name);
            }
        }
        closedir(dir);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

int main(int argc, char **argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    // The recordings name their sets from the game's folder.
    if (chdir(ZORVEX_RUN_DIR) != 0) {
        std::perror(ZORVEX_RUN_DIR);
        return 1;
    }
    const std::vector<std::string> paths = shippedReplays();
    if (paths.empty()) {
        std::fprintf(stderr, "no recordings in %s\n", ZORVEX_REPLAYS_DIR);
        return 1;
    }
    std::printf("%-22s %10s %10s %12s %10s\n", "recording", "game s", "frames", "verify ms", "x real");
    double slowest = 1e30;
    for (const std::string &path : paths) {
        const LoadedReplay loaded = loadReplay(path);
        if (!loaded.ok) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), loaded.problem.english().c_str());
            return 1;
        }
        const double gameSeconds = loaded.read.header.ticks / 240.0;
        double best = 1e30;
        for (int run = 0; run < runs; ++run) {
            std::ostringstream out, err;
            const auto begin = std::chrono::steady_clock::now();
            const int status = verifyReplay(path, out, err);
            const auto end = std::chrono::steady_clock::now();
            if (status != 0) {
                std::fprintf(stderr, "%s%s", out.str().c_str(), err.str().c_str());
                return 1;
            }
            best = std::min(best, std::chrono::duration<double>(end - begin).count());
        }
        const double ratio = gameSeconds / best;
        slowest = std::min(slowest, ratio);
        const std::string name = path.substr(path.rfind('/') + 1);
        std::printf("%-22s %10.1f %10u %12.2f %10.0f\n", name.c_str(), gameSeconds, loaded.read.header.frames,
                    best * 1000.0, ratio);
    }
    std::printf("slowest: %.0fx real time (the floor is 100x)\n", slowest);
    return slowest >= 100.0 ? 0 : 1;
}
