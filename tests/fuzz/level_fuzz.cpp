// Level file reader under arbitrary bytes: it must end in one of its two clean
// outcomes and hand the game only bricks it can simulate.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "editor/model/LevelWriter.h"
#include "game/CollisionBox.h"
#include "game/Level.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool finite(const Vector3 &v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::istringstream in(bytes);
    std::ostringstream log;
    LevelSet set;
    LevelReadStop stop;
    const int result = readLevels(in, log, set, "fuzz.b3d", &stop);

    check(result == 0 || result == -1);
    check(result == 0 ? set.count() >= 2 : set.count() == 1);
    check(set[0].bricks.size() == 1);
    const Brick &attract = set[0].bricks[0];
    check(attract.position == Vector3(0, 0, 16) && attract.size == Vector3(4, 4, 4));
    check(attract.colour == Steel && attract.strength == 0);

    for (int i = 1; i < set.count(); ++i) {
        Level level = set[i];
        for (Brick &brick : level.bricks) {
            check(finite(brick.position) && finite(brick.size));
            check(brick.size.x == brick.size.y && brick.size.y == brick.size.z);
            check(brick.colour >= 0 && brick.colour < BrickColourCount);
            check(brick.state == Standing && brick.health == Brick::kFullHealth);
            // One frame of play against it.
            brick.advance(0.016f);
            const Vector3 n = contactNormal(brick, Vector3(0, 0, 8), Vector3(1, -2, 16));
            check(n == Vector3() || manhattanDistance(n.absolute(), Vector3(1, 1, 1)) == 2.0f);
            brick.hit();
            brick.advance(0.016f);
            check(brick.health >= 0 && brick.health <= Brick::kFullHealth);
        }
    }

    // The caps hold, and a stop says where and why.
    check(set.count() - 1 <= kMaxLevelsPerFile);
    long long bricks = 0;
    for (int i = 1; i < set.count(); ++i) {
        check(static_cast<int>(set[i].bricks.size()) <= kMaxBricksPerLevel);
        bricks += static_cast<long long>(set[i].bricks.size());
    }
    check(bricks <= kMaxBricksPerFile);
    check(stop.why.empty() || stop.line >= 1);
    check(stop.restOffset >= -1 && stop.restOffset < static_cast<long long>(size) + 1);
    if (stop.restOffset >= 0) {
        const char first = bytes[static_cast<size_t>(stop.restOffset)];
        check(first != ' ' && first != '\n' && first != '\t' && first != '\r');
    }

    // What the editor saves for a file that did not read to its end: the
    // levels, then the unread rest. Read again, it gives the same levels and
    // stops where the file stopped, so no save holds fewer levels.
    {
        std::vector<Level> levels(set.levels.begin() + 1, set.levels.end());
        std::string rest;
        if (stop.restOffset >= 0) {
            rest = bytes.substr(static_cast<size_t>(stop.restOffset));
        } else if (stop.noLevel) {
            rest = bytes;
        }
        if (levels.empty()) {
            levels.emplace_back();
        }
        std::istringstream saved(levelFileText(levels) + (rest.empty() ? "" : "\n" + rest));
        std::ostringstream quiet;
        LevelSet reread;
        readLevels(saved, quiet, reread, "fuzz.b3d", nullptr);
        check(reread.count() >= set.count());
        for (int i = 1; i < set.count(); ++i) {
            check(reread[i].bricks.size() == set[i].bricks.size());
        }
    }

    // The editor's writer and the loader round-trip: read, write, read again
    // gives the same levels, bricks in the same order, bit for bit.
    if (result == 0) {
        const std::vector<Level> levels(set.levels.begin() + 1, set.levels.end());
        std::istringstream written(levelFileText(levels));
        std::ostringstream again;
        LevelSet reread;
        check(readLevels(written, again, reread) == 0);
        check(reread.count() == set.count());
        for (int i = 1; i < set.count(); ++i) {
            check(reread[i].bricks.size() == set[i].bricks.size());
            for (size_t j = 0; j < set[i].bricks.size(); ++j) {
                const Brick &a = set[i].bricks[j];
                const Brick &b = reread[i].bricks[j];
                check(a.position == b.position && a.size == b.size);
                check(a.colour == b.colour && a.strength == b.strength);
            }
        }
    }
    return 0;
}
