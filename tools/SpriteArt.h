// Pictures with soft alpha: the ball sprite and the lamp animation beside "Dynamic Lighting".
#pragma once

#include "Raster.h"

constexpr int lampFrameCount = 32;

Raster paintBall(int size);
// frame 0..31; the animation loops, so frame 31 leads smoothly back into frame 0.
Raster paintLitLamp(int size, int frame);
Raster paintUnlitLamp(int size, int frame);
