// Names beside a high-score table: stored on a line of their own that repeats
// the numbers, dropped when the numbers changed behind them or the line is
// damaged, carried along when a new score comes in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScoreNames.h"

namespace {

using Table = std::vector<int>;
using Names = std::vector<std::string>;

const Table kTable{0, 0, 0, 0, 0, 0, 10, 20, 30, 40};
const Names kNames{"", "", "", "", "", "", "Ann", "Bob Ray", "100%", "Zo\xc3\xab"};
const Names kNone(10);

TEST(ScoreNames, ALineReadsBackAsWritten) {
    const NamedScores table{kTable, kNames};
    const std::string line = formatScoreNames(table);
    EXPECT_EQ(line, "0: 0: 0: 0: 0: 0: 10:Ann 20:Bob%20Ray 30:100%25 40:Zo\xc3\xab");
    EXPECT_EQ(namesBeside(line, kTable), table);
}

TEST(ScoreNames, NamesThatDoNotFitTheTableOrDoNotReadAreDropped) {
    const std::string good = formatScoreNames({kTable, kNames});
    struct Case {
        const char *what;
        std::string line;
        Table table;
        Names names;
    } const cases[] = {
        {"the table as the names know it", good, kTable, kNames},
        {"a score the names do not know", good, {0, 0, 0, 0, 0, 10, 20, 30, 40, 50}, kNone},
        {"the same scores in another order", "40:A 30:B 20:C 10:D 0: 0: 0: 0: 0: 0:", kTable, kNone},
        {"one entry short", good.substr(good.find(' ') + 1), kTable, kNone},
        {"an empty line", "", kTable, kNone},
        {"an entry without its colon", "0 0: 0: 0: 0: 0: 10:Ann 20:B 30:C 40:D", kTable, kNone},
        {"a score that is no number", "0: 0: 0: 0: 0: 0: 1x:Ann 20:B 30:C 40:D", kTable, kNone},
        {"a negative score", "-1: 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D", kTable, kNone},
        {"a broken escape", "0: 0: 0: 0: 0: 0: 10:A%2 20:B 30:C 40:D", kTable, kNone},
        {"a name too long", "0: 0: 0: 0: 0: 0: 10:abcdefghijklm 20:B 30:C 40:D", kTable, kNone},
        {"a control character in a name", "0: 0: 0: 0: 0: 0: 10:A%0AB 20:B 30:C 40:D", kTable, kNone},
        {"a letter the font cannot draw", "0: 0: 0: 0: 0: 0: 10:\xe6\x9d\xb1 20:B 30:C 40:D", kTable, kNone},
        {"a name with a blank at its end", "0: 0: 0: 0: 0: 0: 10:A%20 20:B 30:C 40:D", kTable, kNone},
        {"two blanks between entries", "0: 0: 0: 0: 0: 0: 10:A  20:B 30:C 40:D", kTable, kNone},
    };
    for (const Case &c : cases) {
        const NamedScores read = namesBeside(c.line, c.table);
        EXPECT_EQ(read.scores, c.table) << c.what;  // the numbers always stay
        EXPECT_EQ(read.names, c.names) << c.what;
    }
}

TEST(ScoreNames, ANewScoreComesInNamelessBelowTheScoresItTies) {
    const NamedScores before{{0, 0, 0, 0, 0, 0, 10, 20, 20, 40},
                             {"", "", "", "", "", "", "A", "B", "C", "D"}};
    struct Case {
        const char *what;
        Table after;
        Names names;
        int newScore;
        int place;
    } const cases[] = {
        {"at the top",
         {0, 0, 0, 0, 0, 10, 20, 20, 40, 50},
         {"", "", "", "", "", "A", "B", "C", "D", ""},
         50,
         9},
        {"between", {0, 0, 0, 0, 0, 10, 20, 20, 30, 40}, {"", "", "", "", "", "A", "B", "C", "", "D"}, 30, 8},
        {"tying two named",
         {0, 0, 0, 0, 0, 10, 20, 20, 20, 40},
         {"", "", "", "", "", "A", "", "B", "C", "D"},
         20,
         6},
        {"a full table drops its lowest",
         {10, 20, 20, 40, 50, 60, 70, 80, 90, 99},
         {"A", "B", "C", "D", "", "", "", "", "", ""},
         60,
         5},
    };
    for (const Case &c : cases) {
        const NamedScores carried = carryNames(before, c.after);
        EXPECT_EQ(carried.scores, c.after) << c.what;
        EXPECT_EQ(carried.names, c.names) << c.what;
        EXPECT_EQ(placeOfNewScore(carried, c.newScore), c.place) << c.what;
    }
}

TEST(ScoreNames, OnlyAScoreAboveTheLowestEntersTheTable) {
    EXPECT_FALSE(scoreEntersTable({0, 0, 10}, 0));
    EXPECT_TRUE(scoreEntersTable({0, 0, 10}, 10));
    EXPECT_FALSE(scoreEntersTable({5, 6, 7}, 5));
    EXPECT_TRUE(scoreEntersTable({5, 6, 7}, 6));
}

TEST(ScoreNames, EveryTableHasAKeyOfItsOwn) {
    EXPECT_EQ(scoreNamesKey("levels.scores.gentle"), "names.levels.scores.gentle");
    EXPECT_NE(scoreNamesKey("levels.scores.a"), scoreNamesKey("arcade.scores.a"));
}

}  // namespace
