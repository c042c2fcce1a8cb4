/*
 * Feeds level files to the reader and checks its result, its log word for word and the levels it
 * built. A level is the word numbricks, a count and that many records of colour, size, x, y, z and
 * strength. The result is 0 once at least one level was read whole and -1 otherwise, and the
 * attract level stands at index 0 either way. Most tests go through load(), which reads from a
 * string; two tables of good and bad files share one test body each. The later tests cover the
 * stop report, the caps, cancelling, files on disk and the fuzz corpus.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/CollisionBox.h"
#include "game/Level.h"

namespace {

// The log says default.b3d whatever path loadLevelFile is given, so these lines also fit the test
// that loads another file from disk.
const char *const kStartLines = "     Constructing levels.\n  :: Opening default.b3d\n";
const char *const kCompleteLines = "  :: Level construction complete.\n\n";
// Closes the log of each failed read here, even when the first word was right and the fault came
// later, such as a bad count.
const char *const kKeywordError = "EE :: 'numbricks' must be the first keyword of a level file!\n";

// What one read leaves behind, kept together so that a test can check the three against each
// other.
struct Loaded {
    int result = 0;
    std::string log;
    LevelSet set;
};

// Takes a std::string rather than a char pointer, so a text with a NUL byte in it reaches the
// reader whole.
Loaded load(const std::string &text) {
    Loaded loaded;
    std::istringstream in(text);
    std::ostringstream log;
    loaded.result = readLevels(in, log, loaded.set);
    loaded.log = log.str();
    return loaded;
}

// Leaves out the attract level at index 0, so the counts match the levels as they stand in the
// file.
std::vector<size_t> brickCounts(const LevelSet &set) {
    std::vector<size_t> counts;
    for (int i = 1; i < set.count(); ++i) {
        counts.push_back(set[i].bricks.size());
    }
    return counts;
}

// Returns nothing because the ASSERT macros need a void function. They leave this helper only, not
// the calling test, and they guard the indexing below.
void expectAttractLevel(const LevelSet &set) {
    ASSERT_GE(set.count(), 1);
    ASSERT_EQ(set[0].bricks.size(), 1u);
    const Brick &b = set[0].bricks[0];
    EXPECT_EQ(b.position, Vector3(0, 0, 16));
    EXPECT_EQ(b.size, Vector3(4, 4, 4));
    EXPECT_EQ(b.colour, Steel);
    EXPECT_EQ(b.strength, 0);
    EXPECT_EQ(b.state, Standing);
    EXPECT_EQ(b.health, Brick::kFullHealth);
}

TEST(LevelFileTest, LogOfAGoodFile) {
    const Loaded loaded = load("numbricks 1\nred 1 0 0 20 1\n");
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.log, std::string(kStartLines) + kCompleteLines);
}

// The keyword must be in small letters. The refused file still leaves a set that can be used, with
// the attract level alone in it.
TEST(LevelFileTest, LogOfAWrongFirstWord) {
    const Loaded loaded = load("NUMBRICKS 1\nred 1 0 0 20 1\n");
    EXPECT_EQ(loaded.result, -1);
    EXPECT_EQ(loaded.log, std::string(kStartLines) + kKeywordError);
    EXPECT_EQ(loaded.set.count(), 1);
    expectAttractLevel(loaded.set);
}

// The first read leaves the attract level and two more, 3 in all. The second must come to 2; a
// reader that appended would end with more.
TEST(LevelFileTest, ReloadStartsFromAnEmptySet) {
    LevelSet set;
    std::ostringstream log;
    std::istringstream first("numbricks 1 blue 1 0 0 0 1 numbricks 0");
    ASSERT_EQ(readLevels(first, log, set), 0);
    ASSERT_EQ(set.count(), 3);
    std::istringstream second("numbricks 0");
    ASSERT_EQ(readLevels(second, log, set), 0);
    EXPECT_EQ(set.count(), 2);
    expectAttractLevel(set);
}

struct GoodFile {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // and must be unique in its table.
    const char *name;
    const char *text;
    // In file order and without the attract level; {0} is one level with no bricks.
    std::vector<size_t> bricksPerLevel;
};

class GoodFileTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(GoodFileTest, LevelsAndBricks) {
    const GoodFile &file = GetParam();
    const Loaded loaded = load(file.text);
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.log, std::string(kStartLines) + kCompleteLines);
    expectAttractLevel(loaded.set);
    EXPECT_EQ(brickCounts(loaded.set), file.bricksPerLevel);
}

// A word other than numbricks where a level could begin ends the file without an error. That is
// why the broken text after "end" does no harm: it is never parsed.
const GoodFile kGoodFiles[] = {
    {"OnlyAnEmptyLevel", "numbricks 0", {0}},
    {"EndsWithoutANewline", "numbricks 2 blue 1 0 0 0 1 green 1 0 0 0 1", {2}},
    {"AnyOtherWordEndsTheFile",
     "numbricks 1 blue 1 0 0 0 1\nnumbricks 2\nred 1 0 0 0 1\nred 1 1 1 1 1\nend\nnumbricks 5 rubbish 1.2.3",
     {1, 2}},
    {"WordRightAfterAnEmptyLevel", "numbricks 0 numbricks 0 the end", {0, 0}},
    {"TabsAndCarriageReturns", "\t numbricks\t1\r\n\r\nviolet\t3 \t-1.25 2 3.5e1\t0\r\n", {1}},
    {"PlusSigns", "numbricks +1 blue +2 +1.5 -3 +10 +3", {1}},
};

// Names each case by its table entry instead of its index, so a failure tells which file it was.
INSTANTIATE_TEST_SUITE_P(Files, GoodFileTest, ::testing::ValuesIn(kGoodFiles),
                         [](const ::testing::TestParamInfo<GoodFile> &info) { return info.param.name; });

// Size comes before the position and strength after it. The single size 2 fills all three axes,
// while displaySize stays zero after loading.
TEST(LevelFileTest, RecordBecomesACube) {
    const Loaded loaded = load("numbricks 1 green 2 1.5 -3 10 3");
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(loaded.set.count(), 2);
    ASSERT_EQ(loaded.set[1].bricks.size(), 1u);
    const Brick &b = loaded.set[1].bricks[0];
    EXPECT_EQ(b.position, Vector3(1.5f, -3.0f, 10.0f));
    EXPECT_EQ(b.size, Vector3(2, 2, 2));
    EXPECT_EQ(b.displaySize, Vector3());
    EXPECT_EQ(b.colour, Green);
    EXPECT_EQ(b.strength, 3);
    EXPECT_EQ(b.state, Standing);
    EXPECT_EQ(b.health, Brick::kFullHealth);
}

// The reader goes by words alone: records may share a line or be spread over many, and blank lines
// and indents change nothing.
TEST(LevelFileTest, LayoutOfLinesCarriesNoMeaning) {
    const Loaded packed = load("numbricks 2 red 1 2.5 -4 12 2 cyan 3 0 0 30 0 numbricks 1 steel 2 -8 8 25 0");
    const Loaded spread = load(
        "numbricks\n2\nred\n1\n2.5\n-4\n12\n2\n\n\ncyan 3\n0 0 30\n0\n"
        "   numbricks 1\n\tsteel 2 -8\n8 25 0\n\n");
    ASSERT_EQ(packed.result, 0);
    ASSERT_EQ(spread.result, 0);
    ASSERT_EQ(packed.set.count(), 3);
    ASSERT_EQ(spread.set.count(), 3);
    // Level 0 is the attract level and does not come from the text, so the comparison begins at 1.
    for (int level = 1; level < 3; ++level) {
        const std::vector<Brick> &a = packed.set[level].bricks;
        const std::vector<Brick> &b = spread.set[level].bricks;
        // The sizes must agree first, because one index runs through both lists.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].position, b[i].position);
            EXPECT_EQ(a[i].size, b[i].size);
            EXPECT_EQ(a[i].colour, b[i].colour);
            EXPECT_EQ(a[i].strength, b[i].strength);
        }
    }
}

TEST(LevelFileTest, ColourWords) {
    // In the order of the colour enum, because the index is compared with the colour. A new colour
    // needs its word here too, as the loop runs to BrickColourCount.
    const char *const words[] = {"blue", "cyan", "green", "red", "violet", "yellow", "steel"};
    for (int i = 0; i < BrickColourCount; ++i) {
        EXPECT_EQ(colourFromWord(words[i]), i) << words[i];
    }
    // The whole word must match: another case, a trailing space or a newline makes it unknown.
    for (const char *unknown : {"Blue", "STEEL", "grey", "", "blue ", "red\n"}) {
        EXPECT_EQ(colourFromWord(unknown), -1) << unknown;
    }
}

// One table serves the reader, the writer, the editor and the picture names:
// every colour's word reads back as that colour, and a colour outside the set
// (a brick the level file never made) is written as blue rather than garbage.
TEST(LevelFileTest, ColourWordsRoundTrip) {
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        EXPECT_EQ(colourFromWord(brickColourWord(colour)), colour) << colour;
    }
    // The values next to the range on both sides, and one far outside. The cast gives the list a
    // single element type.
    for (const int outside : {-1, static_cast<int>(BrickColourCount), 1000}) {
        EXPECT_STREQ(brickColourWord(outside), "blue") << outside;
    }
}

TEST(LevelFileTest, UnknownColourTakesThePreviousBricksColour) {
    // The first brick has no predecessor and is blue; later ones carry the
    // colour over, across a level boundary too.
    const Loaded loaded = load(
        "numbricks 3 purple 1 0 0 0 1  yellow 1 0 0 0 1  Red 1 0 0 0 1\n"
        "numbricks 3 pink 1 0 0 0 1  blue 1 0 0 0 1  steel 1 0 0 0 1");
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(brickCounts(loaded.set), (std::vector<size_t>{3, 3}));
    // Purple has nothing before it and becomes blue; yellow is known; "Red" with a capital is
    // unknown and stays yellow. Pink, first in the next level, takes that yellow over, then blue
    // and steel are read as written.
    const int expected[2][3] = {{Blue, Yellow, Yellow}, {Yellow, Blue, Steel}};
    for (int level = 1; level <= 2; ++level) {
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(loaded.set[level].bricks[i].colour, expected[level - 1][i])
                << "level " << level << " brick " << i;
        }
    }
}

// A file that stops early, and what must be left of it.
struct BadFile {
    const char *name;
    std::string text;
    // 0 if a whole level came before the fault, else -1. A broken level is dropped as a whole,
    // including the bricks already read from it.
    int result;
    int levels;            // including the attract level
    std::string stopLine;  // the extra error line, empty when none
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

// Builds the expected log in the order it is written: the start lines, the stop line if there is
// one, then the closing line that goes with the result.
TEST_P(BadFileTest, StopsCleanlyAndSaysWhere) {
    const BadFile &file = GetParam();
    const Loaded loaded = load(file.text);
    EXPECT_EQ(loaded.result, file.result);
    EXPECT_EQ(loaded.set.count(), file.levels);
    expectAttractLevel(loaded.set);
    std::string expectedLog = kStartLines;
    if (!file.stopLine.empty()) {
        expectedLog += file.stopLine + "\n";
    }
    // A fault in a later level still ends with the line for a complete construction, because the
    // levels before it count as loaded.
    expectedLog += file.result == 0 ? kCompleteLines : kKeywordError;
    EXPECT_EQ(loaded.log, expectedLog);
}

// For a word that stands where a number belongs and cannot be read as one.
std::string unreadableAt(int line) {
    return "EE :: Level file unreadable at line " + std::to_string(line) + "; the levels before it are kept.";
}

// For a count that is a proper number but outside what the reader accepts.
std::string limitAt(const std::string &why, int line) {
    return "EE :: Level file: " + why + " at line " + std::to_string(line) +
           "; the levels before it are kept.";
}

// Must stand above kBadFiles, which uses it: objects at namespace scope are set up in the order
// they are defined within a file.
const std::string kTooManyBricks = "more than 10000 bricks";

// The line is that of the last word read, not of the end: "numbricks 1", a blank line, "blue" and
// more blank lines give 3.
std::string endsAt(int line) {
    return "EE :: Level file ends inside a level at line " + std::to_string(line) +
           "; the levels before it are kept.";
}

// One good level, then a second whose only brick carries `record` on line 3.
std::string secondLevelWith(const std::string &record) {
    // The good level before it makes the result 0 and the number of levels 2, so these cases
    // differ only in the record.
    return "numbricks 1\nblue 1 0 0 20 1\nnumbricks 1 " + record + "\n";
}

std::string badTokenOnLine17() {
    std::string text = "numbricks 2\n";
    for (int line = 2; line <= 15; ++line) {
        text += "\n";
    }
    return text + "red 1 0 0 10 1\nred 1 0 zero 10 1\n";
}

// A count too low is no error: the extra brick's colour stands where a keyword could, so it ends
// the file like any other word. A count too high runs into the end and costs the level. Numbers
// must be whole words, finite and within the range of their type, so 1e-50, which a float cannot
// hold, is refused just like 1e39.
const BadFile kBadFiles[] = {
    {"Empty", "", -1, 1, ""},
    {"OnlyWhitespace", " \n\t\r\n", -1, 1, ""},
    {"FirstWordMisspelt", "numbrick 1 blue 1 0 0 0 1", -1, 1, ""},
    {"KeywordGlued", "numbricks1 blue 1 0 0 0 1", -1, 1, ""},
    {"NoCount", "numbricks", -1, 1, endsAt(1)},
    {"CountNotANumber", "numbricks two\nblue 1 0 0 0 1", -1, 1, unreadableAt(1)},
    {"EndsInsideTheFirstBrick", "numbricks 1\nblue 1 0 0", -1, 1, endsAt(2)},
    {"EndsAfterAColourWord", "numbricks 1\n\nblue\n\n", -1, 1, endsAt(3)},
    {"SecondLevelWithoutCount", "numbricks 1 blue 1 0 0 0 1\nnumbricks\n", 0, 2, endsAt(2)},
    {"SizeNotANumber", secondLevelWith("red big 0 0 0 1"), 0, 2, unreadableAt(3)},
    {"SizeNotAnInteger", secondLevelWith("red 1.5 0 0 0 1"), 0, 2, unreadableAt(3)},
    {"StrengthNotAnInteger", secondLevelWith("red 1 0 0 0 3.0"), 0, 2, unreadableAt(3)},
    {"NumberWithTrailingLetters", secondLevelWith("red 1 12abc 0 0 1"), 0, 2, unreadableAt(3)},
    {"DecimalComma", secondLevelWith("red 1 1,5 0 0 1"), 0, 2, unreadableAt(3)},
    {"HexFloat", secondLevelWith("red 1 0x10 0 0 1"), 0, 2, unreadableAt(3)},
    {"DoubleSign", secondLevelWith("red 1 +-1 0 0 1"), 0, 2, unreadableAt(3)},
    {"NaNCoordinate", secondLevelWith("red 1 nan 0 0 1"), 0, 2, unreadableAt(3)},
    {"InfiniteCoordinate", secondLevelWith("red 1 0 inf 0 1"), 0, 2, unreadableAt(3)},
    {"NegativeInfinity", secondLevelWith("red 1 0 0 -infinity 1"), 0, 2, unreadableAt(3)},
    {"CoordinateBeyondFloat", secondLevelWith("red 1 0 0 1e39 1"), 0, 2, unreadableAt(3)},
    {"CoordinateBelowFloat", secondLevelWith("red 1 1e-50 0 0 1"), 0, 2, unreadableAt(3)},
    {"StrengthBeyondInt", secondLevelWith("red 1 0 0 0 99999999999"), 0, 2, unreadableAt(3)},
    {"CountBeyondInt", "numbricks 1 blue 1 0 0 0 1\nnumbricks 2147483648\n", 0, 2, unreadableAt(2)},
    // A count beyond the cap is a fault of the file, said where it stands.
    {"AbsurdCount", "numbricks 1 blue 1 0 0 0 1\nnumbricks 2000000000\nred 1 0 0 0 1\n", 0, 2,
     limitAt(kTooManyBricks, 2)},
    {"AbsurdFirstCount", "numbricks 2147483647 blue 1 0 0 0 1", -1, 1, limitAt(kTooManyBricks, 1)},
    {"CountJustOverTheCap", "numbricks 0\nnumbricks 10001\n", 0, 2, limitAt(kTooManyBricks, 2)},
    {"NegativeCount", "numbricks -3\n", -1, 1, limitAt("negative brick count", 1)},
    {"NegativeCountInTheSecondLevel", "numbricks 1 blue 1 0 0 0 1\n\nnumbricks -5\nred 1 0 0 0 1\n", 0, 2,
     limitAt("negative brick count", 3)},
    {"CountTooLow", "numbricks 1\nblue 1 0 0 0 1\nred 1 0 0 0 1\n", 0, 2, ""},
    {"CountTooHigh", "numbricks 3\nblue 1 0 0 0 1\nred 1 0 0 0 1\n", -1, 1, endsAt(3)},
    {"LineNumbersCountEveryLine", badTokenOnLine17(), -1, 1, unreadableAt(17)},
    {"CarriageReturnLineEnds", "numbricks 1\r\nblue 1 0 0 0 1\r\nnumbricks 1\r\nred x 0 0 0 1\r\n", 0, 2,
     unreadableAt(4)},
    {"OverlongNumber", secondLevelWith("red 1 0." + std::string(300, '0') + "1 0 0 1"), 0, 2,
     unreadableAt(3)},
    {"NulByteInANumber", secondLevelWith(std::string("red 1 0 0 1") + '\0' + " 1"), 0, 2, unreadableAt(3)},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile> &info) { return info.param.name; });

// Where the unread rest begins: the editor writes it back after the levels.
TEST(LevelFileTest, TellsWhereTheUnreadRestBegins) {
    struct Case {
        const char *name;
        std::string text;
        // Counted in bytes from the start of the text, or -1 when nothing is left. It points at
        // the keyword of the level that failed, not at the bad word: 12 bytes for the first line
        // and two spaces give 14.
        long long restOffset;
        std::string why;
    } const cases[] = {
        {"read to its end", "numbricks 1 blue 1 0 0 0 1\n", -1, ""},
        {"a word ends it", "numbricks 0\nend of levels\n", 12, ""},
        {"a broken second level", "numbricks 0\n  numbricks 1 red x 0 0 1\nnumbricks 0\n", 14,
         "not a number"},
        {"a negative count", "numbricks 0 numbricks -1", 12, "negative brick count"},
        {"ends inside a level", "numbricks 0\nnumbricks 2 red 1 0 0 0 1", 12, "ends inside a level"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        std::ostringstream log;
        LevelSet set;
        // A new report for each case, so nothing from the case before can pass for an answer.
        LevelReadStop stop;
        readLevels(in, log, set, "x.b3d", &stop);
        EXPECT_EQ(stop.restOffset, c.restOffset);
        EXPECT_EQ(stop.why, c.why);
    }
}

TEST(LevelFileTest, TheLevelCapKeepsTheLevelsBeforeIt) {
    std::string text;
    // The <= writes one level more than the cap allows.
    for (int i = 0; i <= kMaxLevelsPerFile; ++i) {
        text += "numbricks 0\n";
    }
    std::istringstream in(text);
    std::ostringstream log;
    LevelSet set;
    LevelReadStop stop;
    EXPECT_EQ(readLevels(in, log, set, "x.b3d", &stop), 0);
    // The levels up to the cap, and the attract level, which does not count towards it.
    EXPECT_EQ(set.count(), kMaxLevelsPerFile + 1);
    EXPECT_EQ(stop.why, "more than 10000 levels");
    // With one level on each line, the first level refused stands on the line after the cap.
    EXPECT_EQ(stop.line, kMaxLevelsPerFile + 1);
    // Each "numbricks 0" with its newline is 12 bytes, so the refused level begins right after the
    // cap's worth of them. Writing the rest back from there loses nothing.
    EXPECT_EQ(stop.restOffset, static_cast<long long>(kMaxLevelsPerFile) * 12);
}

// Stands in for a player who has asked to quit: it says yes whenever the reader asks.
bool alwaysCancel() {
    return true;
}

TEST(LevelFileTest, AQuitRequestStopsALongRead) {
    // The long run of spaces gives the reader time to ask between the two levels.
    std::string text = "numbricks 1 blue 1 0 0 0 1\n" + std::string(200000, ' ') + "numbricks 0\n";
    std::istringstream in(text);
    std::ostringstream log;
    LevelSet set;
    LevelReadStop stop;
    EXPECT_EQ(readLevels(in, log, set, "x.b3d", &stop, alwaysCancel), 0);
    EXPECT_TRUE(stop.cancelled);
    // The attract level and the first level. The one behind the spaces was not read, and what was
    // complete before the stop is kept.
    EXPECT_EQ(set.count(), 2);
}

TEST(LevelFileTest, OnlyRegularFilesAreOpened) {
    // A device that never ends and a directory. Reading the first to its end would hang the game,
    // so the kind of file has to be checked before reading.
    for (const char *path : {"/dev/zero", "/tmp"}) {
        SCOPED_TRACE(path);
        std::ostringstream log;
        LevelSet set;
        LevelReadStop stop;
        EXPECT_EQ(loadNamedLevelFile(path, log, set, &stop), -1);
        EXPECT_EQ(stop.why, "not a regular file");
        // No line was read, so there is none to name.
        EXPECT_EQ(stop.line, 0);
    }
}

// A word of 100000 letters is handled like any unknown colour: the brick takes the red of the one
// before it, and the numbers behind the word are still read in step.
TEST(LevelFileTest, OverlongColourWordIsJustUnknown) {
    const Loaded loaded = load("numbricks 2 red 1 0 0 0 1 " + std::string(100000, 'q') + " 1 0 0 0 1");
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(brickCounts(loaded.set), std::vector<size_t>{2});
    EXPECT_EQ(loaded.set[1].bricks[1].colour, Red);
}

TEST(LevelFileTest, HugeFiniteNumbersAreKeptAndHarmless) {
    // Values at the edge of their types: the largest and smallest int, coordinates just inside the
    // float range, and a negative size, which turns the third brick inside out.
    const Loaded loaded = load(
        "numbricks 3 blue 2147483647 3.4e38 -3.4e38 1e-30 -2147483648\n"
        "yellow 2147483647 0 0 0 2147483647\n"
        "red -5 0 0 10 1");
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(brickCounts(loaded.set), std::vector<size_t>{3});
    // A copy, because the frames below change the bricks.
    Level level = loaded.set[1];
    EXPECT_EQ(level.bricks[0].position, Vector3(3.4e38f, -3.4e38f, 1e-30f));
    // The size is stored as a float, which cannot hold 2147483647 exactly, so the expected value
    // goes through the same rounding.
    EXPECT_EQ(level.bricks[0].size, splat(2147483647.0f));
    EXPECT_EQ(level.bricks[0].strength, INT_MIN);
    EXPECT_EQ(level.bricks[2].size, splat(-5.0f));

    // Frames of play against them: far away, around the whole field, and
    // inside out. None of them touches a ball in the field or goes wrong.
    const Vector3 balls[] = {{0, 0, 0}, {15.5f, -11.5f, 31.5f}, {0, 0, 10}, {-3, 2, 5}};
    for (int frame = 0; frame < 3; ++frame) {
        for (Brick &brick : level.bricks) {
            brick.advance(0.016f);
            for (const Vector3 &ball : balls) {
                // A zero vector means no contact.
                EXPECT_EQ(contactNormal(brick, ball, Vector3(3, -2, 16)), Vector3());
            }
            // Hit whether or not a ball touched it, so that the extreme strengths go through the
            // health sums in each of the three frames.
            brick.hit();
        }
    }
    // Its strength is negative, so a hit adds health, and the sum stops at the largest int. The
    // last hit came after the last advance, which is why the raised value can still be seen.
    EXPECT_EQ(level.bricks[0].health, INT_MAX);  // healed without overflow
    // The next advance brings the health back down to full.
    level.bricks[0].advance(0.016f);
    EXPECT_EQ(level.bricks[0].health, Brick::kFullHealth);
    // The largest strength breaks the brick, and further hits while it is breaking do not change
    // that.
    EXPECT_EQ(level.bricks[1].state, Breaking);
    // Three hits at strength 1 leave 4.
    EXPECT_EQ(level.bricks[2].health, 4);
}

// A file that cannot be opened gives the same result and log as an empty one, so callers have a
// single failure to handle.
TEST(LevelFileTest, MissingFileFailsLikeAWrongFirstWord) {
    LevelSet set;
    std::ostringstream log;
    EXPECT_EQ(loadLevelFile(::testing::TempDir() + "/no-such-dir/default.b3d", log, set), -1);
    EXPECT_EQ(log.str(), std::string(kStartLines) + kKeywordError);
    EXPECT_EQ(set.count(), 1);
    expectAttractLevel(set);
}

TEST(LevelFileTest, LoadsAFileFromDisk) {
    const std::string path = ::testing::TempDir() + "/zorvex_level_file_test.b3d";
    {
        std::ofstream out(path);
        out << "numbricks 2\ncyan 2 -4 0 16 1\nred 2 4 0 16 7\nnumbricks 1\nsteel 3 0 0 24 0\n";
    }
    LevelSet set;
    std::ostringstream log;
    EXPECT_EQ(loadLevelFile(path, log, set), 0);
    // Removed before the checks on the log and the levels, so the file is gone even if those fail.
    std::remove(path.c_str());
    EXPECT_EQ(log.str(), std::string(kStartLines) + kCompleteLines);
    EXPECT_EQ(brickCounts(set), (std::vector<size_t>{2, 1}));
}

// Every seed of the level fuzzer, and every finding kept there, must load to
// one of the two clean outcomes.
TEST(LevelFileTest, FuzzCorpusLoadsCleanly) {
    // The directory comes from the build as a macro. If it does not exist, the iterator below
    // throws and the test fails.
    const std::filesystem::path dir = std::filesystem::path(ZORVEX_FUZZ_CORPUS_DIR) / "level";
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        // Binary, so the reader gets the bytes exactly as they are stored, carriage returns
        // included.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as the
        // declaration of a function.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Loaded loaded = load(text);
        // Names the file in each failure up to the end of this round of the loop.
        SCOPED_TRACE(entry.path().filename().string());
        expectAttractLevel(loaded.set);
        if (loaded.result == 0) {
            // Success means at least one level besides the attract level.
            EXPECT_GE(loaded.set.count(), 2);
        } else {
            EXPECT_EQ(loaded.result, -1);
            // Failure leaves the attract level alone, with nothing half read beside it.
            EXPECT_EQ(loaded.set.count(), 1);
        }
        for (int i = 1; i < loaded.set.count(); ++i) {
            for (const Brick &b : loaded.set[i].bricks) {
                // Infinite or undefined coordinates would spoil the sums of a collision, so none
                // may get through, whatever the file says.
                EXPECT_TRUE(std::isfinite(b.position.x) && std::isfinite(b.position.y) &&
                            std::isfinite(b.position.z));
                // The colour must be one of the enum's values, also for a brick whose colour word
                // was unknown.
                EXPECT_GE(b.colour, 0);
                EXPECT_LT(b.colour, BrickColourCount);
            }
        }
        ++files;
    }
    // An empty directory would run no checks and pass, so a few files are required.
    EXPECT_GE(files, 3);
}

}  // namespace
