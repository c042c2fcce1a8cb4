#pragma once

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

// Frequency of a MIDI note number (69 = A 440 Hz).
inline float noteFrequency(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// A quick rise and an exponential fall: 1 at `attack` seconds, 1/e after a further `decay`.
inline float pluck(float t, float attack, float decay) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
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
