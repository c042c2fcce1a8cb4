// Times a full mesh build at every object detail level with the literal linear
// scan and with the hashed lookup, checks that both give the same pool and
// strips, and prints the times and their ratio.
//
//   mesh_build_bench                    measure everything; the scan at detail 5
//                                       takes some seconds
//   mesh_build_bench --estimate-scan-5  skip the scan at detail 5 and estimate
//                                       it from detail 4 (the scan is quadratic)
//
// Times are the thread's CPU time, so that other work on a shared machine does
// not count; the wall-clock time of the hashed builds is shown beside it.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "render/Meshes.h"

namespace {

// Both clocks for one build, in milliseconds. The ratio and the choice of the fastest rebuild go
// by cpuMs; wallMs is only printed.
struct Timing {
    double cpuMs = 0.0;
    double wallMs = 0.0;
};

// Seconds times 1e3 plus nanoseconds over 1e6: 2 s and 500000 ns give 2000.5 ms. Only the
// difference of two readings on the same thread means anything.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Builds into whatever pool the meshes already hold, so a second call on the same object measures
// a rebuild. The global currentVertexPool must point at that pool before buildGeometry runs.
Timing timedBuild(Meshes &meshes, int objectDetail) {
    currentVertexPool = &meshes.vertexPool;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs();
    meshes.buildGeometry(objectDetail);
    Timing t;
    t.cpuMs = threadCpuMs() - cpuStart;
    t.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    // The caller destroys its meshes at the end of each detail level, so the global must not keep
    // pointing into them.
    currentVertexPool = nullptr;
    return t;
}

// The search is chosen while the pool is still empty, so every vertex of the first build goes
// through the same lookup.
std::unique_ptr<Meshes> meshesSearchingBy(VertexSearch search) {
    auto meshes = std::make_unique<Meshes>();
    meshes->vertexPool.setSearch(search);
    return meshes;
}

// Compares the floats bit for bit, with no tolerance: 0.0 and -0.0 count as different. The sizes
// are compared first, because memcmp reads x.size() floats from both arrays.
bool sameMeshes(const Meshes &a, const Meshes &b) {
    const std::vector<float> &x = a.vertexPool.vertexData;
    const std::vector<float> &y = b.vertexPool.vertexData;
    if (a.vertexPool.vertexCount != b.vertexPool.vertexCount || x.size() != y.size() ||
        std::memcmp(x.data(), y.data(), x.size() * sizeof(float)) != 0) {
        return false;
    }
    for (int slot = 0; slot < 5; ++slot) {
        if (a.wallPatches[slot].strips != b.wallPatches[slot].strips ||
            a.brickPatches[slot].strips != b.brickPatches[slot].strips) {
            return false;
        }
    }
    return true;
}

std::size_t indexCount(const Meshes &m) {
    std::size_t count = 0;
    for (const PatchGroup *group : {&m.wallPatches, &m.brickPatches}) {
        for (const QuadPatch &patch : *group) {
            for (const IndexStrip &strip : patch.strips) {
                count += strip.size();
            }
        }
    }
    return count;
}

}  // namespace

int main(int argc, char **argv) {
    bool estimateScan5 = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--estimate-scan-5") == 0) {
            estimateScan5 = true;
        } else {
            std::fprintf(stderr, "usage: %s [--estimate-scan-5]\n", argv[0]);
            return 2;
        }
    }
    // There is no OpenGL context here, so this has to be off before the first build.
    useBufferObjects = false;

    std::printf("Mesh build (pool and strips, no OpenGL): literal scan vs hashed lookup\n");
    std::printf("hashed first: one build into fresh memory; hashed rebuild: best of 5 into the same pool\n");
    std::printf("scan: one build into fresh memory; ratio = scan / hashed first; all times CPU ms\n\n");
    std::printf("%6s %9s %8s %12s %13s %15s %14s %9s  %s\n", "detail", "vertices", "indices", "scan",
                "hashed first", "hashed rebuild", "(rebuild wall)", "ratio", "pools and strips");

    bool allSame = true;
    double scanMs[6] = {};
    double hashedMs[6] = {};
    double rebuildMs[6] = {};
    int vertices[6] = {};
    for (int detail = 0; detail <= 5; ++detail) {
        std::unique_ptr<Meshes> hashed = meshesSearchingBy(VertexSearch::Hashed);
        // This must stay the first build on the object: the scan is also timed on a new one, which
        // keeps the ratio like for like.
        hashedMs[detail] = timedBuild(*hashed, detail).cpuMs;
        // This is the first of the five rebuilds, so the loop below starts at 1. The wall time
        // kept belongs to the rebuild with the least CPU time.
        Timing rebuild = timedBuild(*hashed, detail);
        for (int run = 1; run < 5; ++run) {
            const Timing again = timedBuild(*hashed, detail);
            if (again.cpuMs < rebuild.cpuMs) {
                rebuild = again;
            }
        }
        rebuildMs[detail] = rebuild.cpuMs;
        vertices[detail] = hashed->vertexPool.vertexCount;

        const char *compared = "identical";
        const char *scanNote = "";
        if (detail == 5 && estimateScan5) {
            // Detail 4 was measured in the pass before. Quadratic cost means four times the
            // vertices take 16 times as long; the cast keeps the division from truncating.
            const double growth = static_cast<double>(vertices[5]) / vertices[4];
            scanMs[5] = scanMs[4] * growth * growth;
            compared = "not compared";
            scanNote = "  (scan estimated from detail 4)";
        } else {
            std::unique_ptr<Meshes> scanned = meshesSearchingBy(VertexSearch::LinearScan);
            scanMs[detail] = timedBuild(*scanned, detail).cpuMs;
            // By now the hashed pool has been built six times, so this also shows that rebuilding
            // leaves the same result as one fresh build.
            if (!sameMeshes(*hashed, *scanned)) {
                compared = "DIFFERENT";
                allSame = false;
            }
        }
        std::printf("%6d %9d %8zu %12.3f %13.3f %15.3f %14.3f %8.1fx  %s%s\n", detail, vertices[detail],
                    indexCount(*hashed), scanMs[detail], hashedMs[detail], rebuildMs[detail], rebuild.wallMs,
                    scanMs[detail] / hashedMs[detail], compared, scanNote);
        // Shows each row at once, even through a pipe, before the next and slower level starts.
        std::fflush(stdout);
    }

    const double ratio5 = scanMs[5] / hashedMs[5];
    // Both targets must hold. The result is only printed; the exit status depends on the mesh
    // comparison alone.
    const bool met = hashedMs[5] < 50.0 && ratio5 >= 100.0;
    std::printf(
        "\ndetail 5: hashed first build %.1f ms CPU (target < 50 ms), %.0fx faster than the %s scan "
        "(target >= 100x): %s\n",
        hashedMs[5], ratio5, estimateScan5 ? "estimated" : "measured", met ? "met" : "NOT MET");
    if (!allSame) {
        std::printf("the hashed lookup and the scan built different meshes\n");
        return 1;
    }
    return 0;
}
