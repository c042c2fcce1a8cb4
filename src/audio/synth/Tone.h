#pragma once

#include <array>
#include <cmath>
#include <cstdint>

// The few building blocks the effects and the music are made of. Everything is
// deterministic: the same call renders the same samples on every run.
namespace tone {

constexpr int kSampleRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

// A small fast noise source (xorshift), -1 to 1.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state(seed ? seed : 1u) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
    }

private:
    std::uint32_t state;
};

// A sine by table, `phase` in turns (any value): the music runs dozens of
// oscillators on a thread that must never fall behind, and start-up renders
// every effect.
constexpr int kSineSize = 4096;
inline const std::array<float, kSineSize + 1> &sineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) {
            t[static_cast<std::size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kSineSize);
        }
        return t;
    }();
    return table;
}
inline float sine(float phase) {
    const float at = (phase - std::floor(phase)) * kSineSize;
    const int i = static_cast<int>(at);
    const float f = at - static_cast<float>(i);
    const auto &t = sineTable();
    return t[static_cast<std::size_t>(i)] +
           f * (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]);
}

// Frequency of a MIDI note number (69 = A 440 Hz).
inline float noteFrequency(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// One-pole low-pass, `cutoff` in Hz.
class LowPass {
public:
    void setCutoff(float cutoff) { coefficient = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate); }
    float process(float in) {
        state += coefficient * (in - state);
        return state;
    }

private:
    float coefficient = 1.0f;
    float state = 0.0f;
};

}  // namespace tone
