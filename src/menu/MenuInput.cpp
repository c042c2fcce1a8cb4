// The menu's input step: show and hide, hover glow and clicks; with the menu
// hidden, the paddle and the launch.

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "menu/MenuGlow.h"
#include "menu/MenuLatches.h"
#include "menu/MenuSystem.h"

namespace {

bool leftButtonDown(CL_DisplayWindow &window) {
    return window.get_ic()->get_mouse().get_keycode(CL_MOUSE_LEFT);
}

}  // namespace

void MenuSystem::handleMenuInput() {
    if (!screen.window) {
        return;
    }
    CL_DisplayWindow &window = *screen.window;

    // Read once: the glow, the click and the paddle all use this position.
    // It is -1,-1 until the pointer first moves over the window.
    CL_InputDevice &mouse = window.get_ic()->get_mouse();
    const int mouseX = mouse.get_x();
    const int mouseY = mouse.get_y();

    if (menuTogglePressed()) {
        state.visible = !state.visible;
    }

    // Until the pointer first moves over the window there is no position to
    // follow: the paddle stays where the game put it, in the middle.
    if (mouseX != -1 || mouseY != -1) {
        pointerSeen = true;
    }

    takeLevelSetKeys();  // the level sets page's keys and wheel (MenuLevelSets.cpp)

    if (state.visible) {
        updateGlow(mouseX, mouseY);
        if (leftButtonDown(window) && !clickLatch) {
            // Latched before the actions run: one may hide the menu, and the
            // same press must not then launch a ball.
            clickLatch = true;
            const unsigned now = CL_System::get_time();
            if (!pageTurnGuard.ignores(now)) {
                noteClick(mouseX, mouseY);
                const int pageBefore = state.page;
                clickPage(state.page, mouseX, mouseY);
                if (state.page != pageBefore) {
                    pageTurnGuard.pageTurned(now);
                }
            }
        }
    } else {
        if (pointerSeen) {
            session.paddle.followMouse(mouseX, mouseY, window.get_width(), window.get_height());
        }
        if (leftButtonDown(window) && !clickLatch) {
            session.launchHeldBalls();
            clickLatch = true;
        }
    }

    // Read again: a texture reload in a click pumps window events meanwhile.
    if (!leftButtonDown(window)) {
        clickLatch = false;
    }
}

bool MenuSystem::menuTogglePressed() {
    if (!screen.window) {
        return false;
    }
    CL_InputContext &input = *screen.window->get_ic();
    const bool down =
        input.get_keyboard().get_keycode(CL_KEY_ESCAPE) || input.get_mouse().get_keycode(CL_MOUSE_RIGHT);
    return latchedPress(down, toggleLatch);
}

void MenuSystem::updateGlow(int mouseX, int mouseY) {
    const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
    noteHover(mouseX, mouseY);
    for (MenuItem *shown : menuPages[state.page].items) {
        shown->highlight = nextGlow(shown->highlight, shown->contains(mouseX, mouseY), step);
    }
}

void MenuSystem::clickPage(int page, int x, int y) {
    if (page < 0 || page >= MenuPageCount) {
        return;
    }
    // The page as it stands now: an action may lay it out again (a new window
    // size, the next sets), and the items after it are still tested in the
    // order they were shown. A rebuild keeps every item at its address.
    clickedItems.assign(menuPages[page].items.begin(), menuPages[page].items.end());
    for (MenuItem *clicked : clickedItems) {
        if (clicked->action && clicked->contains(x, y)) {
            (this->*clicked->action)(page, clicked->argument);
        }
    }
}
