#include "game/ScoreBoard.h"

#include <algorithm>

namespace {

// Moves a wheel toward its target by at most `limit` tenths, in whole tenths.
void rollToward(int &shown, int target, float limit) {
    if (shown < target) {
        shown += static_cast<int>(std::min(static_cast<float>(target - shown), limit));
    }
}

}  // namespace

void ScoreBoard::reset() {
    score = 0;
    lives = kStartLives;
    nextExtraLife = kExtraLifePoints;
    wheelTarget.fill(0);
    wheelShown.fill(0);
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
    for (int i = 0; i < kWheelCount; ++i) {
        rollToward(wheelShown[i], wheelTarget[i], step * 128.0f);
    }
    // The upper wheels get a second push so that a big gain does not crawl.
    for (int i = 3; i < kWheelCount; ++i) {
        rollToward(wheelShown[i], wheelTarget[i], step * 64.0f);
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
