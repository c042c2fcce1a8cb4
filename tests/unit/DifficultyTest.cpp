// Easy, Normal and Hard: what each changes in a game, Normal being the game as
// it was before there was a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "game/Arcade.h"
#include "game/Capsule.h"
#include "game/Difficulty.h"
#include "game/Field.h"
#include "game/GameRandom.h"
#include "game/LevelGenerator.h"
#include "store/PreferencesFile.h"
#include "store/RulesChoice.h"

namespace {

using sessiontest::outOfTheWay;
using sessiontest::SessionFixture;

// The rules' own constants, from before the choice: Normal must be them exactly.
TEST(DifficultyTable, NormalIsTheGameAsItWas) {
    // The comparisons are exact even for fractions, since Normal must hold the same values as the
    // constants and not merely close ones.
    const DifficultyNumbers &n = difficultyNumbers(Difficulty::Normal);
    EXPECT_EQ(n.launchSpeed, GameSession::kBaseLaunchSpeed);
    EXPECT_EQ(n.startLives, ScoreBoard::kStartLives);
    EXPECT_EQ(n.creepPerHit, arcade::kCreepPerHit);
    for (int level = 0; level < 20; ++level) {
        EXPECT_EQ(arcade::creepCap(level, n), arcade::creepCap(level)) << level;
    }
    // Both generators start from one seed and keep stepping together, so the weighted roll must
    // give the same kinds and also use up as many random numbers as the plain one. After one
    // mismatch the later rolls would mean little, so ASSERT stops there.
    GameRandom a, b;
    a.seed(99);
    b.seed(99);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(rollCapsuleKind(a, n.goodCapsuleWeight, n.badCapsuleWeight), rollCapsuleKind(b)) << i;
    }
}

class DifficultyFixture : public SessionFixture {
protected:
    // Difficulty and rules are set before startPlay, so that the game it starts can take its lives
    // and paddle from them.
    void startUnder(Difficulty difficulty, Rules rules = Rules::Classic) {
        session.difficulty = difficulty;
        session.rules = rules;
        addLevel({outOfTheWay()});
        addLevel({outOfTheWay()});
        startPlay();
    }
};

// What a player feels, easiest first: every number moves the same way.
TEST_F(DifficultyFixture, EasyIsGentlerAndHardSterner) {
    struct Felt {
        float launch, launchOnLevel3, paddleWidth, afterBounce;
        int lives;
    };
    std::vector<Felt> felt;
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(difficultyWord(d));
        // A fresh session clears what the previous difficulty left behind. The assignment also
        // replaces the session's timer pointer and level list, so both are filled again, the
        // attract level going in ahead of the two that startUnder adds.
        session = GameSession();
        session.frameTimer = &timer;
        session.levels.levels.push_back(makeAttractLevel());
        startUnder(d);
        Felt f{};
        f.lives = session.scoreBoard.lives;
        f.paddleWidth = session.paddle.halfSize.x;
        f.launch = session.makeLaunchBall().velocity.length();
        // The counter starts at 0, so 2 means the third level. On Normal the launch speed goes
        // from 16 to 18 by then.
        session.levelCounter = 2;
        f.launchOnLevel3 = session.makeLaunchBall().velocity.length();
        Ball ball;
        // Puts the ball just in front of the paddle, moving towards it at speed 10. The bounce is
        // called directly, with no frame run, so the only change in speed is the paddle's: Normal
        // gives 10.25.
        ball.position = session.paddle.position + Vector3(0.0f, 0.0f, 0.3f);
        ball.velocity.set(0.0f, 0.0f, -10.0f);
        bounceOffPaddle(ball, session.paddle, session.numbers().paddleBoost);
        f.afterBounce = ball.velocity.length();
        felt.push_back(f);
    }
    // Normal's, as the game always had them.
    EXPECT_EQ(felt[1].lives, 4);
    EXPECT_EQ(felt[1].paddleWidth, field::kPaddleHalfSize.x);
    EXPECT_EQ(felt[1].launch, 16.0f);
    EXPECT_EQ(felt[1].launchOnLevel3, 18.0f);
    EXPECT_FLOAT_EQ(felt[1].afterBounce, 10.25f);
    // Compares neighbours, Easy with Normal and then Normal with Hard. Each comparison is strict,
    // so two difficulties sharing a value would fail.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(felt[i].lives, felt[i + 1].lives);
        EXPECT_GT(felt[i].paddleWidth, felt[i + 1].paddleWidth);
        EXPECT_LT(felt[i].launch, felt[i + 1].launch);
        // Compares the gain in speed, not the speed itself: Normal gains 2 by level 3, so Easy
        // must gain less and Hard more.
        EXPECT_LT(felt[i].launchOnLevel3 - felt[i].launch, felt[i + 1].launchOnLevel3 - felt[i + 1].launch)
            << "the speed grows more gently";
        EXPECT_LT(felt[i].afterBounce, felt[i + 1].afterBounce);
    }
}

TEST_F(DifficultyFixture, ArcadeEffectsScaleTheDifficultysPaddleAndCreepToItsCap) {
    startUnder(Difficulty::Hard, Rules::Arcade);
    const DifficultyNumbers &hard = difficultyNumbers(Difficulty::Hard);
    session.catchCapsule(CapsuleKind::WidePaddle);
    EXPECT_FLOAT_EQ(session.paddle.halfSize.x,
                    field::kPaddleHalfSize.x * hard.paddleScale * arcade::kWidePaddleScale);
    // The width must return to Hard's own paddle, not to the standard one and not to a product of
    // the wide and narrow scales.
    session.catchCapsule(CapsuleKind::NarrowPaddle);  // cancels the wide one
    EXPECT_FLOAT_EQ(session.paddle.halfSize.x, field::kPaddleHalfSize.x * hard.paddleScale);
    session.arcade.creep = 0.0f;
    // Each round sets up a new hit on the paddle and runs one frame. Creep has to reach the first
    // level's cap within 200 hits and then stay there, whatever hits are left.
    for (int i = 0; i < 200; ++i) {
        onlyBall(session.paddle.position + Vector3(0.0f, 0.0f, 0.3f), Vector3(0.0f, 0.0f, -16.0f));
        frames(1);
    }
    EXPECT_FLOAT_EQ(session.arcade.creep, hard.creepCapFirstLevel);
    EXPECT_NEAR(session.arcadeBallSpeed(), hard.launchSpeed + hard.creepCapFirstLevel, 1e-3f);
}

TEST(DifficultyCapsules, EasyDropsMoreGoodCapsulesAndHardMoreBad) {
    std::vector<double> goodShare;
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        const DifficultyNumbers &n = difficultyNumbers(d);
        GameRandom random;
        // The fixed seed makes the shares the same on every run. The margin of 0.05 below stands
        // for 1000 of the 20000 rolls.
        random.seed(7);
        int good = 0;
        const int rolls = 20000;
        for (int i = 0; i < rolls; ++i) {
            good +=
                capsuleTraits(rollCapsuleKind(random, n.goodCapsuleWeight, n.badCapsuleWeight)).good ? 1 : 0;
        }
        goodShare.push_back(static_cast<double>(good) / rolls);
    }
    EXPECT_GT(goodShare[0], goodShare[1] + 0.05);
    EXPECT_GT(goodShare[1], goodShare[2] + 0.05);
}

TEST(DifficultyChoice, KeptAsAWordAndAnythingElseReadsAsNormal) {
    // Words are matched by case, so "HARD" reads as Normal, as do an empty value and a missing
    // line.
    const struct {
        const char *text;
        Difficulty read;
    } cases[] = {
        {"game.difficulty=easy\n", Difficulty::Easy},     {"game.difficulty=hard\n", Difficulty::Hard},
        {"game.difficulty=normal\n", Difficulty::Normal}, {"game.difficulty=HARD\n", Difficulty::Normal},
        {"game.difficulty=\n", Difficulty::Normal},       {"", Difficulty::Normal},
    };
    for (const auto &c : cases) {
        Preferences preferences;
        preferences.parse(c.text);
        EXPECT_EQ(readDifficultyChoice(preferences), c.read) << c.text;
    }
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        Preferences preferences;
        storeDifficultyChoice(d, preferences);
        EXPECT_EQ(readDifficultyChoice(preferences), d);
        // Starts as Normal, so for that word the comparison alone would pass even if nothing were
        // parsed; the returned true covers that case.
        Difficulty parsed = Difficulty::Normal;
        EXPECT_TRUE(parseDifficultyWord(difficultyWord(d), parsed));
        EXPECT_EQ(parsed, d);
    }
}

// Endless plays the generator's levels from the game's seed, one after another.
TEST_F(DifficultyFixture, AnEndlessGamePlaysTheGeneratorsLevelsFromItsSeed) {
    // Mode and seed must be in place before the game starts, because the first level is compared
    // straight after.
    session.endless = true;
    session.gameSeed = 31337;
    startUnder(Difficulty::Normal);
    // Bricks are compared in order and exactly, by position, size and strength, so the same bricks
    // in another order count as different.
    const auto sameBricks = [](const Level &a, const Level &b) {
        if (a.bricks.size() != b.bricks.size()) {
            return false;
        }
        for (size_t i = 0; i < a.bricks.size(); ++i) {
            if (a.bricks[i].position != b.bricks[i].position || a.bricks[i].size != b.bricks[i].size ||
                a.bricks[i].strength != b.bricks[i].strength) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(sameBricks(session.currentLevel, generateLevel(31337, 1)));
    for (int next = 2; next <= 4; ++next) {
        // Entering this phase and running one frame brings in the next level without breaking a
        // brick. Three rounds lead from level 1 to level 4.
        session.enterPhase(PhaseLevelComplete);
        frames(1);
        EXPECT_TRUE(sameBricks(session.currentLevel, generateLevel(31337, next))) << next;
    }
    // Guards against a comparison that would accept anything: the current level is now the fourth,
    // and the next seed's fourth must differ from it.
    EXPECT_FALSE(sameBricks(session.currentLevel, generateLevel(31338, 4)));
}

}  // namespace
