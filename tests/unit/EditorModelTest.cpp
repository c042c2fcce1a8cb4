// The level editor's model: where a brick may go, undo and redo of every
// change, and the writer read back by the game's own loader.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editor/model/EditorCamera.h"
#include "editor/model/EditorModel.h"
#include "editor/model/LevelWriter.h"

namespace {

// The size is half the edge: in the placement table two cubes of size 2 are face to face when
// their centres are 4 apart, and overlap at 3.
Brick cube(float x, float y, float z, float size, int colour = Red, int strength = 3) {
    return Brick(Vector3(x, y, z), splat(size), colour, strength);
}

Level levelOf(std::vector<Brick> bricks) {
    Level level;
    level.bricks = std::move(bricks);
    return level;
}

// What the loader reads back, without the attract level.
std::vector<Level> readBack(const std::string &text, int *result = nullptr) {
    std::istringstream in(text);
    std::ostringstream log;
    LevelSet set;
    const int status = readLevels(in, log, set);
    if (result) {
        *result = status;
    }
    // The attract level sits first in the loaded set, so three levels written come back as the
    // last three of four. The test for an empty set keeps begin() + 1 from going past end() when
    // nothing was loaded.
    return std::vector<Level>(set.levels.begin() + (set.levels.empty() ? 0 : 1), set.levels.end());
}

// Bricks are compared by position in the list, so a change of order counts as a difference. The
// size checks use ASSERT because the loops index both lists by the length of the first; a failed
// one leaves only this helper, and the calling test goes on.
void expectSameLevels(const std::vector<Level> &a, const std::vector<Level> &b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].bricks.size(), b[i].bricks.size()) << "level " << i;
        for (size_t j = 0; j < a[i].bricks.size(); ++j) {
            const Brick &x = a[i].bricks[j];
            const Brick &y = b[i].bricks[j];
            EXPECT_EQ(x.position, y.position) << "level " << i << " brick " << j;
            EXPECT_EQ(x.size, y.size) << "level " << i << " brick " << j;
            EXPECT_EQ(x.colour, y.colour) << "level " << i << " brick " << j;
            EXPECT_EQ(x.strength, y.strength) << "level " << i << " brick " << j;
        }
    }
}

// The expected results follow from centre plus or minus size. A size 2 cube at x 14 reaches 16 and
// fits, at 15 it reaches 17 and does not; at z 30 it reaches 32 and fits, at 31 it does not; at z
// 6 its near face is at 4, at 5 it is at 3 and too close. Each refused case breaks just one rule,
// so the table does not depend on the order in which the rules are tried.
TEST(EditorPlacement, TableOfCases) {
    const Level level = levelOf({cube(0, 0, 16, 2)});
    const struct {
        Brick brick;
        Placement expected;
    } cases[] = {
        {cube(8, 0, 16, 2), Placement::Allowed},
        {cube(4, 0, 16, 2), Placement::Allowed},  // face to face with the brick there
        {cube(3, 0, 16, 2), Placement::Overlaps},
        {cube(0, 0, 16, 1), Placement::Overlaps},  // inside it
        {cube(14, 0, 16, 2), Placement::Allowed},  // touching the side wall
        {cube(15, 0, 16, 2), Placement::OutsideField},
        {cube(0, -11, 20, 2), Placement::OutsideField},
        {cube(0, 0, 30, 2), Placement::Allowed},  // touching the end wall
        {cube(0, 0, 31, 2), Placement::OutsideField},
        {cube(0, 0, 6, 2), Placement::Allowed},  // 4 units in front of the paddle
        {cube(0, 0, 5, 2), Placement::NearPaddle},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(checkPlacement(level, c.brick), c.expected)
            << c.brick.position.x << "," << c.brick.position.y << "," << c.brick.position.z;
    }
}

TEST(EditorPlacement, TheViewRayMeetsTheNearestBrickFirst) {
    // Three bricks in a row down the box, and one off to the side.
    const Level level = levelOf({cube(0, 0, 24, 2), cube(0, 0, 12, 2), cube(8, 0, 8, 2), cube(0, 0, 18, 2)});
    // The result is an index into the level's list. Of the three bricks on this ray, index 1 has
    // its near face at z 10, ahead of index 3 at 16 and index 0 at 22, so neither the first nor
    // the last in the list may win by its place there.
    EXPECT_EQ(firstBrickOnRay(level, Vector3(0, 0, -24), unitZ), 1);
    EXPECT_EQ(firstBrickOnRay(level, Vector3(8, 0, -24), unitZ), 2);
    // At y 5 the ray passes over cubes that reach only from -2 to 2, and -1 stands for no brick.
    EXPECT_EQ(firstBrickOnRay(level, Vector3(0, 5, -24), unitZ), -1);
    // Behind the eye does not count.
    EXPECT_EQ(firstBrickOnRay(level, Vector3(0, 0, 30), unitZ), -1);
}

TEST(EditorModel, AGhostPlacedAtTheWindowCentreOfAnEmptyLevelIsAllowed) {
    EditorModel model;
    const EditorCamera camera = EditorCamera::following(400, 300, 800, 600);
    Vector3 point;
    // The mouse position becomes a ray, and the ray a point on the plane at the cursor's depth;
    // aimAt takes that point in field units, not pixels. The assertion stops the test before an
    // unset point could be used.
    ASSERT_TRUE(meetPlane(camera.eye, camera.rayThrough(400, 300, 800, 600), model.depth(), point));
    model.aimAt(point.x, point.y);
    EXPECT_EQ(model.ghostBrick().position, Vector3(0, 0, EditorModel::kStartDepth));
    EXPECT_EQ(model.ghostPlacement(), Placement::Allowed);
    EXPECT_TRUE(model.placeGhost());
    // The same place again overlaps: refused, and nothing recorded.
    EXPECT_FALSE(model.placeGhost());
    EXPECT_EQ(model.currentLevel().bricks.size(), 1u);
}

TEST(EditorModel, TheCursorFollowsTheMouseAcrossTheScreen) {
    // The box's x axis runs right to left on screen, as the paddle's does.
    EditorModel model;
    const EditorCamera camera = EditorCamera::following(700, 100, 800, 600);
    Vector3 point;
    ASSERT_TRUE(meetPlane(camera.eye, camera.rayThrough(700, 100, 800, 600), model.depth(), point));
    model.aimAt(point.x, point.y);
    // Pixel 700 is right of the centre at 400, which gives a negative x. Pixel 100 is above the
    // centre at 300, since window rows count downwards, which gives a positive y.
    EXPECT_LT(model.ghostBrick().position.x, -4.0f);
    EXPECT_GT(model.ghostBrick().position.y, 4.0f);
}

TEST(EditorModel, UndoAndRedoWalkEveryKindOfChange) {
    // The bricks at x -8 and 8 leave the middle free, so the ghost aimed at 0, 0 is not refused.
    EditorModel model({levelOf({cube(-8, 0, 16, 2), cube(8, 0, 16, 2)})});
    const std::vector<Level> start = model.levels();

    model.aimAt(0, 0);
    ASSERT_TRUE(model.placeGhost());
    const std::vector<Level> placed = model.levels();
    // Taking the brick at index 0 makes undo prove that it goes back to the front; one appended at
    // the end would fail the comparison in order.
    ASSERT_TRUE(model.removeBrick(0));  // the first brick of the file
    const std::vector<Level> removed = model.levels();
    // Inserting also moves to the new level, so the next brick goes there. These are two edits
    // before the next snapshot, hence the 2 in stepsBetween.
    ASSERT_TRUE(model.insertLevelAfterCurrent());
    EXPECT_EQ(model.currentIndex(), 1);
    model.aimAt(4, 4);
    ASSERT_TRUE(model.placeGhost());
    const std::vector<Level> twoLevels = model.levels();
    // Changing level is not an edit and adds no undo step. It makes the first level current, so
    // the deletion leaves the inserted level with its one brick.
    model.previousLevel();
    ASSERT_TRUE(model.deleteCurrentLevel());
    const std::vector<Level> deleted = model.levels();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].bricks.size(), 1u);

    // Back through every step to the start; redo brings each back in turn.
    const std::vector<std::vector<Level>> states = {start, placed, removed, twoLevels, deleted};
    const size_t stepsBetween[] = {1, 1, 2, 1};  // edits between neighbouring states
    // stepsBetween[s - 1] is the number of edits from state s - 1 to state s. Going back from
    // twoLevels to removed therefore takes two undos, and all five edits are used up when the loop
    // ends, so one more undo must return false.
    for (size_t s = states.size() - 1; s > 0; --s) {
        for (size_t i = 0; i < stepsBetween[s - 1]; ++i) {
            ASSERT_TRUE(model.undo());
        }
        expectSameLevels(model.levels(), states[s - 1]);
    }
    EXPECT_FALSE(model.undo());
    for (size_t s = 1; s < states.size(); ++s) {
        for (size_t i = 0; i < stepsBetween[s - 1]; ++i) {
            ASSERT_TRUE(model.redo());
        }
        expectSameLevels(model.levels(), states[s]);
    }
    EXPECT_FALSE(model.redo());
}

TEST(EditorModel, UndoShowsTheLevelItChangesAndANewEditDropsTheRedos) {
    EditorModel model({Level(), Level()});
    model.nextLevel();
    model.aimAt(0, 0);
    ASSERT_TRUE(model.placeGhost());
    model.previousLevel();
    // The edit was made on level 1 but level 0 is showing, so undo has to switch levels as well.
    // The next ghost then lands on level 1, where the undone brick is gone and the new one is
    // bricks[0].
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.currentIndex(), 1);
    model.aimAt(-6, 0);
    ASSERT_TRUE(model.placeGhost());
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(model.currentLevel().bricks[0].position.x, -6.0f);
}

TEST(EditorModel, TheOnlyLevelCannotBeDeleted) {
    EditorModel model;
    // A refused deletion must leave the history empty too, or undo would offer a step that changes
    // nothing.
    EXPECT_FALSE(model.deleteCurrentLevel());
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(model.levels().size(), 1u);
}

TEST(EditorModel, DirtyFollowsTheHistoryNotTheEditCount) {
    EditorModel model;
    EXPECT_FALSE(model.dirty());
    model.aimAt(0, 0);
    model.placeGhost();
    EXPECT_TRUE(model.dirty());
    model.undo();
    EXPECT_FALSE(model.dirty());  // back where it was loaded
    model.redo();
    model.markSaved();
    EXPECT_FALSE(model.dirty());
    model.undo();
    EXPECT_TRUE(model.dirty());
    // A different edit where the saved one was: the saved state is gone for good.
    model.aimAt(8, 0);
    // The history is one edit long again, as it was when saved, but with a brick at x 8 instead of
    // 0. Comparing the number of steps alone would wrongly call this saved.
    model.placeGhost();
    EXPECT_TRUE(model.dirty());
    model.undo();
    EXPECT_TRUE(model.dirty());
}

TEST(EditorModel, TheBrushCyclesThroughEveryChoice) {
    EditorModel model;
    std::vector<int> colours, sizes, strengths;
    for (int i = 0; i < 8; ++i) {
        // Values are noted before each cycle, so every list begins with the brush's starting
        // choice. Eight passes take the seven colours round to Green again, the four sizes round
        // twice, and the eight strengths from 7 through 0 up to 6.
        colours.push_back(model.brush.colour);
        sizes.push_back(model.brush.size);
        strengths.push_back(model.brush.strength);
        model.cycleColour();
        model.cycleSize();
        model.cycleStrength();
    }
    EXPECT_EQ(colours, (std::vector<int>{Green, Red, Violet, Yellow, Steel, Blue, Cyan, Green}));
    EXPECT_EQ(sizes, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_EQ(strengths, (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6}));
    // Depth stops at its ends instead of wrapping as the brush does, so steps beyond the limit
    // have no effect.
    for (int i = 0; i < 40; ++i) {
        model.moveDepth(1);
    }
    EXPECT_EQ(model.depth(), EditorModel::kFarthestDepth);
    for (int i = 0; i < 40; ++i) {
        model.moveDepth(-1);
    }
    EXPECT_EQ(model.depth(), EditorModel::kNearestDepth);
}

TEST(LevelWriter, TheLoaderReadsBackTheSameLevelsInTheSameOrder) {
    // These values strain the number format: 123456.7f would come out as 123457 at a stream's
    // usual six digits. The empty level in the middle must keep its place, and the writer has to
    // pass on positions that lie far outside the field.
    const std::vector<Level> levels = {
        levelOf({cube(-9, 4, 20, 2, Cyan, 7), cube(0.1f, -3.25f, 1e-7f, 1, Steel, 0),
                 cube(-0.0f, 5, 30, 4, Blue, -2)}),
        Level(),
        levelOf({cube(1.5f, -3, 10, 2, Green, 3), cube(123456.7f, 0, 0, 3, Yellow, 1)}),
    };
    int result = -1;
    const std::vector<Level> back = readBack(levelFileText(levels), &result);
    ASSERT_EQ(result, 0);
    expectSameLevels(back, levels);
}

TEST(LevelWriter, WritesTheGrammarOneBrickALine) {
    const std::string text = levelFileText({levelOf({cube(1.5f, -3, 10, 2, Green, 3)}), Level()});
    // After the colour come the size, once for a cube, then x, y and z, then the strength. A blank
    // line separates levels, and none follows the last.
    EXPECT_EQ(text, "numbricks 1\n    green 2 1.5 -3 10 3\n\nnumbricks 0\n");
}

TEST(LevelWriter, TheShippedSetSurvivesARoundTrip) {
    LevelSet set;
    std::ostringstream log;
    ASSERT_EQ(loadLevelFile(std::string(ZORVEX_SOURCE_DIR) + "/data/levels/default.b3d", log, set), 0);
    // The attract level is left out here as readBack leaves it out of the copy, so both lists
    // start at the same level.
    const std::vector<Level> levels(set.levels.begin() + 1, set.levels.end());
    expectSameLevels(readBack(levelFileText(levels)), levels);
}

}  // namespace
