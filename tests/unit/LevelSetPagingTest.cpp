// Moving through many level sets: a page at a time, stopping at the ends, or straight to a letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LevelSetPaging.h"
#include "menu/MenuGeometry.h"

namespace {

TEST(LevelSetPaging, PageDownAndUpMoveAPageAndStopAtTheEnds) {
    const struct {
        int first, count, down, up;
    } cases[] = {
        {0, 12, 5, 0},    // at the top: up stays
        {5, 12, 10, 0},   //
        {10, 12, 10, 5},  // the last page: down stays, no wrap to the top
        {7, 12, 7, 2},    // a page that a letter put mid-list: down would show nothing new
        {3, 12, 8, 0},    // up stops at the top, never above it
        {0, 5, 0, 0},     // one page: nowhere to go
        {0, 0, 0, 0},     // no sets at all
        {4995, 5000, 4995, 4990},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(levelSetPageDown(c.first, c.count, 5), c.down) << c.first << " of " << c.count;
        EXPECT_EQ(levelSetPageUp(c.first, 5), c.up) << c.first << " of " << c.count;
    }
}

std::vector<LevelSetEntry> setsNamed(const std::vector<std::string> &names) {
    std::vector<LevelSetEntry> sets;
    for (const std::string &name : names) {
        sets.push_back({name, "mylevels/" + name + ".b3d", false});
    }
    return sets;
}

TEST(LevelSetPaging, ALetterGoesToTheNextSetWithItAndAgainToTheOneAfter) {
    // Byte order, as the catalogue sorts: capitals first, accented letters last.
    const std::vector<LevelSetEntry> sets =
        setsNamed({"Bravo", "alpha", "apple", "beta", "default", "delta", "zulu", "\xc3\x84rger"});
    const struct {
        int first;
        char letter;
        int want;
    } cases[] = {
        {0, 'a', 1},  // the first 'a' after the top set
        {1, 'a', 2},  // pressed again: the next one
        {2, 'a', 7},  // then the accented one, found by its base letter
        {7, 'a', 1},  // and round past the end
        {0, 'b', 3},  // the top set has the letter: the next one, in either case
        {3, 'b', 0},  // wrapping to a capital
        {4, 'z', 6},  //
        {6, 'z', 6},  // the only one: stays
        {4, 'q', 4},  // no set with the letter: nothing moves
        {4, 0, 4},    // not a letter key
    };
    for (const auto &c : cases) {
        EXPECT_EQ(levelSetWithLetter(sets, c.first, c.letter), c.want) << c.first << " '" << c.letter << "'";
    }
    EXPECT_EQ(levelSetWithLetter({}, 0, 'a'), 0);
}

TEST(LevelSetPaging, LetterAndDigitKeysAreJumpLettersAndNoOtherKey) {
    EXPECT_EQ(jumpLetterOfKey('a'), 'a');
    EXPECT_EQ(jumpLetterOfKey('z'), 'z');
    EXPECT_EQ(jumpLetterOfKey('7'), '7');
    for (const int other : {0, 3, 4, int('A'), int(' '), int('/'), 0xff1b, 0xff55, 0xff56}) {
        EXPECT_EQ(jumpLetterOfKey(other), 0) << other;
    }
}

TEST(LevelSetPaging, TheWidestLabelLeavesItsButtonAndMarkerInsideTheWindow) {
    // Window widths with the font's line height at the scale the game sets for them.
    const struct {
        int width, lineHeight;
    } windows[] = {{400, 14}, {640, 22}, {800, 27}, {1024, 35}, {1600, 54}, {1920, 54}};
    for (const auto &w : windows) {
        const int widest = levelSetLabelMaxWidth(w.width, w.lineHeight);
        for (const float y : {0.2f, 0.4f, 0.6f}) {
            const PixelRect button = menuButtonBox(w.width, w.width * 3 / 4, widest, w.lineHeight, y);
            const int marker = button.bottom - button.top;
            EXPECT_GE(button.left - marker, marker / 2) << w.width << " wide";
            EXPECT_LE(button.right + marker / 2, w.width) << w.width << " wide";
        }
        // Not needlessly short: more than half the window still carries the name.
        EXPECT_GT(widest, w.width / 2) << w.width << " wide";
    }
    EXPECT_EQ(levelSetLabelMaxWidth(10, 54), 0) << "a window too small for any label";
}

}  // namespace
