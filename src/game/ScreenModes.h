#pragma once

// The five windowed screen modes and which of them a screen has room for. No
// SDK here: the application asks the window system for the sizes.

struct ScreenSize {
    int width = 0;
    int height = 0;
};

constexpr int kScreenModeCount = 5;

// Window size of a screen mode; any index outside 0..4 is 800 x 600.
ScreenSize screenModeSize(int screenResolution);

// Whether a window of the mode, with the frame a window manager puts around
// it, lies wholly inside `room`, the part of the screen that windows may use.
bool screenModeFits(int screenResolution, ScreenSize room, ScreenSize frame);

// The mode a run opens in: the stored choice where it fits, else the largest
// mode that does, else the smallest. The stored choice itself is left alone,
// so a larger screen later gets it back.
int screenModeForRun(int screenResolution, ScreenSize room, ScreenSize frame);

// The widest 4:3 rectangle that fits the window: the whole window when it is
// 4:3, its middle part when it is wider. The 2D layer is sized by this width,
// so text and pictures keep their share of the screen at any shape.
int fourThirdsWidth(ScreenSize window);
