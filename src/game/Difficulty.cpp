#include "game/Difficulty.h"

namespace {

// In Difficulty order. Easy gives a slower ball that speeds up more gently, a
// paddle a quarter larger, a life more and twice the good capsules; Hard the
// other way round, with a fifth off the paddle and twice the bad capsules.
const DifficultyNumbers kNumbers[kDifficultyCount] = {
    {13.0f, 0.75f, 0.2f, 1.25f, 5, 2, 1, 0.15f, 3.0f, 0.75f, 9.0f},
    {16.0f, 1.0f, 0.25f, 1.0f, 4, 1, 1, 0.2f, 4.0f, 1.0f, 12.0f},
    {19.0f, 1.25f, 0.3f, 0.8f, 3, 1, 2, 0.25f, 5.0f, 1.25f, 15.0f},
};

const char *const kWords[kDifficultyCount] = {"easy", "normal", "hard"};

int indexOf(Difficulty difficulty) {
    const int index = static_cast<int>(difficulty);
    return index >= 0 && index < kDifficultyCount ? index : static_cast<int>(Difficulty::Normal);
}

}  // namespace

const DifficultyNumbers &difficultyNumbers(Difficulty difficulty) {
    return kNumbers[indexOf(difficulty)];
}

const char *difficultyWord(Difficulty difficulty) {
    return kWords[indexOf(difficulty)];
}

bool parseDifficultyWord(const std::string &word, Difficulty &difficulty) {
    for (int i = 0; i < kDifficultyCount; ++i) {
        if (word == kWords[i]) {
            difficulty = static_cast<Difficulty>(i);
            return true;
        }
    }
    return false;
}
