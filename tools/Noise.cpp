/*
 * Hashes lattice points into repeatable values, blends these into smooth noise and sums octaves of
 * it. Rng instead draws from a running state, so an added or dropped call changes the numbers
 * after it.
 */
#include "Noise.h"

#include <cmath>

uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

uint32_t hash2(int x, int y, uint32_t seed) {
    return hash32(static_cast<uint32_t>(x) * 0x9e3779b1u ^
                  hash32(static_cast<uint32_t>(y) + seed * 0x85ebca6bu));
}

float hashUnit(int x, int y, uint32_t seed) {
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return (hash2(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float valueNoise(float x, float y, uint32_t seed, int period) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Easing flattens the slope at lattice lines, so neighbouring cells join without a crease.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    // The remainder of a negative number is negative in C++, so the period is added back: with
    // period 10, -3 becomes 7.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    int x0 = wrap(ix), x1 = wrap(ix + 1), y0 = wrap(iy), y1 = wrap(iy + 1);
    float a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
    float c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves, int period) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + 101u * i, period) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // Doubles along with the coordinates, so each octave tiles over the same input span; 0
        // stays untiled.
        period *= 2;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the range; no octaves gives
    // 0.5.
    return total > 0.0f ? sum / total : 0.5f;
}

uint32_t Rng::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Rng::unit() {
    return (next() >> 8) * (1.0f / 16777216.0f);
}

float Rng::range(float lo, float hi) {
    return lo + (hi - lo) * unit();
}
