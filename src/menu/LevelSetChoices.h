#pragma once

#include <string>
#include <vector>

#include "game/LevelSetCatalog.h"

// What the level sets page asks of the level sets: the list, a choice, and
// which one is in force.
class LevelSetChoices {
public:
    virtual ~LevelSetChoices() = default;

    // Reads the level set folders again.
    virtual void refresh() = 0;
    // The level sets as last read.
    virtual const std::vector<LevelSetEntry> &entries() const = 0;
    // Puts the set in force, or leaves everything and says why not; a set in
    // force whose choice could not be kept is played, and `refusal` says so.
    virtual bool choose(const LevelSetEntry &set, std::string &refusal) = 0;
    virtual const std::string &nameInForce() const = 0;
    // Endless: levels made from each game's seed instead of a set's. The set
    // last in force stays for the attract level and as the way back.
    virtual bool endlessInForce() const { return false; }
    virtual void chooseEndless(std::string &refusal) { refusal.clear(); }
};
