#pragma once

#include <string>

// How hard the next games are, beside the rules. Normal is the game as it
// always was: its numbers are the ones the rules used before there was a
// choice, so its games, tables and recorded replays are unchanged.
enum class Difficulty { Easy, Normal, Hard };

constexpr int kDifficultyCount = 3;

// What a difficulty changes, all in one place. Speeds in units a second.
struct DifficultyNumbers {
    float launchSpeed;    // a launched ball's on the first level
    float speedPerLevel;  // and what each later level adds to it
    float paddleBoost;    // gained at every paddle bounce (Classic)
    float paddleScale;    // the paddle's width and height, against Normal's
    int startLives;
    // Arcade: how often good and bad capsules drop, against their own weights.
    int goodCapsuleWeight;
    int badCapsuleWeight;
    // Arcade's creep: gained per counted hit or bounce, and its cap: so much on
    // the first level, so much more each level after, never past the most.
    float creepPerHit;
    float creepCapFirstLevel;
    float creepCapPerLevel;
    float creepCapMost;
};

const DifficultyNumbers &difficultyNumbers(Difficulty difficulty);

// "easy", "normal", "hard": the word the settings file and a replay's header
// keep. The reader takes nothing else; false leaves `difficulty` alone.
const char *difficultyWord(Difficulty difficulty);
bool parseDifficultyWord(const std::string &word, Difficulty &difficulty);
