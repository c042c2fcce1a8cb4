#pragma once

#include <array>

// Score, lives and the eight odometer wheels that roll the score into view.
class ScoreBoard {
public:
    static constexpr int kWheelCount = 8;
    static constexpr int kStartLives = 4;
    static constexpr int kExtraLifePoints = 500;
    static constexpr float kRollTenthsPerSecond = 128.0f;
    static constexpr float kUpperRollTenthsPerSecond = 64.0f;  // wheels 3 to 7, on top

    using Wheels = std::array<int, kWheelCount>;

    ScoreBoard() { reset(); }

    void reset();
    // Returns true when the points earned an extra life.
    bool addPoints(int points);
    void rollWheels(float step);
    // Wheel positions in tenths of a digit, index 0 = units.
    Wheels shownWheels() const { return wheelShown; }

    int score = 0;
    int lives = 0;
    int nextExtraLife = 0;
    Wheels wheelTarget{};
    Wheels wheelShown{};
    // Fractions of a tenth earned by the frames so far and not yet rolled.
    float rollCredit = 0.0f;
    float upperRollCredit = 0.0f;
};
