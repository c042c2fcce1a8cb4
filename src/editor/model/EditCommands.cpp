/*
 * Implements the four undoable edits as small command objects that remember indices instead of
 * pointers, so they survive the vectors reallocating. A revert expects the levels exactly as its
 * own apply left them, which holds while edits are undone newest first and redone in the opposite
 * order. The commands check no index, so callers must pass ones in range.
 */
#include "editor/model/EditCommands.h"

#include <utility>

namespace {

size_t at(int index) {
    return static_cast<size_t>(index);
}

class PlaceBrick : public EditCommand {
public:
    PlaceBrick(int level_, Brick brick_) : levelIndex(level_), brick(brick_) {}
    void apply(std::vector<Level> &levels) override { levels[at(levelIndex)].bricks.push_back(brick); }
    // The brick to drop is the last one, since later edits to this level have already been
    // reverted.
    void revert(std::vector<Level> &levels) override { levels[at(levelIndex)].bricks.pop_back(); }
    int level() const override { return levelIndex; }

private:
    int levelIndex;
    Brick brick;
};

class RemoveBrick : public EditCommand {
public:
    RemoveBrick(int level_, int brick_) : levelIndex(level_), brickIndex(brick_) {}
    void apply(std::vector<Level> &levels) override {
        auto &bricks = levels[at(levelIndex)].bricks;
        // Copied before the erase, which moves the next brick into this index; a redo takes the
        // copy afresh.
        removed = bricks[at(brickIndex)];
        bricks.erase(bricks.begin() + brickIndex);
    }
    // Back in its own place, so the file keeps its brick order.
    void revert(std::vector<Level> &levels) override {
        auto &bricks = levels[at(levelIndex)].bricks;
        bricks.insert(bricks.begin() + brickIndex, removed);
    }
    int level() const override { return levelIndex; }

private:
    int levelIndex;
    int brickIndex;
    Brick removed;
};

class InsertLevel : public EditCommand {
public:
    explicit InsertLevel(int level_) : levelIndex(level_) {}
    // An index equal to the number of levels is valid and appends.
    void apply(std::vector<Level> &levels) override { levels.insert(levels.begin() + levelIndex, Level()); }
    // Nothing is kept: bricks placed here later belong to their own commands, which are undone
    // first.
    void revert(std::vector<Level> &levels) override { levels.erase(levels.begin() + levelIndex); }
    int level() const override { return levelIndex; }

private:
    int levelIndex;
};

class DeleteLevel : public EditCommand {
public:
    explicit DeleteLevel(int level_) : levelIndex(level_) {}
    void apply(std::vector<Level> &levels) override {
        // Moving is enough because the emptied element is erased at once.
        removed = std::move(levels[at(levelIndex)]);
        levels.erase(levels.begin() + levelIndex);
    }
    void revert(std::vector<Level> &levels) override { levels.insert(levels.begin() + levelIndex, removed); }
    int level() const override { return levelIndex; }

private:
    int levelIndex;
    Level removed;
};

}  // namespace

std::unique_ptr<EditCommand> makePlaceBrick(int level, Brick brick) {
    return std::make_unique<PlaceBrick>(level, brick);
}
std::unique_ptr<EditCommand> makeRemoveBrick(int level, int brickIndex) {
    return std::make_unique<RemoveBrick>(level, brickIndex);
}
std::unique_ptr<EditCommand> makeInsertLevel(int level) {
    return std::make_unique<InsertLevel>(level);
}
std::unique_ptr<EditCommand> makeDeleteLevel(int level) {
    return std::make_unique<DeleteLevel>(level);
}
