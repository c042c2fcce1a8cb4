#pragma once

#include <string>
#include <vector>

#include "game/Level.h"

// The levels as a level file: the game's loader reads back the same levels,
// bricks in the same order, to the last bit of every coordinate.
std::string levelFileText(const std::vector<Level> &levels);
