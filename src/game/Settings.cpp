/*
 * Holds the theme colour table and finds a colour's index in it by distance.
 */
#include "game/Settings.h"

const Vector3 kThemeColours[kThemeColourCount] = {
    {0.0f, 0.0f, 1.0f},  // blue
    {0.0f, 1.0f, 1.0f},  // cyan
    {0.0f, 1.0f, 0.0f},  // green
    {1.0f, 0.0f, 0.0f},  // red
    {1.0f, 0.0f, 1.0f},  // violet
    {1.0f, 1.0f, 0.0f},  // yellow
    {1.0f, 1.0f, 1.0f},  // white
};

int themeIndexOf(const Vector3 &colour) {
    for (int i = 0; i < kThemeColourCount; ++i) {
        // Table colours lie at least 1 apart, so no more than one can match.
        if (manhattanDistance(colour, kThemeColours[i]) < kSameVectorTolerance)
            return i;
    }
    return -1;
}
