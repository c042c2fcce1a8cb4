// Two copies of the game in one folder: the one that quits last adds only its
// own new scores to the table the other left, in either order.
#include <gtest/gtest.h>

#include <vector>

#include "store/ScoreMerge.h"

namespace {

using Table = std::vector<int>;

// A copy's own new scores are those in now beyond the ones in start, and just these join the
// disk's table. With both played, 40 and 50 are new, so they land between the other copy's 30 and
// 99. Tables run from lowest to highest with ten places.
TEST(ScoreMerge, EachCopyAddsOnlyWhatItsOwnGamesAdded) {
    const Table start{0, 0, 0, 0, 0, 0, 0, 10, 20, 30};
    struct Case {
        const char *name;
        Table onDisk;
        Table now;
        Table merged;
    } const cases[] = {
        {"no game played: the file stays as the other copy left it",
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 99},
         start,
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 99}},
        {"both played",
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 99},
         {0, 0, 0, 0, 0, 10, 20, 30, 40, 50},
         {0, 0, 0, 0, 10, 20, 30, 40, 50, 99}},
        {"the same score twice is two games",
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 40},
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 40},
         {0, 0, 0, 0, 0, 10, 20, 30, 40, 40}},
        {"the file as it was read",
         start,
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 77},
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 77}},
        {"a full table drops the lowest",
         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {0, 0, 0, 0, 0, 0, 10, 20, 30, 15},
         {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // In the full-table case only 15 is new, although now is unsorted there. It pushes out 5,
        // and the 20 and 30 known from start do not come back.
        EXPECT_EQ(mergeScoreTables(c.onDisk, start, c.now, 10), c.merged);
    }
}

TEST(ScoreMerge, QuittingInEitherOrderGivesTheSameTable) {
    const Table start(10, 0);
    const Table first{0, 0, 0, 0, 0, 0, 0, 0, 0, 120};
    const Table second{0, 0, 0, 0, 0, 0, 0, 0, 80, 300};
    // The inner merge is the copy that quits first, and its result is the disk the second one
    // finds. Both measure against the same start, the table as read, so neither takes the other's
    // scores for its own.
    const Table oneThenTwo = mergeScoreTables(mergeScoreTables(start, start, first, 10), start, second, 10);
    const Table twoThenOne = mergeScoreTables(mergeScoreTables(start, start, second, 10), start, first, 10);
    EXPECT_EQ(oneThenTwo, twoThenOne);
    EXPECT_EQ(oneThenTwo, (Table{0, 0, 0, 0, 0, 0, 0, 80, 120, 300}));
}

}  // namespace
