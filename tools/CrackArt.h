// Crack overlays for damaged bricks: one crack network that grows stage by stage, so every stage
// holds the cracks of the one before it plus new ones. Stage 0 is fully transparent.
#pragma once

#include <vector>

#include "Raster.h"

class CrackNetwork {
public:
    static constexpr int stageCount = 8;

    explicit CrackNetwork(unsigned seed);
    Raster paint(int stage, int size) const;

private:
    struct Segment {
        float x0, y0, x1, y1;
        float width;  // in picture units at the stage it appears
        int stage;    // first stage that shows it
    };
    struct Chip {
        float x, y, radius;
        int stage;
        unsigned seed;
    };
    std::vector<Segment> segments;
    std::vector<Chip> chips;

    void grow(unsigned seed);
};
