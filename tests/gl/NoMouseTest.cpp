// The menus and the paddle without the mouse, in the real game: the arrows
// walk a page and light its items as a hover does, Return picks, Escape goes
// back, the pointer's move gives the glow back to the hover; in play the keys
// steer and the pointer takes over again when it moves; a virtual pad does all
// of it through the same presses.
// These move the pointer: the file links after MenuTest.cpp (by name), whose
// first pointer test needs a pointer that never moved.
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "../pad/VirtualPad.h"
#include "GlTestSupport.h"
#include "game/Field.h"
#include "game/MouseSpeed.h"
#include "menu/MenuGlow.h"
#include "menu/MenuSystem.h"

namespace {

void pointerTo(int x, int y) {
    testApp().displayWindow->get_ic()->get_mouse().set_position(x, y);
    ASSERT_TRUE(pumpUntilPointerAt(x, y));
}

class KeysAndPad : public ::testing::Test {
protected:
    void SetUp() override {
        GameApp &app = testApp();
        app.session.phase = PhaseAttract;
        app.menus.state.page = MainPage;
        app.menus.state.visible = true;
        savedStep = app.session.frameTimer->step;
        // A glow rises to full in one frame and an unlit one falls by an eighth.
        app.session.frameTimer->step = 0.5f;
        pointerTo(5, 5);  // over no item
        for (MenuItem &item : app.menus.menuItems)
            item.highlight = 0.0f;
    }

    void TearDown() override {
        GameApp &app = testApp();
        // The pointer's move hands the menus back to the mouse.
        app.session.enterPhase(PhaseAttract);
        app.menus.state.page = MainPage;
        app.menus.state.visible = true;
        pointerTo(7, 7);
        app.menus.handleMenuInput();
        app.session.frameTimer->step = savedStep;
        for (MenuItem &item : app.menus.menuItems)
            item.highlight = 0.0f;
    }

    static MenuSystem &menus() { return testApp().menus; }
    static void press(int key) {
        menus().presses.add(key, false, "");
        menus().handleMenuInput();
    }
    static float glow(MenuItemId id) { return menus().item(id).highlight; }

    float savedStep = 0.0f;
};

TEST_F(KeysAndPad, TheArrowsWalkThePageReturnPicksEscapeGoesBack) {
    press(CL_KEY_DOWN);
    EXPECT_EQ(glow(ItemRules), kFullGlow) << "the first item lights";
    press(CL_KEY_DOWN);
    EXPECT_EQ(glow(ItemNewGame), kFullGlow);
    EXPECT_EQ(glow(ItemRules), 0.0f) << "and the one left goes dark";
    press(CL_KEY_UP);
    press(CL_KEY_UP);
    EXPECT_EQ(glow(ItemQuit), kFullGlow) << "round from the top to the foot";
    press(CL_KEY_DOWN);
    press(CL_KEY_DOWN);
    press(CL_KEY_DOWN);
    EXPECT_EQ(glow(ItemOptions), kFullGlow);
    press(CL_KEY_RETURN);
    EXPECT_EQ(menus().state.page, OptionsPage);
    menus().handleMenuInput();
    EXPECT_EQ(glow(ItemLanguage), kFullGlow) << "the new page opens with its first item lit";

    for (int i = 0; i < 6; ++i)
        press(CL_KEY_DOWN);
    EXPECT_EQ(glow(ItemMouseSpeed), kFullGlow);
    press(CL_KEY_RETURN);
    ASSERT_EQ(menus().state.page, MouseSpeedPage);
    press(CL_KEY_DOWN);
    press(CL_KEY_RETURN);
    EXPECT_EQ(testApp().settings.mouseSpeed, 1) << "Slow, the second step";
    press(CL_KEY_ESCAPE);
    EXPECT_EQ(menus().state.page, OptionsPage) << "Escape goes back a page";
    press(CL_KEY_BACKSPACE);
    EXPECT_EQ(menus().state.page, MainPage) << "and so does BackSpace";
    EXPECT_TRUE(menus().state.visible);
    testApp().settings.mouseSpeed = kDefaultMouseSpeed;
}

// The one that moved last leads: the pointer's move over an item lights it
// and dims the keys' item; the next arrow press takes the glow back.
TEST_F(KeysAndPad, ThePointerAndTheKeysNeverBothLight) {
    press(CL_KEY_DOWN);
    press(CL_KEY_DOWN);
    press(CL_KEY_DOWN);
    ASSERT_EQ(glow(ItemOptions), kFullGlow);
    const PixelRect help = menus().item(ItemHelp).buttonRect();
    pointerTo((help.left + help.right) / 2, (help.top + help.bottom) / 2);
    menus().handleMenuInput();
    EXPECT_EQ(glow(ItemHelp), kFullGlow) << "the hover";
    EXPECT_EQ(glow(ItemOptions), 0.0f) << "the keys' item goes dark at once";
    press(CL_KEY_DOWN);
    EXPECT_EQ(glow(ItemLevelSets), kFullGlow) << "the keys go on from the item under the pointer";
    EXPECT_EQ(glow(ItemHelp), 0.0f) << "the hovered item goes dark at once: one glow at a time";
    for (const MenuItem *shown : menus().menuPages[MainPage].items) {
        if (shown != &menus().item(ItemLevelSets)) {
            EXPECT_EQ(shown->highlight, 0.0f) << shown->label;
        }
    }
    press(CL_KEY_RETURN);
    EXPECT_EQ(menus().state.page, LevelSetsPage) << "Return picks the keys' item, not the hovered one";
}

// Keys steer: a tap between two frames moves the paddle a little; when they
// let go the pointer is brought over the paddle, which then stays; the
// pointer's own move steers again.
TEST_F(KeysAndPad, KeysSteerAndThePointerTakesOverWhenItMoves) {
    GameApp &app = testApp();
    app.session.enterPhase(PhaseNewGame);
    app.session.paddle.halfSize = field::kPaddleHalfSize;
    app.session.phase = PhasePlay;
    menus().state.visible = false;
    pointerTo(400, 300);
    menus().handleMenuInput();  // the paddle where the pointer says
    const Vector3 before = app.session.paddle.position;
    app.session.frameTimer->step = 0.1f;
    press(CL_KEY_LEFT);
    EXPECT_NEAR(app.session.paddle.position.x, before.x + 0.56f, 1e-3f) << "a tap: screen left is +x";
    const Vector3 moved = app.session.paddle.position;

    int x = 0, y = 0;
    app.session.paddle.pointerOver(800, 600, x, y);
    ASSERT_TRUE(pumpUntilPointerAt(x, y)) << "the pointer is brought over the paddle";
    menus().handleMenuInput();
    EXPECT_NEAR(app.session.paddle.position.x, moved.x, 0.05f) << "and the paddle stays";

    press(CL_KEY_D);
    EXPECT_LT(app.session.paddle.position.x, moved.x) << "D is right";
    pointerTo(700, 300);
    menus().handleMenuInput();
    menus().handleMenuInput();
    EXPECT_FLOAT_EQ(app.session.paddle.position.x, 1.0f - field::kHalfWidth) << "the pointer steers again";
}

std::string logText() {
    testApp().logFile.flush();
    std::ifstream in("log.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A virtual pad plugged into the running game: said in the log, its d-pad
// walks the menus, A picks, B goes back, Start opens the menus in play, the
// d-pad steers; unplugged, said again.
TEST_F(KeysAndPad, APadWorksTheMenusAndThePaddle) {
    GameApp &app = testApp();
    ASSERT_TRUE(app.padInput.pad.started());
    const int device = attachVirtualPad("Virtual pad");
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick *joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);

    const auto frame = [&app] {
        app.padInput.collect();
        app.padInput.deliver(app.menus);
        app.menus.handleMenuInput();
    };
    const auto tap = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        SDL_JoystickUpdate();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        SDL_JoystickUpdate();
        frame();
    };
    frame();
    EXPECT_NE(logText().find("  :: Game controller connected: Virtual pad\n"), std::string::npos);

    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(glow(ItemOptions), kFullGlow);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(menus().state.page, OptionsPage) << "A picks";
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(menus().state.page, MainPage) << "B goes back";

    app.session.enterPhase(PhaseNewGame);
    app.session.paddle.halfSize = field::kPaddleHalfSize;
    app.session.phase = PhasePlay;
    menus().state.visible = false;
    pointerTo(400, 300);
    frame();
    const Vector3 before = app.session.paddle.position;
    app.session.frameTimer->step = 0.1f;
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickUpdate();
    frame();
    frame();
    EXPECT_NEAR(app.session.paddle.position.x, before.x - 4.16f, 1e-3f) << "0.2 s held to the right";
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    SDL_JoystickUpdate();
    frame();
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(menus().state.visible) << "B never opens the menus in play";
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(menus().state.visible) << "Start does";
    EXPECT_EQ(menus().state.page, GamePage);

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    frame();
    EXPECT_NE(logText().find("  :: Game controller disconnected: Virtual pad\n"), std::string::npos);
}

}  // namespace
