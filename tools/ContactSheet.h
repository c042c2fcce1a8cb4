// One PNG showing every picture of a detail level on a checkerboard, labelled, for looking at.
#pragma once

#include <string>
#include <vector>

#include "GlyphFace.h"
#include "Raster.h"

struct SheetItem {
    std::string label;
    const Raster *picture;
};

Raster buildContactSheet(const std::vector<SheetItem> &items, const GlyphFace &labelFace, int sheetWidth);
