/*
 * Looks sizes up in a fixed table and tests them, frame included, against the room on the screen.
 */
#include "game/ScreenModes.h"

namespace {
// Smallest first: screenModeForRun steps down the indices to find a smaller window.
constexpr ScreenSize kModes[kScreenModeCount] = {
    {400, 300}, {640, 480}, {800, 600}, {1024, 768}, {1600, 1200}};
constexpr int kDefaultMode = 2;
}  // namespace

ScreenSize screenModeSize(int screenResolution) {
    if (screenResolution < 0 || screenResolution >= kScreenModeCount)
        screenResolution = kDefaultMode;
    return kModes[screenResolution];
}

bool screenModeFits(int screenResolution, ScreenSize room, ScreenSize frame) {
    const ScreenSize mode = screenModeSize(screenResolution);
    return mode.width + frame.width <= room.width && mode.height + frame.height <= room.height;
}

int screenModeForRun(int screenResolution, ScreenSize room, ScreenSize frame) {
    if (screenModeFits(screenResolution, room, frame)) {
        // An index outside the table comes back unchanged when the default size fits.
        return screenResolution;
    }
    // Never larger than the choice: a mode outside 0..4 stands for 800 x 600.
    int mode = screenResolution >= 0 && screenResolution < kScreenModeCount ? screenResolution : kDefaultMode;
    // Stops at mode 0 even if that does not fit either, so there is an answer for any room.
    while (mode > 0 && !screenModeFits(mode, room, frame)) {
        --mode;
    }
    return mode;
}

int fourThirdsWidth(ScreenSize window) {
    // Multiplying first keeps the division exact for 768: 3072 / 3 = 1024.
    const int fromHeight = window.height * 4 / 3;
    return window.width < fromHeight ? window.width : fromHeight;
}
