// The keyboard in the menus and in play, and the pad's buttons, which come in
// as the keys they stand for. In the menus the arrows walk the page shown,
// Return picks and Escape goes back; in play the arrows and W A S D steer the
// paddle, Space (or Return, the pad's A) launches.
//
// The pointer and the keys never fight: the one that moved last leads. An
// arrow press lights the item the keys point at and puts the hover out; the
// pointer's next move gives the glow back to the hover. In play the keys take
// the paddle from the pointer until the pointer moves again, and when they let
// go the pointer is brought over the paddle (as after a pause), so the mouse
// takes over from where the paddle stands rather than jumping to the pointer.

#include <algorithm>

#include <ClanLib/display.h>

#include "game/MouseSpeed.h"
#include "game/ScoresWalk.h"
#include "menu/MenuSystem.h"

namespace {

bool isKey(const PressedKey &press, int id) {
    return !press.mouse && press.id == id;
}

bool isReturn(const PressedKey &press) {
    return isKey(press, CL_KEY_RETURN) || isKey(press, XK_KP_Enter);
}

// The steering key a press is, if any, in the frame's set of presses.
SteeringKey *steeringKeyOf(const PressedKey &press, KeySteering::Input &presses) {
    if (press.mouse) {
        return nullptr;
    }
    switch (press.id) {
        case CL_KEY_LEFT:
        case CL_KEY_A:
            return &presses.right.minus;
        case CL_KEY_RIGHT:
        case CL_KEY_D:
            return &presses.right.plus;
        case CL_KEY_DOWN:
        case CL_KEY_S:
            return &presses.up.minus;
        case CL_KEY_UP:
        case CL_KEY_W:
            return &presses.up.plus;
        default:
            return nullptr;
    }
}

}  // namespace

bool MenuSystem::handleKeyPress(const PressedKey &press) {
    if (!state.visible) {
        if (SteeringKey *key = steeringKeyOf(press, steeringPresses)) {
            key->pressed = true;
            return true;
        }
        if (isKey(press, CL_KEY_SPACE) || isReturn(press)) {
            session.launchHeldBalls();
            return true;
        }
        return false;
    }
    if (isKey(press, CL_KEY_UP) || isKey(press, CL_KEY_DOWN)) {
        moveKeyFocus(press.id == CL_KEY_UP ? -1 : 1);
        return true;
    }
    if ((isReturn(press) || isKey(press, CL_KEY_SPACE)) && keyRowShown()) {
        sounds.push(GameEventKind::MenuClick);
        actions.watchEntry(keyRow);
        return true;
    }
    if (isReturn(press) && focusShown(keyFocus)) {
        pickKeyFocus();
        return true;
    }
    // Back from a page with a Back; on the first pages Escape still shows and
    // hides the menus, and on the question it answers No. BackSpace (the
    // pad's B) does the same but never opens the menus in play.
    const bool back = isKey(press, CL_KEY_BACKSPACE);
    if ((isKey(press, CL_KEY_ESCAPE) || back) && pageHasBack(state.page)) {
        goBack(state.page, 0);
        return true;
    }
    if (back && state.page != MainPage) {
        if (state.togglePressed(session.gameInProgress()) && session.gameInProgress()) {
            bringPointerToPaddle();
        }
    }
    return back;
}

bool MenuSystem::pageHasBack(int page) const {
    const std::vector<MenuItem *> &items = menuPages[page].items;
    return std::find(items.begin(), items.end(), &menuItems[ItemBack]) != items.end();
}

// The focus counts only while the keyboard leads and only on the page shown:
// a page turned by the mouse, or laid out anew, drops it.
bool MenuSystem::focusShown(const MenuItem *shown) const {
    if (!keyboardLeads || !shown) {
        return false;
    }
    const std::vector<MenuItem *> &items = menuPages[state.page].items;
    return std::find(items.begin(), items.end(), shown) != items.end();
}

// The arrows walk the page from the item the keys lit, or else from the one
// under the pointer; from nothing, down lights the first item and up the
// last. Round at the ends.
void MenuSystem::moveKeyFocus(int by) {
    if (state.page == HighScoresPage) {
        moveScoresFocus(by);
        return;
    }
    const std::vector<MenuItem *> &items = menuPages[state.page].items;
    if (items.empty()) {
        return;
    }
    const int count = static_cast<int>(items.size());
    const bool wasShown = focusShown(keyFocus);
    keyboardLeads = true;
    leadMouseX = frameMouseX;
    leadMouseY = frameMouseY;
    const MenuItem *from = wasShown ? keyFocus : hoveredItem;
    const auto at = std::find(items.begin(), items.end(), from);
    if (at == items.end()) {
        keyFocus = by > 0 ? items.front() : items.back();
    } else {
        const int index = static_cast<int>(at - items.begin());
        keyFocus = items[static_cast<size_t>((index + by + count) % count)];
    }
    sounds.push(GameEventKind::MenuHover);
}

// From the row or the item the keys lit, or else from the row or the item
// under the pointer.
void MenuSystem::moveScoresFocus(int by) {
    const std::vector<MenuItem *> &items = menuPages[state.page].items;
    const int rowCount = static_cast<int>(session.keptScores().size());
    std::vector<bool> rowHasReplay(static_cast<std::size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        rowHasReplay[static_cast<std::size_t>(row)] = actions.entryHasReplay(row);
    }
    const auto buttonIndex = [&items](const MenuItem *shown) {
        const auto at = std::find(items.begin(), items.end(), shown);
        return at == items.end() ? -1 : static_cast<int>(at - items.begin());
    };
    ScoresFocus from;
    const int pointedRow = screen.window ? highScoreRowAt(frameMouseX, frameMouseY) : -1;
    if (keyRowShown()) {
        from = {ScoresFocus::On::Row, keyRow};
    } else if (focusShown(keyFocus)) {
        from = {ScoresFocus::On::Button, buttonIndex(keyFocus)};
    } else if (pointedRow >= 0 && pointedRow < rowCount &&
               rowHasReplay[static_cast<std::size_t>(pointedRow)]) {
        from = {ScoresFocus::On::Row, pointedRow};
    } else if (buttonIndex(hoveredItem) >= 0) {
        from = {ScoresFocus::On::Button, buttonIndex(hoveredItem)};
    }
    keyboardLeads = true;
    leadMouseX = frameMouseX;
    leadMouseY = frameMouseY;
    const ScoresFocus to = walkScores(from, by, rowHasReplay, static_cast<int>(items.size()));
    keyRow = to.on == ScoresFocus::On::Row ? to.index : -1;
    keyFocus = to.on == ScoresFocus::On::Button ? items[static_cast<std::size_t>(to.index)] : nullptr;
    sounds.push(GameEventKind::MenuHover);
}

bool MenuSystem::keyRowShown() const {
    return keyboardLeads && keyRow >= 0 && state.visible && state.page == HighScoresPage &&
           !namePrompt.isOpen() && actions.entryHasReplay(keyRow);
}

// As a click on the item; a page it turns to opens with its first item lit.
void MenuSystem::pickKeyFocus() {
    MenuItem *picked = keyFocus;
    if (!picked->action) {
        return;
    }
    sounds.push(GameEventKind::MenuClick);
    const int page = state.page;
    (this->*picked->action)(page, picked->argument);
    if (state.page != page || !focusShown(keyFocus)) {
        const std::vector<MenuItem *> &items = menuPages[state.page].items;
        keyFocus = items.empty() ? nullptr : items.front();
    }
}

void MenuSystem::steerPaddle(int mouseX, int mouseY) {
    CL_DisplayWindow &window = *screen.window;
    Paddle &paddle = session.paddle;
    paddle.mouseSpeed = mouseSpeedOf(settings.mouseSpeed);

    if (paddleWaits && (mouseX != waitMouseX || mouseY != waitMouseY)) {
        paddleWaits = false;
    }
    if (keysHavePaddle && (mouseX != keysMouseX || mouseY != keysMouseY)) {
        // The pointer arriving where the game sent it is no move of the player's.
        keysHavePaddle = mouseX == warpX && mouseY == warpY;
        keysMouseX = mouseX;
        keysMouseY = mouseY;
    }
    if (pointerSeen && !paddleWaits && !keysHavePaddle) {
        paddle.followMouse(mouseX, mouseY, window.get_width(), window.get_height());
    }

    CL_InputDevice &keys = window.get_ic()->get_keyboard();
    const auto held = [&keys](int one, int other) {
        return keys.get_keycode(one) || keys.get_keycode(other);
    };
    KeySteering::Input input = steeringPresses;
    input.right.minus.held = held(CL_KEY_LEFT, CL_KEY_A) || padSteering.left;
    input.right.plus.held = held(CL_KEY_RIGHT, CL_KEY_D) || padSteering.right;
    input.up.minus.held = held(CL_KEY_DOWN, CL_KEY_S) || padSteering.down;
    input.up.plus.held = held(CL_KEY_UP, CL_KEY_W) || padSteering.up;
    input.stickRight = padSteering.stickRight;
    input.stickUp = padSteering.stickUp;
    const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
    const KeySteering::Move move = keySteering.advance(input, step);
    const bool moved = move.dx != 0.0f || move.dy != 0.0f;
    if (moved) {
        paddle.moveBy(move.dx, move.dy);
        if (!keysHavePaddle) {
            keysHavePaddle = true;
            keysMouseX = mouseX;
            keysMouseY = mouseY;
        }
    }
    // A tap may start and end within this one frame.
    if (keysHavePaddle && (keysSteered || moved) && !keySteering.steering()) {
        bringPointerToPaddle();
    }
    keysSteered = keySteering.steering();
}

void MenuSystem::chooseMouseSpeed(int, int step) {
    settings.mouseSpeed = step;
}

void MenuSystem::drawMouseSpeedMarker() {
    drawDetailMarker(itemOnPage(&MenuSystem::chooseMouseSpeed, settings.mouseSpeed));
}
