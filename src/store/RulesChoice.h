#pragma once

#include "game/Arcade.h"
#include "game/Difficulty.h"

class Preferences;

// The rules the player chose for new games, kept in "zorvex.cfg" as
// `game.rules=classic` or `game.rules=arcade`; anything else reads as Classic.
Rules readRulesChoice(const Preferences &preferences);
void storeRulesChoice(Rules rules, Preferences &preferences);

// The difficulty chosen beside them, kept as `game.difficulty=easy|normal|hard`;
// anything else reads as Normal.
Difficulty readDifficultyChoice(const Preferences &preferences);
void storeDifficultyChoice(Difficulty difficulty, Preferences &preferences);
