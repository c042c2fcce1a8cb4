// A virtual controller, as SDL makes one for tests, seen through GamePad: it
// is found when it comes and when it goes, its buttons are the keys they stand
// for, a press let go before the poll still counts, and the d-pad and the
// stick steer.
#include <gtest/gtest.h>

#include <SDL.h>

#include "VirtualPad.h"
#include "pad/GamePad.h"

namespace {

class VirtualPad : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body but still run TearDown, so
    // TearDown copes with a half-built fixture.
    void SetUp() override { ASSERT_TRUE(pad.start()) << SDL_GetError(); }
    void TearDown() override {
        // The null pointer and the -1 tell what is still open, whether the test ran to its end,
        // detached the pad itself or stopped at an ASSERT. The handle is closed before its device
        // is taken away.
        if (joystick) {
            SDL_JoystickClose(joystick);
        }
        if (deviceIndex >= 0) {
            SDL_JoystickDetachVirtual(deviceIndex);
        }
        pad.stop();
    }

    void attach() {
        // The index is stored before it is checked, and before the joystick is opened, so TearDown
        // can still detach the device if opening it fails.
        deviceIndex = attachVirtualPad("Zorvex test pad");
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }

    // Both members go back to their empty values, so TearDown does not close or detach a second
    // time and attach can be called again in the same test.
    void detach() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(deviceIndex);
        deviceIndex = -1;
    }

    // The controller's button number is used directly as the joystick's: attachVirtualPad gives
    // the device the game controller layout with one button for each.
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick, which, down ? 1 : 0);
        SDL_JoystickUpdate();  // what the device would send between two polls
    }

    // A fresh frame each time, so an earlier poll's presses cannot be taken for new ones.
    PadFrame poll() {
        PadFrame frame;
        pad.poll(frame);
        return frame;
    }

    GamePad pad;
    // Zero is a valid device index, so "none" has to be -1.
    int deviceIndex = -1;
    SDL_Joystick *joystick = nullptr;
};

TEST_F(VirtualPad, ComesAndGoesWithoutRestart) {
    PadFrame frame = poll();
    EXPECT_EQ(pad.count(), 0);
    EXPECT_TRUE(pad.connected().empty()) << "no pad, nothing said";
    EXPECT_EQ(frame.pressCount, 0u);

    attach();
    poll();
    EXPECT_EQ(pad.count(), 1);
    ASSERT_EQ(pad.connected().size(), 1u);
    EXPECT_EQ(pad.connected()[0], "Zorvex test pad");
    poll();
    EXPECT_TRUE(pad.connected().empty()) << "said once";

    detach();
    poll();
    EXPECT_EQ(pad.count(), 0);
    ASSERT_EQ(pad.disconnected().size(), 1u);
    frame = poll();
    EXPECT_FALSE(frame.steering.left) << "nothing held once it is gone";

    attach();
    poll();
    EXPECT_EQ(pad.count(), 1) << "plugged in again";
}

TEST_F(VirtualPad, ButtonsAreKeysAndATapBetweenPollsCounts) {
    attach();
    poll();
    const struct {
        SDL_GameControllerButton button;
        PadKey key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadKey::Pick},
        {SDL_CONTROLLER_BUTTON_B, PadKey::Back},
        {SDL_CONTROLLER_BUTTON_START, PadKey::Menu},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadKey::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadKey::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadKey::Left},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadKey::Slower},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadKey::Faster},
    };
    for (const auto &c : cases) {
        // The button is up again by the time of the poll, so reading its state alone would miss
        // it. A count of exactly one also shows that the release adds no press and nothing is left
        // over from the case before.
        button(c.button, true);
        button(c.button, false);
        const PadFrame frame = poll();
        ASSERT_EQ(frame.pressCount, 1u) << c.button;
        EXPECT_EQ(frame.presses[0], c.key) << c.button;
    }
    button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(poll().pressCount, 0u) << "a button of no use presses nothing";
    button(SDL_CONTROLLER_BUTTON_X, false);
}

TEST_F(VirtualPad, TheDpadAndTheStickSteer) {
    attach();
    poll();
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    PadFrame frame = poll();
    EXPECT_TRUE(frame.steering.right);
    EXPECT_FALSE(frame.steering.left);
    // Nothing was sent since the last poll: steering follows what is held, while presses count
    // only what is new.
    frame = poll();
    EXPECT_TRUE(frame.steering.right) << "held, not pressed again";
    EXPECT_EQ(frame.pressCount, 0u);
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);

    // Both axes are tilted fully, yet one key is reported: the vertical one wins the tie. SDL
    // counts y downwards, so -32768 becomes +1 for up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: up
    SDL_JoystickUpdate();
    frame = poll();
    EXPECT_FLOAT_EQ(frame.steering.stickRight, -1.0f);
    EXPECT_FLOAT_EQ(frame.steering.stickUp, 1.0f);
    EXPECT_EQ(frame.stickPress, PadKey::Up) << "a tilt is an arrow press for the menus";
    EXPECT_EQ(poll().stickPress, PadKey::Nothing) << "once per tilt";

    // 2000 of 32768 is about 6% of the way, which must read as exactly zero and not as a small
    // drift.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickUpdate();
    frame = poll();
    EXPECT_EQ(frame.steering.stickRight, 0.0f) << "at rest in the dead zone";
    EXPECT_EQ(frame.steering.stickUp, 0.0f);
}

}  // namespace
