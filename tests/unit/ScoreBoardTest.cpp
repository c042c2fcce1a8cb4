/*
 * Exercises the score's arithmetic and the eight wheels that roll towards it. A wheel holds tenths
 * of a digit, with the units at index 0, so a settled 2 reads 20 and a full turn is 100. Adding
 * points changes the score at once, while the shown wheels follow over later calls to rollWheels.
 * Tests that compare digits therefore roll until shown and target agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ScoreBoard.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void rollUntilSettled(ScoreBoard &board) {
    // Both arrays are compared afresh each frame because a carry can raise the next wheel's target
    // on the way. The frame limit ends a roll that would not settle, and the callers' own checks
    // then fail.
    for (int frame = 0; frame < 100000 && board.wheelShown != board.wheelTarget; ++frame) {
        board.rollWheels(kStep);
    }
}

TEST(ScoreBoard, StartsAGameWithFourLivesAndTheFirstExtraLifeAt500) {
    ScoreBoard board;
    board.addPoints(730);
    board.lives = 0;
    // Score, lives and a wheel are all disturbed first, so reset has something to restore in each.
    board.wheelShown[3] = 40;
    board.reset();
    EXPECT_EQ(board.score, 0);
    EXPECT_EQ(board.lives, 4);
    EXPECT_EQ(board.nextExtraLife, 500);
    EXPECT_EQ(board.wheelTarget, ScoreBoard::Wheels{});
    EXPECT_EQ(board.wheelShown, ScoreBoard::Wheels{});
}

TEST(ScoreBoard, GivesAnExtraLifeEvery500PointsOfTenPointHits) {
    ScoreBoard board;
    std::vector<int> hitsWithExtraLife;
    for (int hit = 1; hit <= 150; ++hit) {
        if (board.addPoints(10)) {
            hitsWithExtraLife.push_back(hit);
        }
    }
    // Reaching the threshold exactly is enough: hit 50 makes 500 points. After 1500 points the
    // next life stands at 2000.
    EXPECT_EQ(hitsWithExtraLife, (std::vector<int>{50, 100, 150}));
    EXPECT_EQ(board.lives, 4 + 3);
    EXPECT_EQ(board.nextExtraLife, 2000);
}

TEST(ScoreBoard, TwelveHitsSettleTheWheelsAtZeroTwentyAndTen) {
    ScoreBoard board;
    for (int hit = 0; hit < 12; ++hit) {
        board.addPoints(10);
        // Rolling between hits lets points arrive while wheels are still turning.
        board.rollWheels(kStep);
    }
    rollUntilSettled(board);
    EXPECT_EQ(board.shownWheels(), (ScoreBoard::Wheels{0, 20, 10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(board.wheelTarget, board.wheelShown);
}

// Settled wheels show the score's decimal digits, however the points arrived.
TEST(ScoreBoard, SettledWheelsShowTheDigitsOfTheScore) {
    const struct {
        int points;
        int times;
    } cases[] = {{10, 1}, {10, 100}, {1230, 1}, {500, 7}, {9990, 1}, {10, 1001}};
    for (const auto &c : cases) {
        ScoreBoard board;
        for (int i = 0; i < c.times; ++i) {
            board.addPoints(c.points);
            board.rollWheels(kStep);
        }
        rollUntilSettled(board);
        ASSERT_EQ(board.wheelShown, board.wheelTarget) << c.points << " x " << c.times;
        int digits = board.score;
        for (int wheel = 0; wheel < ScoreBoard::kWheelCount; ++wheel) {
            // For 1230 the digits come off as 0, 3, 2, 1, so the first wheels must show 0, 30, 20,
            // 10 and the rest 0.
            EXPECT_EQ(board.wheelShown[wheel], 10 * (digits % 10))
                << "wheel " << wheel << " for score " << board.score;
            digits /= 10;
        }
    }
}

TEST(ScoreBoard, UpperWheelsRollFasterThanTheLowerThree) {
    ScoreBoard board;
    for (int wheel = 0; wheel < ScoreBoard::kWheelCount; ++wheel) {
        board.wheelTarget[wheel] = 50;
    }
    board.rollWheels(0.1f);  // 12.8 then 6.4 tenths allowed, each truncated
    // The upper five take both allowances, 12 + 6 = 18; truncating only their sum, 19.2, would
    // give 19.
    EXPECT_EQ(board.shownWheels(), (ScoreBoard::Wheels{12, 12, 12, 18, 18, 18, 18, 18}));
}

TEST(ScoreBoard, RollingNeverOvershootsTheTarget) {
    ScoreBoard board;
    board.wheelTarget = {3, 0, 0, 0, 0, 15, 0, 0};
    board.rollWheels(1.0f);
    EXPECT_EQ(board.shownWheels(), (ScoreBoard::Wheels{3, 0, 0, 0, 0, 15, 0, 0}));
}

TEST(ScoreBoard, AFullTurnCarriesOneDigitToTheNextWheelButNotPastTheLast) {
    ScoreBoard board;
    board.wheelShown[0] = 99;
    board.wheelTarget[0] = 150;
    board.wheelShown[7] = 140;
    // The last wheel has no neighbour to carry to, so it stops at 150 and keeps both values
    // instead of losing a turn.
    board.wheelTarget[7] = 150;
    board.rollWheels(0.1f);
    EXPECT_EQ(board.wheelShown[0], 11);  // 99 + 12 = 111, less the turn
    EXPECT_EQ(board.wheelTarget[0], 50);
    EXPECT_EQ(board.wheelTarget[1], 10);
    EXPECT_EQ(board.wheelShown[1], 0);  // the carry rolls from the next frame on
    EXPECT_EQ(board.wheelShown[7], 150);
    EXPECT_EQ(board.wheelTarget[7], 150);
}

}  // namespace
