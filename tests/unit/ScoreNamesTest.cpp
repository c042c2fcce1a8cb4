// Names beside a high-score table: stored on a line of their own that repeats
// the numbers, each name carried with its score when the table changes, a name
// or entry that does not read kept as it stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ScoreNames.h"
#include "store/ScoreNamesLine.h"

namespace {

using Table = std::vector<int>;
using Names = std::vector<std::string>;

// Scores ascend, and a name belongs to the score at the same index.
const Table kTable{0, 0, 0, 0, 0, 0, 10, 20, 30, 40};
// The names include a blank, a percent sign and a letter of two UTF-8 bytes, each treated
// differently when written.
const Names kNames{"", "", "", "", "", "", "Ann", "Bob Ray", "100%", "Zo\xc3\xab"};
const Names kNone(10);

TEST(ScoreNames, ALineReadsBackAsWritten) {
    const NamedScores table{kTable, kNames};
    const std::string line = formatScoreNames(table);
    // Blanks separate entries, so one inside a name becomes %20, and the percent sign itself
    // becomes %25 to keep the escapes reversible. The bytes of the accented letter go out as they
    // are.
    EXPECT_EQ(line, "0: 0: 0: 0: 0: 0: 10:Ann 20:Bob%20Ray 30:100%25 40:Zo\xc3\xab");
    EXPECT_EQ(namesBeside(line, kTable), table);
}

TEST(ScoreNames, EachNameGoesWithItsScoreAndABadOneCostsNoOther) {
    const std::string good = formatScoreNames({kTable, kNames});
    // Expected when the entry for 10 cannot be read: its place is nameless, while 20, 30 and 40
    // keep theirs.
    const Names annLost{"", "", "", "", "", "", "", "B", "C", "D"};
    // Entries are matched to the table by score, not by position. An entry with a readable score
    // but a bad name is written back at that score, as with 10:A%2. One without a usable score,
    // such as 1x:Ann, -1:Z or a bare 0, has no place in the table and goes to the end of the line.
    struct Case {
        const char *what;
        std::string line;
        Table table;
        Names names;
        std::string writtenBack;  // the line after the names are stored again unchanged
    } const cases[] = {
        {"the table as the names know it", good, kTable, kNames, good},
        // Another copy merged a 50 in: the names stay on their scores.
        {"a score the names do not know",
         good,
         {0, 0, 0, 0, 0, 10, 20, 30, 40, 50},
         {"", "", "", "", "", "Ann", "Bob Ray", "100%", "Zo\xc3\xab", ""},
         "0: 0: 0: 0: 0: 10:Ann 20:Bob%20Ray 30:100%25 40:Zo\xc3\xab 50:"},
        {"the same scores in another order", "40:D 30:C 20:B 10:A 0: 0: 0: 0: 0: 0:", kTable,
         Names{"", "", "", "", "", "", "A", "B", "C", "D"}, "0: 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D"},
        {"an empty line", "", kTable, kNone, "0: 0: 0: 0: 0: 0: 10: 20: 30: 40:"},
        {"an entry without its colon", "0 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D", kTable,
         Names{"", "", "", "", "", "", "A", "B", "C", "D"}, "0: 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D 0"},
        {"a score that is no number", "0: 0: 0: 0: 0: 0: 1x:Ann 20:B 30:C 40:D", kTable, annLost,
         "0: 0: 0: 0: 0: 0: 10: 20:B 30:C 40:D 1x:Ann"},
        {"a negative score", "-1:Z 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D", kTable,
         Names{"", "", "", "", "", "", "A", "B", "C", "D"}, "0: 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D -1:Z"},
        {"a broken escape", "0: 0: 0: 0: 0: 0: 10:A%2 20:B 30:C 40:D", kTable, annLost,
         "0: 0: 0: 0: 0: 0: 10:A%2 20:B 30:C 40:D"},
        {"a name too long", "0: 0: 0: 0: 0: 0: 10:abcdefghijklm 20:B 30:C 40:D", kTable, annLost,
         "0: 0: 0: 0: 0: 0: 10:abcdefghijklm 20:B 30:C 40:D"},
        {"a control character in a name", "0: 0: 0: 0: 0: 0: 10:A%0AB 20:B 30:C 40:D", kTable, annLost,
         "0: 0: 0: 0: 0: 0: 10:A%0AB 20:B 30:C 40:D"},
        {"a letter the font cannot draw", "0: 0: 0: 0: 0: 0: 10:\xe6\x9d\xb1 20:B 30:C 40:D", kTable, annLost,
         "0: 0: 0: 0: 0: 0: 10:\xe6\x9d\xb1 20:B 30:C 40:D"},
        {"two blanks between entries", "0: 0: 0: 0: 0: 0: 10:A  20:B 30:C 40:D", kTable,
         Names{"", "", "", "", "", "", "A", "B", "C", "D"}, "0: 0: 0: 0: 0: 0: 10:A 20:B 30:C 40:D"},
    };
    for (const Case &c : cases) {
        const NamedScores read = namesBeside(c.line, c.table);
        EXPECT_EQ(read.scores, c.table) << c.what;  // the numbers always stay
        EXPECT_EQ(read.names, c.names) << c.what;
        // Storing again must not lose text that could not be read, so the unread entries have to
        // travel inside the NamedScores along with the names.
        EXPECT_EQ(formatScoreNames(read), c.writtenBack) << c.what;
    }
}

// A name that did not read stays with its score as the table moves on, and is
// dropped only with its score.
TEST(ScoreNames, AnUnreadNameTravelsWithItsScore) {
    const NamedScores read = namesBeside("0: 0: 0: 0: 0: 0: 10:abcdefghijklm 20:B 30:C 40:D", kTable);
    // The new 35 pushes out one of the zeros, so the 10 with its unread name moves from index 6 to
    // 5.
    NamedScores carried = carryNames(read, {0, 0, 0, 0, 0, 10, 20, 30, 35, 40});
    EXPECT_EQ(placeOfNewScore(carried, 10), -1);  // not nameless: its name is only unread
    // Five zeros, then 10, 20 and 30 come before it, which makes 35 index 8, the slot the name is
    // put into next.
    EXPECT_EQ(placeOfNewScore(carried, 35), 8);
    carried.names[8] = "New";
    EXPECT_EQ(formatScoreNames(carried), "0: 0: 0: 0: 0: 10:abcdefghijklm 20:B 30:C 35:New 40:D");
    // The lowest score is now 20, so 10 has left the table and its unread text goes with it.
    EXPECT_EQ(formatScoreNames(carryNames(carried, {20, 30, 35, 40, 50, 60, 70, 80, 90, 99})),
              "20:B 30:C 35:New 40:D 50: 60: 70: 80: 90: 99:");
}

TEST(ScoreNames, ANewScoreComesInNamelessBelowTheScoresItTies) {
    // Two scores of 20 with different names show which of the tied entries a third one pushes
    // along.
    const NamedScores before{{0, 0, 0, 0, 0, 0, 10, 20, 20, 40},
                             {"", "", "", "", "", "", "A", "B", "C", "D"}};
    // A higher index is a better rank. A third 20 therefore takes index 6, under B and C, which
    // keep their order at 7 and 8. In the last case several scores are nameless, and the place
    // must be that of 60, index 5, not the first empty name at 4.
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

// Equalling the lowest score is not enough, even when that is one of the zeros a table starts
// with. Equalling a higher one is: a second 6 enters 5, 6, 7 and drives out the 5.
TEST(ScoreNames, OnlyAScoreAboveTheLowestEntersTheTable) {
    EXPECT_FALSE(scoreEntersTable({0, 0, 10}, 0));
    EXPECT_TRUE(scoreEntersTable({0, 0, 10}, 10));
    EXPECT_FALSE(scoreEntersTable({5, 6, 7}, 5));
    EXPECT_TRUE(scoreEntersTable({5, 6, 7}, 6));
}

TEST(ScoreNames, EveryTableHasAKeyOfItsOwn) {
    EXPECT_EQ(scoreNamesKey("levels.scores.gentle"), "names.levels.scores.gentle");
    // Both keys end in scores.a, so a key built from the ending alone would mix the names of two
    // tables. Putting the prefix before the whole key keeps them apart.
    EXPECT_NE(scoreNamesKey("levels.scores.a"), scoreNamesKey("arcade.scores.a"));
}

}  // namespace
