#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Camera.h"

// Where the editor's 2D layer goes in a window of any size, and the few
// timings of its pictures. No SDK: the width of a text comes from a function
// the drawing passes in, the font's own measure.

using TextWidth = std::function<int(const std::string &)>;

// `text` in lines no wider than `width`, broken between words; a word wider
// than a whole line (a long path) is broken between characters.
std::vector<std::string> wrapWords(const std::string &text, int width, const TextWidth &measure);

// The key help: `pairs` ("C colour") joined by `separator`, with lines broken
// only between pairs, so a key never ends up on another line than its action.
// A pair wider than a whole line is broken between words.
std::vector<std::string> wrapPairs(const std::vector<std::string> &pairs, const std::string &separator,
                                   int width, const TextWidth &measure);

// Window pixels, origin top left; right and bottom exclusive.
struct EditorRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

bool overlaps(const EditorRect &a, const EditorRect &b);

struct EditorLayout {
    static constexpr int kMargin = 6;

    // The game's frame-rate line takes the first line at the top left.
    EditorRect status;  // the editor's lines, under it
    EditorRect plan;    // the map of the level, top right
    EditorRect help;    // the key help, a band at the foot
    // The view, looking straight ahead, shows the box's outline at the
    // nearest depth whole between the frame-rate line and the key help.
    Framing framing;
};

// The framing that puts the outline of the box at the nearest depth the
// cursor reaches, seen straight ahead, between rows `clearTop` and
// `clearBottom` and inside the window's sides; never larger than the game's.
Framing framingBetween(int windowWidth, int windowHeight, int clearTop, int clearBottom);

// `lineHeight` is the font's; `helpLines` how many lines the key help takes
// at the width `help` offers (see helpWidth).
EditorLayout layoutEditor(int windowWidth, int windowHeight, int lineHeight, int helpLines);

// The width the key help may fill in a window this wide.
int helpWidth(int windowWidth);

// The ghost's gentle beat, 0 to 1 and back once every kGhostPulseMs.
constexpr unsigned kGhostPulseMs = 1400;
float ghostPulse(unsigned milliseconds);

// A removed brick fades from 1 to 0 over kRemovalFadeMs after its removal.
constexpr unsigned kRemovalFadeMs = 900;
float removalFade(unsigned millisecondsSince);

// A point of the box seen from above, in pixels of the plan: the side walls
// at its left and right as the view shows them, the end wall at its top, the
// paddle's plane at its foot.
struct PlanPoint {
    float x = 0.0f;
    float y = 0.0f;
};
PlanPoint planPoint(const EditorRect &plan, float x, float z);
