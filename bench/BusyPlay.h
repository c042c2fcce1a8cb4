#pragma once

#include "game/GameSession.h"

// The busy game the benchmarks measure: a lattice of 100 bricks and ten balls.

// 100 bricks in a 5 x 5 x 4 lattice filling the box; every other one can be
// broken (seven hits each), the rest are steel that reflects for ever.
Level latticeLevel();

// A session in the play phase, just after the countdown, with ten balls
// flying out into the lattice in different directions. Its frame timer must be set.
void startPlay(GameSession &session);
