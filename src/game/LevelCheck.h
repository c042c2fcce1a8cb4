#pragma once

#include "game/Level.h"

// Whether a level can be played to its end: the rules a generated level must
// pass before anyone sees it. They are checked in this order and the first one
// broken is reported:
//
//  1. OutsideBox: every brick lies inside the walls (|x| + s <= 16,
//     |y| + s <= 12, z + s <= 32) with a size of its own.
//  2. NearPaddle: every brick's near face keeps field::kPaddleClearance off the
//     paddle's plane, as the hand-made levels do.
//  3. Overlap: no two bricks share any volume.
//  4. NarrowGap: between two bricks (the shortest distance between their
//     boxes), and between a brick and a wall, the gap is either nothing (they
//     touch and act as one wall) or at least kMinimumGap, a ball's diameter
//     with a margin. A slot a ball almost fits is where it would wedge, and
//     the grid below could not tell whether it passes.
//  5. NoBreakable: at least one brick can be broken (strength > 0).
//  6. UnreachableBrick: a ball coming from the paddle can touch a face of
//     every breakable brick, once the bricks it reached before have broken.
//  7. EnclosedPocket: with every breakable brick gone, every space a ball fits
//     in is open to the paddle's side: steel encloses nothing.
//
// Rules 6 and 7 fill the free space over a grid of unit cells (x from -16,
// y from -12, z from 0 to 32). A unit cell holds a ball (diameter 0.8) and two
// neighbouring free cells let it pass, so whatever the fill reaches a ball
// really reaches. A cell any part of a brick covers counts as that brick's;
// for bricks whose faces lie on whole units, as every generated brick's do,
// the grid is exact, for others it errs on the closed side. The fill starts
// from the slice next to the paddle and runs through the faces of cells; when
// it meets a breakable brick the brick breaks and its cells join the fill.
// A cell two bricks cover in part opens only when both have broken, and
// meeting it breaks neither.
enum class LevelFault {
    None,
    OutsideBox,
    NearPaddle,
    Overlap,
    NarrowGap,
    NoBreakable,
    UnreachableBrick,
    EnclosedPocket
};

struct LevelCheck {
    LevelFault fault = LevelFault::None;
    int brick = -1;  // the brick at fault, when one is
    int other = -1;  // the second brick of an overlap or narrow gap; -1 for a wall

    bool passed() const { return fault == LevelFault::None; }
};

// The smallest gap a ball is let into: its diameter and a fifth of it again.
constexpr float kMinimumGap = 1.0f;

// A short English name of the rule, for test messages and the tools.
const char *levelFaultName(LevelFault fault);

LevelCheck checkLevel(const Level &level);
