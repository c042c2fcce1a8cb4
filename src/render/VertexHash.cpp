#include "render/VertexHash.h"

#include <algorithm>

namespace {

// The cell is that of the position: floats x, y, z of the pooled vertex.
constexpr int kFirstKeyed = 5;
constexpr int kKeyed = 3;

constexpr double kCellsPerUnit = 16.0;
// Half the merge window, in cells.
constexpr double kWindowInCells = kVertexMergeDistance * kCellsPerUnit;
// A quarter-cell shift keeps 0, the whole numbers and the game's grid
// positions off the cell boundaries, so most queries meet a single cell. Any
// shift is correct.
constexpr double kCellShift = 0.25;
// Beyond this every coordinate shares one cell; floats that large only merge
// when equal, so nothing is lost but speed.
constexpr double kCellLimit = 1099511627776.0;  // 2^40

// For a float the grid coordinate, and the coordinate +- the window, are exact
// in double wherever they come near a cell boundary (only values within about
// 2^-30 of zero round, and they lie mid-cell). So the cell of every value in
// the window lies between the cells computed for its two ends.
double gridCoordinate(float value) {
    return static_cast<double>(value) * kCellsPerUnit + kCellShift;
}

// floor, without the library call or branches that used to dominate the lookup.
std::int64_t cellOf(double coordinate) {
    const double clamped = std::min(std::max(coordinate, -kCellLimit), kCellLimit);
    const auto truncated = static_cast<std::int64_t>(clamped);
    return truncated - static_cast<std::int64_t>(clamped < static_cast<double>(truncated));
}

// The largest cell holding a value strictly below the coordinate: the window
// is open, so a boundary at its upper end adds no cell.
std::int64_t cellBelow(double coordinate) {
    const std::int64_t cell = cellOf(coordinate);
    return cell - static_cast<std::int64_t>(static_cast<double>(cell) == coordinate);
}

std::uint64_t finishHash(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t hashCells(const std::int64_t *cells) {
    std::uint64_t h = 0x243f6a8885a308d3ULL;
    for (int c = 0; c < kKeyed; ++c) {
        h = (h ^ static_cast<std::uint64_t>(cells[c])) * 0x100000001b3ULL;
    }
    return finishHash(h);
}

bool allFinite(const float *components) {
    for (int c = 0; c < kPooledFloats; ++c) {
        if (!std::isfinite(components[c])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool VertexHash::isFiled(int index) const {
    return allFinite(storedFloats(index));
}

std::uint64_t VertexHash::cellHashOf(int index) const {
    const float *position = storedFloats(index) + kFirstKeyed;
    std::int64_t cells[kKeyed];
    for (int c = 0; c < kKeyed; ++c) {
        cells[c] = cellOf(gridCoordinate(position[c]));
    }
    return hashCells(cells);
}

void VertexHash::clear() {
    // Keeps the memory: every rebuild of the meshes fills the pool again.
    std::fill(slots.begin(), slots.end(), Slot{0, kEmpty});
    filedCount = 0;
    offeredCount = 0;
}

void VertexHash::reserve(int vertices) {
    std::size_t size = std::max<std::size_t>(slots.size(), 1024);
    while (size < 2 * static_cast<std::size_t>(std::max(vertices, 0))) {
        size *= 2;
    }
    if (size != slots.size()) {
        growSlots(size);
    }
}

void VertexHash::insert(int index) {
    offeredCount = std::max(offeredCount, index + 1);
    if (!isFiled(index)) {
        return;
    }
    ++filedCount;
    if (2 * static_cast<std::size_t>(filedCount) > slots.size()) {
        // Re-places every filed vertex below this one; indices are filed in
        // order, or already filed when their floats change.
        growSlots(std::max<std::size_t>(1024, slots.size() * 2));
    }
    place(index);
}

void VertexHash::place(int index) {
    const std::uint64_t cellHash = cellHashOf(index);
    std::size_t i = homeOf(cellHash);
    while (slots[i].index != kEmpty) {
        i = (i + 1) & (slots.size() - 1);
    }
    slots[i] = Slot{static_cast<std::uint32_t>(cellHash >> 32), index};
}

void VertexHash::remove(int index) {
    if (index >= offeredCount || !isFiled(index)) {
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = homeOf(cellHashOf(index));
    while (slots[hole].index != index) {
        hole = (hole + 1) & mask;
    }
    // Backward-shift deletion: pull later members of the run into the hole
    // wherever their probe path passes it, so no lookup stops short.
    for (std::size_t j = (hole + 1) & mask; slots[j].index != kEmpty; j = (j + 1) & mask) {
        const std::size_t home = homeOf(cellHashOf(slots[j].index));
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            slots[hole] = slots[j];
            hole = j;
        }
    }
    slots[hole] = Slot{0, kEmpty};
    --filedCount;
}

void VertexHash::growSlots(std::size_t size) {
    std::vector<Slot> old(size, Slot{0, kEmpty});
    old.swap(slots);
    for (const Slot &slot : old) {
        if (slot.index != kEmpty) {
            place(slot.index);
        }
    }
}

int VertexHash::findFirst(const float *key) const {
    if (filedCount == 0 || !allFinite(key)) {
        return -1;
    }
    std::int64_t low[kKeyed];
    std::int64_t high[kKeyed];
    std::int64_t cells[kKeyed];
    for (int c = 0; c < kKeyed; ++c) {
        const double coordinate = gridCoordinate(key[kFirstKeyed + c]);
        low[c] = cellOf(coordinate - kWindowInCells);
        high[c] = std::max(low[c], cellBelow(coordinate + kWindowInCells));
        cells[c] = low[c];
    }
    const std::size_t mask = slots.size() - 1;
    int best = -1;
    for (;;) {
        const std::uint64_t cellHash = hashCells(cells);
        const auto tag = static_cast<std::uint32_t>(cellHash >> 32);
        for (std::size_t i = homeOf(cellHash); slots[i].index != kEmpty; i = (i + 1) & mask) {
            const int k = slots[i].index;
            if (slots[i].tag == tag && (best < 0 || k < best) && withinMergeDistance(storedFloats(k), key)) {
                best = k;
            }
        }
        int c = 0;
        while (c < kKeyed && cells[c] == high[c]) {
            cells[c] = low[c];
            ++c;
        }
        if (c == kKeyed) {
            return best;
        }
        ++cells[c];
    }
}
