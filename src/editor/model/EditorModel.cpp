/*
 * Keeps the edited levels and routes each change to them through a command, so that undo and redo
 * only move commands between two stacks. New edits go through `run`, which applies the command,
 * picks the level to show and drops the redo stack. The length of the undo stack doubles as the
 * position in history that is compared with the last save. There is at least one level at all
 * times, and `current` stays a valid index into the list.
 */
#include "editor/model/EditorModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond the walls: the ghost goes red there, and the numbers stay small.
constexpr float kCursorReach = 64.0f;

int snapped(float value) {
    // Clamping lets a NaN through, and rounding one gives no usable integer.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(value, -kCursorReach, kCursorReach)));
}

}  // namespace

EditorModel::EditorModel(std::vector<Level> levels) : edited(std::move(levels)) {
    if (edited.empty()) {
        edited.emplace_back();
    }
}

void EditorModel::aimAt(float x, float y) {
    cursorX = snapped(x);
    cursorY = snapped(y);
}

void EditorModel::moveDepth(int delta) {
    cursorZ = std::clamp(cursorZ + delta, kNearestDepth, kFarthestDepth);
}

Brick EditorModel::ghostBrick() const {
    const float s = static_cast<float>(brush.size);
    return Brick(
        Vector3(static_cast<float>(cursorX), static_cast<float>(cursorY), static_cast<float>(cursorZ)),
        Vector3(s, s, s), brush.colour, brush.strength);
}

void EditorModel::run(std::unique_ptr<EditCommand> command) {
    command->apply(edited);
    // Deleting the last of three levels reports index 2 with two levels left, so level 1 is shown.
    current = std::min(command->level(), static_cast<int>(edited.size()) - 1);
    done.push_back(std::move(command));
    // Saved at 5 edits, then two undone: a new edit makes the count 4, and 5 >= 4 shows that the
    // saved state can't be reached again.
    if (savedAt >= static_cast<long>(done.size())) {
        savedAt = -1;  // the saved state was undone and is now overwritten
    }
    undone.clear();
}

bool EditorModel::placeGhost() {
    if (ghostPlacement() != Placement::Allowed) {
        return false;
    }
    run(makePlaceBrick(current, ghostBrick()));
    return true;
}

bool EditorModel::removeBrick(int brickIndex) {
    if (brickIndex < 0 || brickIndex >= static_cast<int>(currentLevel().bricks.size())) {
        return false;
    }
    run(makeRemoveBrick(current, brickIndex));
    return true;
}

bool EditorModel::insertLevelAfterCurrent() {
    // A file of more levels would not read back whole.
    if (edited.size() >= static_cast<size_t>(kMaxLevelsPerFile)) {
        return false;
    }
    // The new level becomes the current one, as `run` shows the command's level.
    run(makeInsertLevel(current + 1));
    return true;
}

bool EditorModel::deleteCurrentLevel() {
    if (edited.size() < 2) {
        return false;
    }
    run(makeDeleteLevel(current));
    return true;
}

void EditorModel::nextLevel() {
    current = (current + 1) % static_cast<int>(edited.size());
}

void EditorModel::previousLevel() {
    const int count = static_cast<int>(edited.size());
    // Adding `count` keeps the left operand from going negative, so level 0 wraps to the last.
    current = (current + count - 1) % count;
}

bool EditorModel::undo() {
    if (done.empty()) {
        return false;
    }
    std::unique_ptr<EditCommand> command = std::move(done.back());
    done.pop_back();
    command->revert(edited);
    current = std::min(command->level(), static_cast<int>(edited.size()) - 1);
    undone.push_back(std::move(command));
    return true;
}

bool EditorModel::redo() {
    if (undone.empty()) {
        return false;
    }
    std::unique_ptr<EditCommand> command = std::move(undone.back());
    undone.pop_back();
    // Applied directly rather than through `run`, which would clear the redo steps still waiting.
    command->apply(edited);
    current = std::min(command->level(), static_cast<int>(edited.size()) - 1);
    done.push_back(std::move(command));
    return true;
}
