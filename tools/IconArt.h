// The desktop icon: the game's ball in front of a few of its bricks on a dark rounded plate.
#pragma once

#include "Raster.h"

// Painted afresh for each size, so small icons get their own pixels rather than a shrunk big one.
Raster paintIcon(int size);
