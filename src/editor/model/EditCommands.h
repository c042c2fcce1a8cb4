#pragma once

#include <memory>
#include <vector>

#include "game/Level.h"

// Every change to the levels being edited is one of these: it can do and
// undo itself, so the undo history is simply the list of them.
class EditCommand {
public:
    virtual ~EditCommand() = default;
    virtual void apply(std::vector<Level> &levels) = 0;
    virtual void revert(std::vector<Level> &levels) = 0;
    // The level the change is about, shown after it is undone or redone.
    virtual int level() const = 0;
};

std::unique_ptr<EditCommand> makePlaceBrick(int level, Brick brick);
std::unique_ptr<EditCommand> makeRemoveBrick(int level, int brickIndex);
// A new empty level at `level`; the ones from there on move up by one.
std::unique_ptr<EditCommand> makeInsertLevel(int level);
std::unique_ptr<EditCommand> makeDeleteLevel(int level);
