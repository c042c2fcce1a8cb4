#pragma once

#include <array>

// Score, lives and the eight odometer wheels that roll the score into view.
class ScoreBoard {
public:
    static constexpr int kWheelCount = 8;
    static constexpr int kStartLives = 4;
    static constexpr int kExtraLifePoints = 500;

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
};
