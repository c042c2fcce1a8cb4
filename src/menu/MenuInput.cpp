// The menu input step: show and hide, hover glow and clicks; with the menu
// hidden, the paddle and the launch.

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "menu/MenuGlow.h"
#include "menu/MenuLatches.h"
#include "menu/MenuSystem.h"
#include "menu/PressListener.h"

namespace {

bool leftButtonDown(CL_DisplayWindow &window) {
    return window.get_ic()->get_mouse().get_keycode(CL_MOUSE_LEFT);
}

bool isShowHidePress(const PressedKey &press) {
    return press.mouse ? press.id == CL_MOUSE_RIGHT : press.id == CL_KEY_ESCAPE;
}

bool isReturnPress(const PressedKey &press) {
    return !press.mouse && (press.id == CL_KEY_RETURN || press.id == XK_KP_Enter);
}

}  // namespace

void MenuSystem::attachWindow(CL_DisplayWindow *window_) {
    screen.window = window_;
    pressListener.reset();
    presses.clear();
    if (window_) {
        pressListener = std::make_unique<PressListener>(*window_, presses);
    }
}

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
    frameMouseX = mouseX;
    frameMouseY = mouseY;

    // Until the pointer first moves over the window there is no position to
    // follow: the paddle stays where the game put it, in the middle.
    if (mouseX != -1 || mouseY != -1) {
        pointerSeen = true;
    }

    steeringPresses = KeySteering::Input();
    const unsigned pressTime = CL_System::get_time();
    for (const PressedKey &press : presses) {
        if (!namePrompt.take(press, pressTime)) {
            handlePress(press);
        }
    }
    // Emptied before the clicks: a texture reload in one pumps window events,
    // and what they bring belongs to the next frame.
    presses.clear();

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
        // Glows die down behind the hidden menus too: a button hovered before
        // a game must not come back half lit when the game is paused.
        const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
        for (MenuItem &each : menuItems) {
            each.highlight = nextGlow(each.highlight, false, step);
        }
        steerPaddle(mouseX, mouseY);
        if (leftButtonDown(window) && !clickLatch) {
            session.launchHeldBalls();
            clickLatch = true;
        }
    }

    // The row the keys lit is the High Scores page's: a page turned drops it.
    if (!state.visible || state.page != HighScoresPage) {
        keyRow = -1;
    }
    // Read again: a texture reload in a click pumps window events meanwhile.
    if (!leftButtonDown(window)) {
        clickLatch = false;
    }
    if (pressListener) {
        pressListener->inputStepRan = true;
    }
}

void MenuSystem::pressesRead() {
    presses.clear();
    if (pressListener) {
        pressListener->inputStepRan = true;
    }
}

void MenuSystem::handlePress(const PressedKey &press) {
    if (handleKeyPress(press)) {
        return;
    }
    if (isShowHidePress(press)) {
        if (state.togglePressed(session.gameInProgress()) && session.gameInProgress()) {
            bringPointerToPaddle();
        }
    } else if (isReturnPress(press) && state.visible && state.page == ConfirmPage) {
        answerYes(ConfirmPage, 0);
    } else if (state.visible && state.page == LevelSetsPage) {
        turnLevelSetsPage(press);
    } else if (state.visible && state.page == HighScoresPage && !press.mouse && press.id >= CL_KEY_0 &&
               press.id <= CL_KEY_9) {
        // The place's digit, 0 for the tenth: the row counted from the bottom.
        const int place = press.id == CL_KEY_0 ? 10 : press.id - CL_KEY_0;
        const int row = GameSession::kHighScoreCount - place;
        if (actions.entryHasReplay(row)) {
            actions.watchEntry(row);
        }
    }
}

// The paddle stays where the game left it when the menus hide: the pointer,
// left on a button, is brought to the paddle's place instead, and the paddle
// follows it from there. (Following only the pointer's motion from the hide
// would keep pointer and paddle apart for the rest of the game, and the
// window's edge could then stop the paddle short of a wall.)
// The SDK reports the new position only once the window system has moved the
// pointer; until then the position read is the old one, and the paddle waits.
void MenuSystem::bringPointerToPaddle() {
    paddleWaits = false;
    if (!screen.window || !pointerSeen) {
        return;
    }
    int x = 0;
    int y = 0;
    session.paddle.pointerOver(screen.window->get_width(), screen.window->get_height(), x, y);
    screen.window->get_ic()->get_mouse().set_position(x, y);
    warpX = x;
    warpY = y;
    paddleWaits = true;
    waitMouseX = frameMouseX;
    waitMouseY = frameMouseY;
}

void MenuSystem::updateGlow(int mouseX, int mouseY) {
    const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
    noteHover(mouseX, mouseY);
    // The pointer's move gives the glow back to the hover (MenuKeys.cpp).
    const bool keysLedBefore = keyboardLeads;
    if (keyboardLeads && (mouseX != leadMouseX || mouseY != leadMouseY)) {
        keyboardLeads = mouseX == warpX && mouseY == warpY;
        leadMouseX = mouseX;
        leadMouseY = mouseY;
    }
    // The keys' item goes dark as the pointer takes over, as the hover's does when they do.
    const bool oneGlowOnly = keyboardLeads || keysLedBefore;
    if (keyboardLeads && !focusShown(keyFocus) && !keyRowShown() && !menuPages[state.page].items.empty()) {
        keyFocus = menuPages[state.page].items.front();  // a page turned meanwhile, or a row lost its game
        keyRow = -1;
    }
    for (MenuItem *shown : menuPages[state.page].items) {
        const bool lit = keyboardLeads ? shown == keyFocus : shown->contains(mouseX, mouseY);
        shown->highlight = nextGlow(shown->highlight, lit, step, oneGlowOnly);
    }
}

void MenuSystem::clickPage(int page, int x, int y) {
    if (page < 0 || page >= MenuPageCount) {
        return;
    }
    // The page as it stands now: an action may lay it out again (a new window
    // size, the next sets), and the items after it are still tested in the
    // order they were shown. A rebuild keeps every item at its address.
    if (page == HighScoresPage) {
        const int row = highScoreRowAt(x, y);
        if (row >= 0 && actions.entryHasReplay(row)) {
            actions.watchEntry(row);
            return;
        }
    }
    clickedItems.assign(menuPages[page].items.begin(), menuPages[page].items.end());
    for (MenuItem *clicked : clickedItems) {
        if (clicked->action && clicked->contains(x, y)) {
            (this->*clicked->action)(page, clicked->argument);
        }
    }
}
