#pragma once

#include <vector>

// Where the arrow keys (and a pad's d-pad and stick, which come as them) point
// on the High Scores page: a row with a recorded game to watch, one of the
// page's buttons, or nothing. Rows count as the table keeps its scores: row 0
// is the tenth place, at the bottom.
struct ScoresFocus {
    enum class On { Nothing, Row, Button };
    On on = On::Nothing;
    int index = 0;  // the row or the button

    bool operator==(const ScoresFocus &other) const {
        return on == other.on && (on == On::Nothing || index == other.index);
    }
    bool operator!=(const ScoresFocus &other) const { return !(*this == other); }
};

// One arrow press from `from`: `by` below 0 for Up, else Down. The walk goes down
// the screen, over the rows that have a game to watch from the best (the top)
// to the lowest, then over the buttons, and round at the ends; rows without a
// game are passed by. From nothing, or from a stop that is no longer there (a
// row whose game has gone), Down starts at the first stop and Up at the last.
// Nothing when there is no stop at all.
ScoresFocus walkScores(ScoresFocus from, int by, const std::vector<bool> &rowHasReplay, int buttonCount);
