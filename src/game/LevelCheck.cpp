#include "game/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/Field.h"

namespace {

constexpr int kCellsX = static_cast<int>(2.0f * field::kHalfWidth);
constexpr int kCellsY = static_cast<int>(2.0f * field::kHalfHeight);
constexpr int kCellsZ = static_cast<int>(field::kFarWall - field::kPaddlePlane);

// Float noise in a level file must not turn a touching pair into a narrow gap.
constexpr float kTolerance = 1e-4f;

struct CellRange {
    int first[3];
    int last[3];  // inclusive
};

// The cells whose inside a box of centre c and half-extent h reaches, along one axis
// whose cells start at `origin`.
void cellSpan(float c, float h, float origin, int cells, int &first, int &last) {
    first = std::max(0, static_cast<int>(std::floor(c - h - origin + kTolerance)));
    last = std::min(cells - 1, static_cast<int>(std::ceil(c + h - origin - kTolerance)) - 1);
}

CellRange cellsOf(const Brick &b) {
    CellRange r{};
    cellSpan(b.position.x, b.size.x, -field::kHalfWidth, kCellsX, r.first[0], r.last[0]);
    cellSpan(b.position.y, b.size.y, -field::kHalfHeight, kCellsY, r.first[1], r.last[1]);
    cellSpan(b.position.z, b.size.z, field::kPaddlePlane, kCellsZ, r.first[2], r.last[2]);
    return r;
}

bool insideBox(const Brick &b) {
    const Vector3 &p = b.position;
    const Vector3 &s = b.size;
    // Written so that NaN fails every test.
    return s.x > 0.0f && s.y > 0.0f && s.z > 0.0f && std::fabs(p.x) + s.x <= field::kHalfWidth &&
           std::fabs(p.y) + s.y <= field::kHalfHeight && p.z + s.z <= field::kFarWall;
}

bool narrow(float gap) {
    return gap > kTolerance && gap < kMinimumGap - kTolerance;
}

// Apart along an axis by this much; negative where their extents cross.
float separation(float ca, float ha, float cb, float hb) {
    return std::fabs(ca - cb) - (ha + hb);
}

LevelCheck fault(LevelFault what, int brick = -1, int other = -1) {
    LevelCheck check;
    check.fault = what;
    check.brick = brick;
    check.other = other;
    return check;
}

LevelCheck checkPlacement(const std::vector<Brick> &bricks) {
    const int count = static_cast<int>(bricks.size());
    for (int i = 0; i < count; ++i) {
        if (!insideBox(bricks[i])) {
            return fault(LevelFault::OutsideBox, i);
        }
        if (!(bricks[i].position.z - bricks[i].size.z >= field::kPaddlePlane + field::kPaddleClearance)) {
            return fault(LevelFault::NearPaddle, i);
        }
    }
    for (int i = 0; i < count; ++i) {
        const Brick &a = bricks[i];
        for (int j = i + 1; j < count; ++j) {
            const Brick &b = bricks[j];
            const float gx = separation(a.position.x, a.size.x, b.position.x, b.size.x);
            const float gy = separation(a.position.y, a.size.y, b.position.y, b.size.y);
            const float gz = separation(a.position.z, a.size.z, b.position.z, b.size.z);
            if (std::max(gx, std::max(gy, gz)) < -kTolerance) {
                return fault(LevelFault::Overlap, i, j);
            }
            // The clearance between two boxes: over the axes they are apart on.
            const float px = std::max(gx, 0.0f);
            const float py = std::max(gy, 0.0f);
            const float pz = std::max(gz, 0.0f);
            if (narrow(std::sqrt(px * px + py * py + pz * pz))) {
                return fault(LevelFault::NarrowGap, i, j);
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const Brick &b = bricks[i];
        if (narrow(field::kHalfWidth - std::fabs(b.position.x) - b.size.x) ||
            narrow(field::kHalfHeight - std::fabs(b.position.y) - b.size.y) ||
            narrow(field::kFarWall - b.position.z - b.size.z)) {
            return fault(LevelFault::NarrowGap, i);
        }
    }
    for (const Brick &b : bricks) {
        if (b.strength > 0) {
            return LevelCheck();
        }
    }
    return fault(LevelFault::NoBreakable);
}

using Row = std::uint32_t;  // one row of cells across x, a bit each
static_assert(kCellsX <= 32, "a row of cells across the box must fit a Row");

Row bitsBetween(int first, int last) {
    if (first > last) {
        return 0;
    }
    const Row upTo = last >= 31 ? ~Row{0} : (Row{1} << (last + 1)) - 1;
    return upTo & ~((Row{1} << first) - 1);
}

constexpr Row kWholeRow = kCellsX >= 32 ? ~Row{0} : (Row{1} << (kCellsX % 32)) - 1;

// Seeds spread through the runs of free cells they lie in, both ways along the row.
Row spreadAlongRow(Row seeds, Row free) {
    seeds &= free;
    // Upwards by carrying: adding the seeds to the free run clears it from each seed up.
    const Row up = (((free + seeds) ^ free) & free) | seeds;
    // Downwards by doubling steps, each only through cells free all the way.
    Row down = seeds;
    Row through = free;
    for (int step = 1; step < 32; step *= 2) {
        down |= (down >> step) & through;
        through &= through >> step;
    }
    return up | down;
}

// The fill over the grid, a row of 32 cells to a machine word: a few sweeps
// forwards and backwards through the box until nothing new is reached.
class SpaceFill {
public:
    explicit SpaceFill(const std::vector<Brick> &bricks) : bricks(bricks), opened(bricks.size(), 0) {
        ranges.reserve(bricks.size());
        Row seen[kCellsZ][kCellsY] = {};
        for (const Brick &b : bricks) {
            ranges.push_back(cellsOf(b));
            const CellRange &r = ranges.back();
            const Row bits = bitsBetween(r.first[0], r.last[0]);
            for (int z = r.first[2]; z <= r.last[2]; ++z) {
                for (int y = r.first[1]; y <= r.last[1]; ++y) {
                    shared[z][y] |= seen[z][y] & bits;
                    seen[z][y] |= bits;
                }
            }
        }
        findFree();
    }

    void run() {
        for (int y = 0; y < kCellsY; ++y) {
            reached[0][y] = freeCells[0][y];
        }
        for (;;) {
            fill();
            bool more = false;
            for (size_t i = 0; i < bricks.size(); ++i) {
                // A brick the ball touches breaks in time and its room joins the free space.
                if (bricks[i].strength > 0 && !opened[i] && touched(ranges[i])) {
                    opened[i] = 1;
                    more = true;
                }
            }
            if (!more) {
                return;
            }
            findFree();
        }
    }

    int firstUnopenedBreakable() const {
        for (size_t i = 0; i < bricks.size(); ++i) {
            if (bricks[i].strength > 0 && !opened[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool anyFreeCellUnreached() const {
        for (int z = 0; z < kCellsZ; ++z) {
            for (int y = 0; y < kCellsY; ++y) {
                if (freeCells[z][y] & ~reached[z][y]) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    void findFree() {
        Row blocked[kCellsZ][kCellsY] = {};
        for (size_t i = 0; i < bricks.size(); ++i) {
            if (opened[i]) {
                continue;
            }
            const CellRange &r = ranges[i];
            const Row bits = bitsBetween(r.first[0], r.last[0]);
            for (int z = r.first[2]; z <= r.last[2]; ++z) {
                for (int y = r.first[1]; y <= r.last[1]; ++y) {
                    blocked[z][y] |= bits;
                }
            }
        }
        for (int z = 0; z < kCellsZ; ++z) {
            for (int y = 0; y < kCellsY; ++y) {
                freeCells[z][y] = ~blocked[z][y] & kWholeRow;
            }
        }
    }

    Row reachedNear(int z, int y) const {
        const Row r = reached[z][y];
        Row near = r | (r << 1) | (r >> 1);
        if (z > 0)
            near |= reached[z - 1][y];
        if (z < kCellsZ - 1)
            near |= reached[z + 1][y];
        if (y > 0)
            near |= reached[z][y - 1];
        if (y < kCellsY - 1)
            near |= reached[z][y + 1];
        return near;
    }

    bool update(int z, int y) {
        const Row free = freeCells[z][y];
        if (reached[z][y] == free) {
            return false;  // nothing left to reach in this row: most rows, after a sweep or two
        }
        const Row arriving = reachedNear(z, y) & free;
        if ((arriving & ~reached[z][y]) == 0) {
            return false;
        }
        reached[z][y] = spreadAlongRow(arriving | reached[z][y], free);
        return true;
    }

    void fill() {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int z = 0; z < kCellsZ; ++z) {
                for (int y = 0; y < kCellsY; ++y) {
                    changed |= update(z, y);
                }
            }
            for (int z = kCellsZ - 1; z >= 0; --z) {
                for (int y = kCellsY - 1; y >= 0; --y) {
                    changed |= update(z, y);
                }
            }
        }
    }

    // A reached cell beside one of the brick's own cells, one it shares with
    // no other brick (a shared cell tells the grid nothing about which brick
    // the ball would meet).
    bool touched(const CellRange &r) const {
        const Row bits = bitsBetween(r.first[0], r.last[0]);
        for (int z = r.first[2]; z <= r.last[2]; ++z) {
            for (int y = r.first[1]; y <= r.last[1]; ++y) {
                if (reachedNear(z, y) & bits & ~shared[z][y]) {
                    return true;
                }
            }
        }
        return false;
    }

    const std::vector<Brick> &bricks;
    std::vector<CellRange> ranges;
    std::vector<std::uint8_t> opened;
    Row shared[kCellsZ][kCellsY] = {};
    Row freeCells[kCellsZ][kCellsY] = {};
    Row reached[kCellsZ][kCellsY] = {};
};

}  // namespace

const char *levelFaultName(LevelFault fault) {
    switch (fault) {
        case LevelFault::None:
            return "none";
        case LevelFault::OutsideBox:
            return "outside the box";
        case LevelFault::NearPaddle:
            return "too near the paddle";
        case LevelFault::Overlap:
            return "bricks overlap";
        case LevelFault::NarrowGap:
            return "gap narrower than a ball";
        case LevelFault::NoBreakable:
            return "no breakable brick";
        case LevelFault::UnreachableBrick:
            return "breakable brick out of reach";
        case LevelFault::EnclosedPocket:
            return "enclosed pocket";
    }
    return "unknown";
}

LevelCheck checkLevel(const Level &level) {
    const LevelCheck placement = checkPlacement(level.bricks);
    if (!placement.passed()) {
        return placement;
    }
    SpaceFill fill(level.bricks);
    fill.run();
    const int sealed = fill.firstUnopenedBreakable();
    if (sealed >= 0) {
        return fault(LevelFault::UnreachableBrick, sealed);
    }
    if (fill.anyFreeCellUnreached()) {
        return fault(LevelFault::EnclosedPocket);
    }
    return LevelCheck();
}
