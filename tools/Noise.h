// Deterministic value noise: the same seed gives the same pictures on every build.
#pragma once

#include <cstdint>

uint32_t hash32(uint32_t x);
uint32_t hash2(int x, int y, uint32_t seed);
// Uniform in [0, 1).
float hashUnit(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1]; period > 0 makes it tile every `period` lattice cells.
float valueNoise(float x, float y, uint32_t seed, int period = 0);
// Fractal sum of `octaves` value-noise layers, normalised to [0, 1].
float fbm(float x, float y, uint32_t seed, int octaves, int period = 0);

// Small seeded generator for placing cracks, rivets and the like.
class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    uint32_t next();
    float unit();                     // [0, 1)
    float range(float lo, float hi);  // [lo, hi)

private:
    uint32_t state;
};
