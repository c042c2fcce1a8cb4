#pragma once

#include <string_view>

// The share of the window's width and height that the 3D scene is drawn at
// before it is stretched over the window; text and menus always use the
// window's own pixels. `Settings::renderScale` holds a percentage of
// kRenderScales, or kRenderScaleAuto to let the frame rate choose.
constexpr int kRenderScaleAuto = 0;
constexpr int kRenderScaleCount = 3;
constexpr int kRenderScales[kRenderScaleCount] = {100, 75, 50};  // largest first

// "auto", "100", "75" or "50": the value kept in "zorvex.cfg".
const char *renderScaleText(int choice);
// The choice a stored value names; anything else gives `fallback`.
int renderScaleFromText(std::string_view text, int fallback);

// One side of the scene in pixels at `percent` of a window side, never below
// one pixel. Rounded to the nearest, so 75% of an odd side loses no more than
// half a pixel.
int scaledSide(int windowSide, int percent);

// Auto: the largest scale that keeps play at kTargetFps or more. Frames are
// measured only while the game is played (a menu over a still frame says
// nothing of play), in windows of kWindowSeconds of play; the scale moves at
// most one step a window.
//
// Stepping down is plain: a window below the target takes the next smaller
// scale. Stepping back up needs proof: on the way down the frame rate at both
// scales was seen, and their ratio is what going back up would cost. Only
// when the rate now, divided by that ratio, clears the target by kUpMargin
// does the scale grow again. Under a steady load the scale that was too slow
// stays predicted too slow, so it settles and never swings back and forth.
class AutoRenderScale {
public:
    static constexpr float kTargetFps = 50.0f;
    static constexpr float kWindowSeconds = 2.0f;
    static constexpr float kUpMargin = 1.2f;
    // A frame this long is a stall (a texture reload, a dragged window), not
    // the rate of play; it is left out.
    static constexpr float kStallSeconds = 0.5f;

    int percent() const { return kRenderScales[step]; }

    // One drawn frame of `seconds` real time; `inPlay` false for frames
    // under a menu. True when the scale changed with it.
    bool frame(float seconds, bool inPlay);

    // Back to the full scale with nothing learnt (a new window size, Auto
    // chosen anew).
    void reset() { *this = AutoRenderScale(); }

private:
    int step = 0;  // index into kRenderScales
    float windowTime = 0.0f;
    int windowFrames = 0;
    // The rate seen in the last window at each step, 0 before any.
    float seenFps[kRenderScaleCount] = {};
    // How much faster step k + 1 ran than step k, as seen on the way down; 0
    // before that step was left for the next.
    float speedUp[kRenderScaleCount] = {};
    // Just stepped down from here: the first window at the new step measures
    // the speed-up.
    int cameFrom = -1;
};
