#pragma once

#include <cstdint>

// The Arcade rules' dice. Integer arithmetic only, so a seed replays the same
// game on every machine and compiler; one lives in the session, seeded per game.
class GameRandom {
public:
    void seed(std::uint64_t value) { state = value; }

    std::uint32_t next() {
        // splitmix64: tiny, and every seed, zero included, gives a good stream.
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    // 0 to n - 1; n must be positive.
    int below(int n) {
        return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint64_t>(n)) >> 32);
    }

    std::uint64_t currentState() const { return state; }

private:
    std::uint64_t state = 0;
};
