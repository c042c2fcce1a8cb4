#pragma once

#include <vector>

#include "game/Message.h"
#include "game/ScreenModes.h"

// Announcements: the session's timed messages ("3...", "Go!", "Extra Life!",
// a caught capsule's name, ...) and a finished level's banner, as the 2D layer
// shows them over the scene. What shows, when a high score is worth one, and
// where each goes; the drawing itself is the renderer's.

// The message on screen: the last one due (age 0 or more). Those still
// waiting show later; null when none is due.
const Message *messageShownNow(const std::vector<Message> &messages);

// A banner with text is on screen for its whole life.
inline bool bannerShown(const Message *banner) {
    return banner && !banner->text.empty();
}

// When a game's score is worth a "#N High Score!": when it first enters the
// kept table, and again when it reaches the top, and never more often.
//
// Zeros are the empty places of a table, not scores: a fresh table is all
// zeros, and a first brick "beating" them is no feat. So a score enters the
// table, for the notice, only when it beats a real (non-zero) entry; with an
// all-zero table no notice comes during play at all. The game over still
// enters the score as ever.
class HighScoreNotice {
public:
    // A new game: nothing announced yet.
    void reset();
    // After the points of a counted hit: the place to announce (1 is the
    // highest, 10 the lowest of ten), or 0 for none. `table` ascending.
    int placeToAnnounce(const std::vector<int> &table, int score);

private:
    bool entered = false;  // the "#N" of the first real entry beaten was given
    bool top = false;      // the "#1" was given
};

// Announcements are drawn this much larger than the rest of the 2D text: they
// are read in a glance, in the middle of play.
constexpr float kAnnouncementScale = 2.0f;

struct TextSize {
    int width = 0;
    int height = 0;
};

// Where one announcement goes, in window pixels (origin top left, y down;
// right and bottom exclusive), and how opaque it is.
struct TextPlace {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    float alpha = 0.0f;
};

// The dark rim around announcement text, in pixels: enough to read the text on
// any brick, wall or ball, and at least one pixel.
int announcementRim(int textHeight);

// Opaque for most of a life: a quick fade in over the first tenth of it, out
// over the last fifth, neither longer than a moment on a long announcement.
// Translucent text shows the scene through it and reads as grey; it may do so
// only briefly.
float announcementAlpha(const Message &message);

// The banner stands still in the announcement lane: centred across, in the
// upper middle, below the score wheels and above where the paddle and the
// ball held on it stand.
TextPlace placeBanner(ScreenSize window, TextSize text, const Message &banner);

// A message in the same lane, rising by half its height over its life; under
// a banner (`banner` non-null) it stands just below it instead, so that the
// two never overlap. Never above the score wheels' bottom edge.
TextPlace placeMessage(ScreenSize window, TextSize text, const Message &message, const TextPlace *banner);
