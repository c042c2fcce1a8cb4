// The pad as the keyboard: its buttons as keys, its stick as steering and as
// arrow presses in the menus.
#include <gtest/gtest.h>

#include "game/PadMapping.h"

namespace {

// padKeyOf sees the button alone, not what is on screen. So the shoulders give Slower and Faster,
// which padKeyWhere later turns into an arrow or into nothing.
TEST(PadMapping, ButtonsStandForKeys) {
    const struct {
        PadButton button;
        PadKey key;
    } cases[] = {
        {PadButton::A, PadKey::Pick},
        {PadButton::B, PadKey::Back},
        {PadButton::Start, PadKey::Menu},
        {PadButton::DpadUp, PadKey::Up},
        {PadButton::DpadDown, PadKey::Down},
        {PadButton::DpadLeft, PadKey::Left},
        {PadButton::DpadRight, PadKey::Right},
        {PadButton::LeftShoulder, PadKey::Slower},
        {PadButton::RightShoulder, PadKey::Faster},
        {PadButton::Other, PadKey::Nothing},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(padKeyOf(c.button), c.key) << static_cast<int>(c.button);
    }
}

// The shoulders are Left and Right only over a replay; the d-pad is the arrows everywhere.
TEST(PadMapping, TheShouldersChangeAReplaysSpeedAndNothingElse) {
    const struct {
        PadKey key;
        PadKey watching;
        PadKey elsewhere;
    } cases[] = {
        {PadKey::Slower, PadKey::Left, PadKey::Nothing},
        {PadKey::Faster, PadKey::Right, PadKey::Nothing},
        {PadKey::Left, PadKey::Left, PadKey::Left},
        {PadKey::Right, PadKey::Right, PadKey::Right},
        {PadKey::Pick, PadKey::Pick, PadKey::Pick},
        {PadKey::Back, PadKey::Back, PadKey::Back},
        {PadKey::Up, PadKey::Up, PadKey::Up},
        {PadKey::Nothing, PadKey::Nothing, PadKey::Nothing},
    };
    // The flag says whether a replay is being watched. Each key is asked both ways, so a key that
    // should not depend on it is caught if it does.
    for (const auto &c : cases) {
        EXPECT_EQ(padKeyWhere(c.key, true), c.watching) << static_cast<int>(c.key);
        EXPECT_EQ(padKeyWhere(c.key, false), c.elsewhere) << static_cast<int>(c.key);
    }
}

TEST(PadMapping, TheStickRestsInItsDeadZoneAndReachesOneAtTheEdge) {
    const struct {
        int raw;
        float value;
    } cases[] = {
        {0, 0.0f},       {3000, 0.0f},    {-6553, 0.0f},     {32767, 1.0f},
        {-32768, -1.0f}, {16384, 0.375f}, {-16384, -0.375f},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(stickValue(c.raw), c.value, 1e-3f) << c.raw;
    }
}

// The frames go in order through one StickPresses, because each answer depends on the tilts before
// it. 0.6 presses Up; easing back to 0.3 does not release it, so 0.7 presses nothing. 0.1 does
// release it, and -0.8 then presses Down. The gap between the two limits keeps a shaky stick from
// repeating.
TEST(PadMapping, AStickTiltIsOneArrowPressUntilItComesBack) {
    StickPresses stick;
    const struct {
        float up;
        PadKey key;
    } frames[] = {
        {0.0f, PadKey::Nothing},  {0.4f, PadKey::Nothing}, {0.6f, PadKey::Up},      {1.0f, PadKey::Nothing},
        {0.3f, PadKey::Nothing},  {0.7f, PadKey::Nothing}, {0.1f, PadKey::Nothing}, {-0.8f, PadKey::Down},
        {-0.9f, PadKey::Nothing}, {0.0f, PadKey::Nothing}, {0.55f, PadKey::Up},
    };
    int frame = 0;
    for (const auto &f : frames) {
        EXPECT_EQ(stick.next(f.up), f.key) << "frame " << frame;
        ++frame;
    }
}

TEST(PadMapping, AFrameHoldsItsPressesUpToItsRoom) {
    PadFrame frame;
    frame.press(PadKey::Nothing);
    EXPECT_EQ(frame.pressCount, 0u) << "a button of no key presses nothing";
    // Three presses more than fit: the surplus is dropped and the count stops at the limit.
    for (std::size_t i = 0; i < PadFrame::kMaxPresses + 3; ++i) {
        frame.press(PadKey::Pick);
    }
    EXPECT_EQ(frame.pressCount, PadFrame::kMaxPresses);
}

}  // namespace
