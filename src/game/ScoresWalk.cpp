/*
 * Rebuilds the list of stops on each call, looks up the current focus in it and moves one place,
 * so a focus whose row has lost its game is simply not found.
 */
#include "game/ScoresWalk.h"

#include <algorithm>

ScoresFocus walkScores(ScoresFocus from, int by, const std::vector<bool> &rowHasReplay, int buttonCount) {
    // The stops in the order the screen shows them, top to bottom.
    std::vector<ScoresFocus> stops;
    for (int row = static_cast<int>(rowHasReplay.size()); row-- > 0;) {
        if (rowHasReplay[static_cast<std::size_t>(row)]) {
            stops.push_back({ScoresFocus::On::Row, row});
        }
    }
    for (int button = 0; button < buttonCount; ++button) {
        stops.push_back({ScoresFocus::On::Button, button});
    }
    if (stops.empty()) {
        return ScoresFocus();
    }
    const int count = static_cast<int>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (from.on == ScoresFocus::On::Nothing || at == stops.end()) {
        return by < 0 ? stops.back() : stops.front();
    }
    const int index = static_cast<int>(at - stops.begin());
    // Only the sign of `by` counts, and 0 goes down.
    const int step = by < 0 ? -1 : 1;
    // Adding count keeps the sum from going negative: Up from index 0 of 3 gives (0 - 1 + 3) % 3 =
    // 2.
    return stops[static_cast<std::size_t>((index + step + count) % count)];
}
