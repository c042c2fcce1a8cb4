#pragma once

#include <cstdint>

#include "game/Level.h"

// Levels for the endless game, made from the game's seed and the level number
// alone: the same pair gives the same bricks on every machine, since every
// choice is an integer throw of GameRandom and every coordinate a whole
// number.
//
// A level is one to three layers, each a pattern laid on a grid of brick
// slots (rows, checkers, diamonds, frames, crosses, rings, pyramids, chevrons,
// stripes, sprites...), mirrored left-right and/or up-down or left as drawn,
// coloured by rows, columns, rings or halves in the hand-made levels' colours
// and sizes, with steel used sparingly: a few slots or posts, or a vault (a
// prize in a steel cup on the end wall, open to the paddle). Difficulty rises with the level number
// (more bricks, more hits per brick, more layers, narrower gaps, more steel)
// and stays level from kGeneratorPlateauLevel on. Each candidate must pass
// checkLevel; one that fails is thrown away and another drawn, and when
// kGeneratorAttempts have failed the plain fallbackLevel is used.

constexpr int kGeneratorPlateauLevel = 35;
constexpr int kGeneratorAttempts = 24;

// How a level came about, for the benchmark and the tests.
struct LevelGeneration {
    int attempts = 0;       // candidates drawn, the kept one included
    bool fallback = false;  // every candidate failed and the fallback was used
};

// levelNumber counts from 1; below 1 reads as 1.
Level generateLevel(std::uint64_t seed, int levelNumber);
Level generateLevel(std::uint64_t seed, int levelNumber, LevelGeneration *report);

// Rows of small bricks, more of them and harder as the level rises: passes
// checkLevel at every level number.
Level fallbackLevel(int levelNumber);
