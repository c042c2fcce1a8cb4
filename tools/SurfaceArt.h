// Opaque surface pictures: wall checkers, bricks, the button face, plain white and the paddle.
// Every painter works in picture coordinates u, v in [0, 1] so a picture looks the same at every
// detail level; only the pixel count changes.
#pragma once

#include <functional>

#include "Raster.h"

struct CheckerStyle {
    int tilesAcross;  // tiles along the picture's x (texture s)
    int tilesDown;    // tiles along the picture's y (texture t)
    Rgba dark;
    Rgba light;
    unsigned seed;
};

// Evaluates paint(u, v, pixelSize) on an n x n grid inside every pixel and averages the results.
Raster supersample(int width, int height, int n, const std::function<Rgba(float, float, float)> &paint);

Raster paintChecker(int width, int height, const CheckerStyle &style);
Raster paintBrick(int size, const Rgba &base, unsigned seed);
Raster paintSteelBrick(int size);
Raster paintButton(int width, int height);
Raster paintPaddle(int size);
Raster paintWhite(int size);
