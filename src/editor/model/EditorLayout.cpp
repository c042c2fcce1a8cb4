/*
 * Computes the editor's 2D geometry and timings from plain numbers, with no drawing state. Text is
 * wrapped greedily through the caller's measuring function, and the resulting line count sets the
 * height of the help band. That band and the plan are placed first, because the status area and
 * the 3D framing take the room they leave. The remaining functions map time to brightness and box
 * coordinates to plan pixels.
 */
#include "editor/model/EditorLayout.h"

#include <algorithm>
#include <cmath>

#include "editor/model/EditorModel.h"
#include "game/Field.h"

namespace {

// Appends `word` to `lines`, breaking it between characters where it is
// wider than a line; the last line stays open for the next word.
void placeWord(std::vector<std::string> &lines, const std::string &word, const std::string &gap, int width,
               const TextWidth &measure) {
    // The whole candidate line is measured, gap included, rather than adding up the widths of its
    // parts.
    if (!lines.empty() && !lines.back().empty() && measure(lines.back() + gap + word) <= width) {
        lines.back() += gap + word;
        return;
    }
    // An empty last line is reused, so no blank line appears before the word.
    if (lines.empty() || !lines.back().empty()) {
        lines.emplace_back();
    }
    for (char c : word) {
        // A line takes its first character even if that alone is too wide; otherwise a tiny width
        // would never let the word advance.
        if (!lines.back().empty() && measure(lines.back() + c) > width) {
            lines.emplace_back();
        }
        lines.back() += c;
    }
}

std::vector<std::string> splitOn(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            // Runs of separators, and those at either end, give no empty parts.
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

std::vector<std::string> wrapWords(const std::string &text, int width, const TextWidth &measure) {
    std::vector<std::string> lines;
    for (const std::string &word : splitOn(text, ' ')) {
        placeWord(lines, word, " ", width, measure);
    }
    return lines;
}

std::vector<std::string> wrapPairs(const std::vector<std::string> &pairs, const std::string &separator,
                                   int width, const TextWidth &measure) {
    std::vector<std::string> lines;
    for (const std::string &pair : pairs) {
        if (!lines.empty() && measure(lines.back() + separator + pair) <= width) {
            lines.back() += separator + pair;
        } else if (measure(pair) <= width) {
            lines.push_back(pair);
        } else {
            for (const std::string &line : wrapWords(pair, width, measure)) {
                // The last piece stays open, so the next pair may join it if it fits.
                lines.push_back(line);
            }
        }
    }
    return lines;
}

bool overlaps(const EditorRect &a, const EditorRect &b) {
    // Strict comparisons match the exclusive right and bottom: rectangles that only share an edge
    // do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int helpWidth(int windowWidth) {
    // At least one pixel, even where the window is narrower than its two margins.
    return std::max(1, windowWidth - 2 * EditorLayout::kMargin);
}

EditorLayout layoutEditor(int windowWidth, int windowHeight, int lineHeight, int helpLines) {
    const int m = EditorLayout::kMargin;
    EditorLayout layout;
    // With a height of 600 and three lines of 16, the band starts at 600 - 48 - 12 = 540.
    layout.help = {0, windowHeight - helpLines * lineHeight - 2 * m, windowWidth, windowHeight};
    // A square, as the box is as wide as it is deep; big enough to read, small
    // enough to leave the view its room.
    const int side = std::clamp(std::min(windowWidth, windowHeight) / 4, 48, 240);
    // An 800 by 600 window gives a side of 600 / 4 = 150, so the plan spans x 644 to 794 and y 6
    // to 156.
    layout.plan = {windowWidth - m - side, m, windowWidth - m, m + side};
    // The game draws its frame-rate line at the very corner, one line high;
    // that row stays free even while it is off, so nothing jumps when it is
    // switched on.
    layout.status = {m, lineHeight + m / 2, layout.plan.left - m, layout.help.top};
    layout.framing = framingBetween(windowWidth, windowHeight, lineHeight + m, layout.help.top - m);
    return layout;
}

Framing framingBetween(int windowWidth, int windowHeight, int clearTop, int clearBottom) {
    Framing framing;
    // Without room the default framing is returned, which also keeps the divisions below away from
    // a zero window size.
    if (windowWidth <= 0 || windowHeight <= 0 || clearBottom <= clearTop) {
        return framing;
    }
    const Camera ahead = Camera::following(Vector3());
    const float z = static_cast<float>(EditorModel::kNearestDepth);
    // Starting from zero keeps the centre of the view inside the measured extent.
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    for (const float x : {-field::kHalfWidth, field::kHalfWidth}) {
        for (const float y : {-field::kHalfHeight, field::kHalfHeight}) {
            float ndcX = 0.0f, ndcY = 0.0f;
            ahead.project(Vector3(x, y, z), windowWidth, windowHeight, ndcX, ndcY);
            left = std::min(left, ndcX);
            right = std::max(right, ndcX);
            bottom = std::min(bottom, ndcY);
            top = std::max(top, ndcY);
        }
    }
    const float h = static_cast<float>(windowHeight);
    // Rows count downward while normalised device y runs from 1 at the top to -1 at the foot: row
    // 150 of 600 becomes 0.5.
    const float roomTop = 1.0f - 2.0f * static_cast<float>(clearTop) / h;
    const float roomBottom = 1.0f - 2.0f * static_cast<float>(clearBottom) / h;
    const float side =
        1.0f - 2.0f * static_cast<float>(EditorLayout::kMargin) / static_cast<float>(windowWidth);
    // The tightest of the limits wins, and the 1 prevents enlarging. The sides are symmetric,
    // hence twice `side` for the available width.
    framing.scale = std::min({1.0f, (roomTop - roomBottom) / (top - bottom), 2.0f * side / (right - left)});
    // Moves the middle of the scaled outline to the middle of the room. For an outline centred on
    // zero and room from 0.9 down to -0.8, the raise is 0.05.
    framing.raise = (roomTop + roomBottom) / 2.0f - framing.scale * (top + bottom) / 2.0f;
    return framing;
}

float ghostPulse(unsigned milliseconds) {
    const double pi = std::acos(-1.0);
    // The remainder is taken in integers, so precision does not suffer as the clock grows. At 700
    // ms the phase is 0.5 and the pulse is 1.
    const double phase = static_cast<double>(milliseconds % kGhostPulseMs) / kGhostPulseMs;
    return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * pi * phase));
}

float removalFade(unsigned millisecondsSince) {
    // Tested first, since the subtraction below would go negative; 450 ms gives 0.5.
    if (millisecondsSince >= kRemovalFadeMs) {
        return 0.0f;
    }
    return 1.0f - static_cast<float>(millisecondsSince) / static_cast<float>(kRemovalFadeMs);
}

PlanPoint planPoint(const EditorRect &plan, float x, float z) {
    // Seen down the box from the paddle, +x is on the left: the plan keeps that side there.
    const float across = (field::kHalfWidth - x) / (2.0f * field::kHalfWidth);
    // 0 at the paddle's plane and 1 at the far wall; it is subtracted from the bottom below
    // because pixel rows grow downward.
    const float deep = (z - field::kPaddlePlane) / (field::kFarWall - field::kPaddlePlane);
    return {static_cast<float>(plan.left) + across * static_cast<float>(plan.width()),
            static_cast<float>(plan.bottom) - deep * static_cast<float>(plan.height())};
}
