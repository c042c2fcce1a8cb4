// The level sets that ship with the game: every level must load, be winnable
// and fit in the box the ball can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/Level.h"

namespace {

const std::string kShippedFolder = std::string(ZORVEX_SOURCE_DIR) + "/data/levels";

// Directory entries come in no specified order, so the paths are sorted to keep the parameterised
// tests in the same order from run to run.
std::vector<std::string> shippedSets() {
    std::vector<std::string> paths;
    for (const auto &file : std::filesystem::directory_iterator(kShippedFolder)) {
        if (file.path().extension() == ".b3d") {
            paths.push_back(file.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The walls enclose x -16..16 and y -12..12 and end at z = 32; the paddle moves
// in z = 0, and bricks keep 4 units clear of it so a ball has room to come back.
constexpr float kHalfWidth = 16.0f;
constexpr float kHalfHeight = 12.0f;
constexpr float kFarWall = 32.0f;
constexpr float kPaddleClearance = 4.0f;

// Sizes are half extents: two bricks overlap only if their centres are closer than the sum of the
// sizes on all three axes at once. The comparison is strict, so bricks may share a face: centres 2
// apart in x with size.x 1 each give 2 < 2, which is false.
bool overlap(const Brick &a, const Brick &b) {
    return std::fabs(a.position.x - b.position.x) < a.size.x + b.size.x &&
           std::fabs(a.position.y - b.position.y) < a.size.y + b.size.y &&
           std::fabs(a.position.z - b.position.z) < a.size.z + b.size.z;
}

std::string describe(int level, int brick, const Brick &b) {
    std::ostringstream out;
    out << "level " << level << " brick " << brick << " at (" << b.position.x << ", " << b.position.y << ", "
        << b.position.z << ") size " << b.size.x;
    return out.str();
}

// Each test gets a fresh fixture and so loads its file anew; log keeps the reader's messages for
// the failure output. The tests assert result == 0 before they look at set, and the initial -1
// cannot pass for a successful load.
class ShippedLevels : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { result = loadLevelFile(GetParam(), log, set); }

    std::ostringstream log;
    LevelSet set;
    int result = -1;
};

TEST(ShippedSets, TheDefaultSetAndAtLeastTwoMore) {
    const std::vector<std::string> sets = shippedSets();
    EXPECT_GE(sets.size(), 3u);
    EXPECT_NE(std::find(sets.begin(), sets.end(), kShippedFolder + "/default.b3d"), sets.end());
}

TEST_P(ShippedLevels, LoadCompletelyWithTheAttractLevelAndTenMoreOrTwelveInTheDefaultSet) {
    ASSERT_EQ(result, 0) << log.str();
    // The reader keeps the levels before a broken record and says so with "EE".
    EXPECT_EQ(log.str().find("EE"), std::string::npos) << log.str();
    const bool isDefault = GetParam() == kShippedFolder + "/default.b3d";
    // count() includes level 0, the attract level, so 13 means twelve levels to play and 11 means
    // ten.
    EXPECT_GE(set.count(), isDefault ? 13 : 11);
}

TEST_P(ShippedLevels, EveryLevelCanBeCompleted) {
    ASSERT_EQ(result, 0) << log.str();
    // Starts at 1 because the attract level need not be winnable. Bricks with a strength of zero
    // or less do not count as breakable.
    for (int i = 1; i < set.count(); ++i) {
        int breakable = 0;
        for (const Brick &b : set[i].bricks) {
            breakable += b.strength > 0 ? 1 : 0;
        }
        EXPECT_GT(breakable, 0) << "level " << i;
    }
}

TEST_P(ShippedLevels, EveryBrickIsInsideTheFieldAndClearOfThePaddle) {
    ASSERT_EQ(result, 0) << log.str();
    for (int i = 1; i < set.count(); ++i) {
        const auto &bricks = set[i].bricks;
        for (size_t j = 0; j < bricks.size(); ++j) {
            const Brick &b = bricks[j];
            SCOPED_TRACE(describe(i, static_cast<int>(j), b));
            EXPECT_GE(b.size.x, 1.0f);
            // Adding the size to the centre gives the outer face, which may touch the limit: x =
            // 15 with size.x 1 reaches exactly 16 and passes.
            EXPECT_LE(std::fabs(b.position.x) + b.size.x, kHalfWidth);
            EXPECT_LE(std::fabs(b.position.y) + b.size.y, kHalfHeight);
            EXPECT_LE(b.position.z + b.size.z, kFarWall);
            EXPECT_GE(b.position.z - b.size.z, kPaddleClearance);
        }
    }
}

TEST_P(ShippedLevels, NoTwoBricksOfALevelOverlap) {
    ASSERT_EQ(result, 0) << log.str();
    for (int i = 1; i < set.count(); ++i) {
        const auto &bricks = set[i].bricks;
        for (size_t j = 0; j < bricks.size(); ++j) {
            // Starting after j compares each pair once and no brick with itself.
            for (size_t k = j + 1; k < bricks.size(); ++k) {
                EXPECT_FALSE(overlap(bricks[j], bricks[k]))
                    << describe(i, static_cast<int>(j), bricks[j]) << " and brick " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, ShippedLevels, ::testing::ValuesIn(shippedSets()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // my-set.b3d runs as my_set. The names must also stay unique within
                             // the suite.
                             std::string name = std::filesystem::path(info.param).stem().string();
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
