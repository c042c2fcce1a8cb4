// The High Scores page walked by the arrows (and a pad): the rows with a game
// to watch from the top down, then the buttons, round at the ends.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/ScoresWalk.h"

// Said in a failure's message; beside the type, where the test's printer finds it.
inline std::ostream &operator<<(std::ostream &out, const ScoresFocus &focus) {
    const char *kinds[] = {"nothing", "row", "button"};
    return out << kinds[static_cast<int>(focus.on)] << " " << focus.index;
}

namespace {

using On = ScoresFocus::On;

ScoresFocus row(int r) {
    return {On::Row, r};
}
ScoresFocus button(int b) {
    return {On::Button, b};
}
const ScoresFocus nothing;

// Rows 9 (the best), 6 and 2 have a game; one button (Back) below the table.
std::vector<bool> threeGames() {
    std::vector<bool> rows(10, false);
    rows[9] = rows[6] = rows[2] = true;
    return rows;
}

TEST(ScoresWalk, PassesTheRowsWithoutAGameAndGoesRoundThroughTheButtons) {
    const std::vector<bool> rows = threeGames();
    const struct {
        ScoresFocus from;
        int by;
        ScoresFocus to;
    } cases[] = {
        {nothing, 1, row(9)},      // Down from nothing: the best game, at the top
        {nothing, -1, button(0)},  // Up from nothing: the last stop, as on every page
        {row(9), 1, row(6)},      {row(6), 1, row(2)},     {row(2), 1, button(0)}, {button(0), 1, row(9)},
        {row(9), -1, button(0)},  {button(0), -1, row(2)}, {row(2), -1, row(6)},   {row(6), -1, row(9)},
        {row(5), 1, row(9)},  // a row whose game has gone: started afresh
        {row(5), -1, button(0)},  {button(3), 1, row(9)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(walkScores(c.from, c.by, rows, 1), c.to) << "from " << c.from << " by " << c.by;
    }
}

TEST(ScoresWalk, WithoutAGameOnlyTheButtonsAndWithoutEitherNothing) {
    const std::vector<bool> none(10, false);
    EXPECT_EQ(walkScores(nothing, 1, none, 2), button(0));
    EXPECT_EQ(walkScores(button(0), 1, none, 2), button(1));
    EXPECT_EQ(walkScores(button(1), 1, none, 2), button(0));
    EXPECT_EQ(walkScores(button(0), -1, none, 1), button(0)) << "one stop: the walk stays on it";
    EXPECT_EQ(walkScores(nothing, 1, none, 0), nothing);
    EXPECT_EQ(walkScores(row(3), -1, none, 0), nothing) << "a cursor left on a row without a game goes";
    EXPECT_EQ(walkScores(nothing, 1, {}, 0), nothing) << "an empty table";
}

TEST(ScoresWalk, EveryRowWithAGameIsReachedOnceARound) {
    std::vector<bool> rows(10);
    for (int r = 0; r < 10; ++r) {
        rows[static_cast<std::size_t>(r)] = r % 3 != 1;
    }
    for (const int by : {1, -1}) {
        std::vector<int> seen(10, 0);
        ScoresFocus at = button(0);
        int buttons = 0;
        for (int n = 0; n < 8; ++n) {  // 7 rows with a game and the one button: one round
            at = walkScores(at, by, rows, 1);
            if (at.on == On::Row) {
                ASSERT_TRUE(rows[static_cast<std::size_t>(at.index)]) << at;
                ++seen[static_cast<std::size_t>(at.index)];
            } else {
                ++buttons;
            }
        }
        EXPECT_EQ(at, button(0)) << "back where it started, by " << by;
        EXPECT_EQ(buttons, 1);
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(seen[static_cast<std::size_t>(r)], rows[static_cast<std::size_t>(r)] ? 1 : 0) << r;
        }
    }
}

}  // namespace
