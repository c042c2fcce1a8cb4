#pragma once

#include <memory>
#include <vector>

#include "editor/model/EditCommands.h"
#include "editor/model/Placement.h"
#include "game/Level.h"

// What the next brick will be.
struct Brush {
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 4;
    static constexpr int kMaxStrength = 7;

    int colour = Green;  // BrickColour
    int size = 2;        // half-extent
    int strength = 7;    // 0 is indestructible
};

// The level editor's state as plain data: the levels being edited, the one
// shown, the brush, the ghost brick under the cursor and the undo history.
// No window and no drawing: the editor's view reads it and its input calls it.
class EditorModel {
public:
    static constexpr int kNearestDepth = 4;  // the cursor plane's range, in z
    static constexpr int kFarthestDepth = 31;
    static constexpr int kStartDepth = 16;

    // An empty list gives one empty level to start from.
    explicit EditorModel(std::vector<Level> levels = {});

    const std::vector<Level> &levels() const { return edited; }
    int currentIndex() const { return current; }
    const Level &currentLevel() const { return edited[static_cast<size_t>(current)]; }

    Brush brush;
    void cycleColour() { brush.colour = (brush.colour + 1) % BrickColourCount; }
    void cycleSize() { brush.size = brush.size % Brush::kMaxSize + 1; }
    void cycleStrength() { brush.strength = (brush.strength + 1) % (Brush::kMaxStrength + 1); }

    // The cursor: a point on the plane at the current depth, snapped to whole units.
    void aimAt(float x, float y);
    int depth() const { return cursorZ; }
    void moveDepth(int delta);
    Brick ghostBrick() const;
    Placement ghostPlacement() const { return checkPlacement(currentLevel(), ghostBrick()); }

    // The edits; each is undoable. False when nothing changed.
    bool placeGhost();
    bool removeBrick(int brickIndex);
    bool insertLevelAfterCurrent();
    bool deleteCurrentLevel();  // refused for the only level

    void nextLevel();
    void previousLevel();

    bool undo();
    bool redo();
    bool canUndo() const { return !done.empty(); }
    bool canRedo() const { return !undone.empty(); }

    // Unsaved changes: the history is not where it was at the last save.
    bool dirty() const { return savedAt != static_cast<long>(done.size()); }
    void markSaved() { savedAt = static_cast<long>(done.size()); }
    // For levels that hold changes no file has (a recovery copy taken back).
    void markUnsaved() { savedAt = -1; }

private:
    void run(std::unique_ptr<EditCommand> command);

    std::vector<Level> edited;
    int current = 0;
    int cursorX = 0;
    int cursorY = 0;
    int cursorZ = kStartDepth;
    std::vector<std::unique_ptr<EditCommand>> done;
    std::vector<std::unique_ptr<EditCommand>> undone;
    long savedAt = 0;  // -1 once the saved state is no longer in the history
};
