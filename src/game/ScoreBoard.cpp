#include "game/ScoreBoard.h"

#include <algorithm>

namespace {

// Moves a wheel toward its target by at most `limit` whole tenths.
void rollToward(int &shown, int target, int limit) {
    if (shown < target) {
        shown += std::min(target - shown, limit);
    }
}

// Adds this frame's share of a roll rate to `credit` and takes out the whole
// tenths. The fraction stays for the next frame: truncating it away each frame
// would make the wheels' speed depend on the frame rate, and above 128 frames a
// second they would never move at all.
int wholeTenths(float &credit, float step, float tenthsPerSecond) {
    credit += step * tenthsPerSecond;
    const int whole = static_cast<int>(credit);
    credit -= static_cast<float>(whole);
    return whole;
}

}  // namespace

void ScoreBoard::reset() {
    score = 0;
    lives = kStartLives;
    nextExtraLife = kExtraLifePoints;
    wheelTarget.fill(0);
    wheelShown.fill(0);
    rollCredit = 0.0f;
    upperRollCredit = 0.0f;
}

bool ScoreBoard::addPoints(int points) {
    score += points;
    wheelTarget[0] += points * 10;
    if (score >= nextExtraLife) {
        nextExtraLife += kExtraLifePoints;
        lives += 1;
        return true;
    }
    return false;
}

void ScoreBoard::rollWheels(float step) {
    const int tenths = wholeTenths(rollCredit, step, kRollTenthsPerSecond);
    for (int i = 0; i < kWheelCount; ++i) {
        rollToward(wheelShown[i], wheelTarget[i], tenths);
    }
    // The upper wheels get a second push so that a big gain does not crawl.
    const int upperTenths = wholeTenths(upperRollCredit, step, kUpperRollTenthsPerSecond);
    for (int i = 3; i < kWheelCount; ++i) {
        rollToward(wheelShown[i], wheelTarget[i], upperTenths);
    }
    // A wheel past a full turn hands the whole turns to its left neighbour as
    // digits to roll; the leftmost wheel has no neighbour.
    for (int i = 0; i < kWheelCount - 1; ++i) {
        if (wheelShown[i] >= 100) {
            const int turns = wheelShown[i] - wheelShown[i] % 100;
            wheelTarget[i] -= turns;
            wheelShown[i] -= turns;
            wheelTarget[i + 1] += turns / 10;
        }
    }
}
