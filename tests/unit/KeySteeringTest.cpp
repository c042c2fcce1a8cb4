// The paddle on the keys: taps, holds, reversals, both keys and the walls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Field.h"
#include "game/KeySteering.h"
#include "game/MouseSpeed.h"
#include "game/Paddle.h"

namespace {

// What the left and right keys do over a stretch of frames of one step.
struct Stretch {
    // A stretch of several frames with nothing held is plain waiting: it shows that a tap has been
    // used up, or that the paddle has stopped.
    int frames;
    // In seconds. The same hold can be cut finely or coarsely: 60 frames of 1/60 and 4 frames of
    // 0.25 both make one second and must cover the same way.
    float step;
    bool leftHeld = false, leftPressed = false;  // pressed: in the first frame only
    bool rightHeld = false, rightPressed = false;
};

// Plays the stretches through one KeySteering, so the ramp and the order of the presses carry over
// from one stretch to the next, and adds up the moves.
float screenRightAfter(const std::vector<Stretch> &stretches) {
    KeySteering steering;
    float right = 0.0f;
    for (const Stretch &s : stretches) {
        for (int frame = 0; frame < s.frames; ++frame) {
            KeySteering::Input input;
            // A press is an event, a hold is a state. Repeating the press in later frames would
            // report a new one each time, so it is given in frame 0 alone. A tap between two
            // frames has a press but no hold.
            input.right.minus = {s.leftHeld, s.leftPressed && frame == 0};
            input.right.plus = {s.rightHeld, s.rightPressed && frame == 0};
            right -= steering.advance(input, s.step).dx;  // screen right is field -x
        }
    }
    return right;
}

TEST(KeySteering, TapsHoldsReversalsAndBothKeys) {
    // Start at 8 units a second, 128 more every second, top 40 after a quarter
    // second. A tap counts as 0.05 s held: 0.4 + 0.16 = 0.56.
    const struct {
        std::string what;
        std::vector<Stretch> stretches;
        // From a fresh press the way after t seconds is 8t plus 64 times t squared until 0.25 s,
        // then 40 a second. So 0.1 s gives 0.8 + 0.64 = 1.44, 0.2 s gives 1.6 + 2.56 = 4.16, and
        // 0.5 s gives 6 + 10 = 16. A way to the left is negative.
        float right;
    } cases[] = {
        {"a tap between two frames at 60 fps",
         {{1, 1 / 60.0f, false, false, false, true}, {10, 1 / 60.0f}},
         0.56f},
        {"the same tap at 10 fps", {{1, 0.1f, false, false, false, true}, {3, 0.1f}}, 0.56f},
        {"the same tap at 250 fps", {{1, 0.004f, false, false, false, true}, {40, 0.004f}}, 0.56f},
        {"a tap to the left", {{1, 1 / 60.0f, false, true, false, false}, {10, 1 / 60.0f}}, -0.56f},
        {"a tap seen held for a frame counts only once",
         {{1, 1 / 60.0f, false, false, true, true}, {10, 1 / 60.0f}},
         0.56f},
        {"a short hold is a fine move", {{1, 0.1f, false, false, true, true}}, 1.44f},
        {"a long hold is fast: 6 on the ramp, then 40 a second",
         {{60, 1 / 60.0f, false, false, true, true}},
         36.0f},
        {"the same hold in big steps", {{4, 0.25f, false, false, true, true}}, 36.0f},
        {"a reversal starts slowly again",
         {{5, 0.1f, false, false, true, true}, {1, 0.1f, true, true, false, false}},
         16.0f - 1.44f},
        {"rolling onto the other key: the later press steers",
         {{5, 0.1f, true, true, false, false}, {1, 0.1f, true, false, true, true}},
         -16.0f + 1.44f},
        {"letting the later key go gives the first back, from the start speed",
         {{2, 0.1f, true, true, false, false},
          {1, 0.1f, true, false, true, true},
          {1, 0.1f, true, false, false, false}},
         -4.16f + 1.44f - 1.44f},
        {"both held with no press heard: the paddle stands", {{10, 0.1f, true, false, true, false}}, 0.0f},
        {"let go: it stops at once", {{2, 0.1f, false, false, true, true}, {10, 0.1f}}, 4.16f},
    };
    // The tolerance leaves room for the rounding of up to 60 float moves added together.
    for (const auto &c : cases) {
        EXPECT_NEAR(screenRightAfter(c.stretches), c.right, 1e-3f) << c.what;
    }
}

TEST(KeySteering, UpAndDownAndTheStick) {
    // One object serves the whole test, so each part also checks that nothing is left over from
    // the part before.
    KeySteering steering;
    KeySteering::Input input;
    input.up.plus = {true, true};
    EXPECT_NEAR(steering.advance(input, 0.1f).dy, 1.44f, 1e-4f) << "up is +y";
    EXPECT_TRUE(steering.steering());
    // A fresh input lets the up key go; otherwise both keys of the pair would be held in the next
    // step.
    input = KeySteering::Input();
    input.up.minus = {true, true};
    // The full 1.44 again, only downwards: the speed built up on the way up is not carried into
    // the turn.
    EXPECT_NEAR(steering.advance(input, 0.1f).dy, -1.44f, 1e-4f) << "down is -y";

    input = KeySteering::Input();
    input.stickRight = 1.0f;
    input.stickUp = -0.5f;
    // The stick has no ramp: half a second at 40 a second is 20 units, and half tilt gives half of
    // that, 10. Screen right is field -x, hence the minus on dx.
    const KeySteering::Move move = steering.advance(input, 0.5f);
    EXPECT_NEAR(move.dx, -20.0f, 1e-4f) << "full tilt right: the top speed, at once";
    EXPECT_NEAR(move.dy, -10.0f, 1e-4f);
    EXPECT_TRUE(steering.steering());

    // The answer of steering() follows the latest advance, so an empty input has to be played
    // before it can turn false.
    steering.advance(KeySteering::Input(), 0.1f);
    EXPECT_FALSE(steering.steering()) << "nothing held, nothing steers";
}

// The paddle stops at the walls, and turning back from one starts slowly: no
// speed is stored up by pushing into it.
TEST(KeySteering, TheWallsStopThePaddle) {
    const struct {
        bool left;  // screen left is field +x
        // The paddle's centre stops one unit short of the field's edge, on either side.
        float wall;
    } walls[] = {{true, field::kHalfWidth - 1.0f}, {false, 1.0f - field::kHalfWidth}};
    for (const auto &w : walls) {
        Paddle paddle;
        paddle.halfSize = field::kPaddleHalfSize;
        KeySteering steering;
        KeySteering::Input toWall;
        (w.left ? toWall.right.minus : toWall.right.plus) = {true, true};
        // Two seconds of holding would carry the paddle 6 + 1.75 * 40 = 76 units, far past the
        // wall, so most of these frames push against it.
        for (int frame = 0; frame < 120; ++frame) {
            const KeySteering::Move move = steering.advance(toWall, 1 / 60.0f);
            paddle.moveBy(move.dx, move.dy);
            // Only the hold goes on after the first frame. Clearing both sides saves asking which
            // one was pressed.
            toWall.right.minus.pressed = toWall.right.plus.pressed = false;
        }
        EXPECT_FLOAT_EQ(paddle.position.x, w.wall) << "held against the wall";
        EXPECT_FLOAT_EQ(paddle.position.y, 0.0f);

        // The key towards the wall is not set here, so this is a release and a new press in the
        // same frame.
        KeySteering::Input back;
        (w.left ? back.right.plus : back.right.minus) = {true, true};
        const KeySteering::Move move = steering.advance(back, 0.1f);
        paddle.moveBy(move.dx, move.dy);
        // The way back points towards the middle: down from the +x wall, up from the -x wall, by
        // the 1.44 of a fresh 0.1 s.
        EXPECT_NEAR(paddle.position.x, w.wall + (w.left ? -1.44f : 1.44f), 1e-4f)
            << "back out at the start speed";
    }
}

// Every mouse speed reaches both walls within the window, and the pointer
// brought over the paddle after a pause still moves nothing.
TEST(MouseSpeed, EveryStepReachesTheWallsAndThePointerStaysOverThePaddle) {
    for (int step = 0; step < kMouseSpeedCount; ++step) {
        Paddle paddle;
        paddle.halfSize = field::kPaddleHalfSize;
        paddle.mouseSpeed = mouseSpeedOf(step);
        // The top left pixel is the +x, +y corner of the field, since x grows towards screen left.
        paddle.followMouse(0, 0, 800, 600);
        EXPECT_FLOAT_EQ(paddle.position.x, field::kHalfWidth - 1.0f) << step;
        EXPECT_FLOAT_EQ(paddle.position.y, field::kHalfHeight - 1.0f) << step;
        // Pixels count from 0, so 799 and 599 are the last ones of an 800 by 600 window.
        paddle.followMouse(799, 599, 800, 600);
        EXPECT_FLOAT_EQ(paddle.position.x, 1.0f - field::kHalfWidth) << step;

        // The position is set directly, as if something other than the mouse had moved the paddle.
        // The pixel found for it must then lead back to the same place.
        paddle.position.set(6.3f, -4.1f, 0.0f);
        int x = -1, y = -1;
        paddle.pointerOver(800, 600, x, y);
        paddle.followMouse(x, y, 800, 600);
        // Within half a pixel of the pointer.
        EXPECT_NEAR(paddle.position.x, 6.3f, 0.51f * 64.0f * paddle.mouseSpeed / 800) << step;
        // One pixel is worth 48 * speed / 600 = 0.08 * speed units, the same as across. The 0.51
        // is half a pixel and a little for float rounding.
        EXPECT_NEAR(paddle.position.y, -4.1f, 0.51f * 48.0f * paddle.mouseSpeed / 600) << step;
    }
    Paddle slow, fast;
    slow.halfSize = fast.halfSize = field::kPaddleHalfSize;
    slow.mouseSpeed = mouseSpeedOf(0);
    fast.mouseSpeed = mouseSpeedOf(4);
    slow.followMouse(300, 300, 800, 600);
    fast.followMouse(300, 300, 800, 600);
    // The middle is pixel 400. At 0.08 units a pixel, 100 pixels are 8 units at speed 1, so the
    // expected 4 means that step 0 is half speed.
    EXPECT_FLOAT_EQ(slow.position.x, 4.0f) << "100 pixels left of the middle";
    EXPECT_FLOAT_EQ(fast.position.x, 15.0f) << "against the wall";
    EXPECT_FLOAT_EQ(mouseSpeedOf(7), 1.0f) << "out of range: the game's own speed";
}

}  // namespace
