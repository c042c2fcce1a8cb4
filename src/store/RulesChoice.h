#pragma once

#include "game/Arcade.h"

class Preferences;

// The rules the player chose for new games, kept in "zorvex.cfg" as
// `game.rules=classic` or `game.rules=arcade`; anything else reads as Classic.
Rules readRulesChoice(const Preferences &preferences);
void storeRulesChoice(Rules rules, Preferences &preferences);
