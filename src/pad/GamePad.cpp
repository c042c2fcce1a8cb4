/*
 * Turns SDL's controller events and readings into one PadFrame per poll. After start() succeeds,
 * poll() drains the event queue: device events open or close entries in the pad list, and button
 * presses go into the frame as keys. Only then does it read the d-pads and the stick, so a pad
 * plugged in during a poll already counts in that frame. Until start() has succeeded, or after
 * stop(), poll() just hands back an empty frame.
 */
#include "pad/GamePad.h"

#include <algorithm>

#include <SDL.h>

namespace {

PadButton padButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        default:
            return PadButton::Other;
    }
}

}  // namespace

GamePad::~GamePad() {
    stop();
}

bool GamePad::start() {
    if (running) {
        return true;
    }
    // The game catches its own quit signals; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On failure `running` stays false, so poll() and stop() do nothing and start() may be called
    // again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return false;
    }
    // Only the controllers' events are wanted; nothing else of SDL runs.
    running = true;
    // Pads already there arrive as "added" events at the first poll.
    return true;
}

void GamePad::stop() {
    if (!running) {
        return;
    }
    // The controllers are closed while the subsystem that owns them is still up.
    for (Pad &pad : pads) {
        SDL_GameControllerClose(pad.controller);
    }
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    running = false;
}

void GamePad::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    // A device index shifts as pads come and go; the instance id stays with the pad while it is
    // connected, so the list is keyed by it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (const Pad &pad : pads) {
        if (pad.instanceId == id) {
            return;  // already open: the same pad reported twice
        }
    }
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        return;
    }
    pads.push_back({controller, id});
    const char *name = SDL_GameControllerName(controller);
    connectedNames.emplace_back(name ? name : "game controller");
}

void GamePad::close(int instanceId) {
    const auto gone = std::find_if(pads.begin(), pads.end(),
                                   [instanceId](const Pad &pad) { return pad.instanceId == instanceId; });
    if (gone == pads.end()) {
        return;
    }
    // The name is read before the controller is closed, because the string belongs to SDL's
    // controller object.
    const char *name = SDL_GameControllerName(gone->controller);
    disconnectedNames.emplace_back(name ? name : "game controller");
    SDL_GameControllerClose(gone->controller);
    // Erasing keeps the order of the rest: if the first of two pads goes, the second moves to the
    // front and its stick steers.
    pads.erase(gone);
}

void GamePad::poll(PadFrame &frame) {
    // Everything from the last poll is reset before the `running` check, so neither old presses
    // nor old names outlast a stop().
    frame = PadFrame();
    connectedNames.clear();
    disconnectedNames.clear();
    if (!running) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // SDL's `which` is a device index in this event but an instance id in the removal
            // below, hence the different parameters of open() and close().
            case SDL_CONTROLLERDEVICEADDED:
                open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // From the event queue: a press let go before this poll still counts.
                frame.press(padKeyOf(padButtonOf(event.cbutton.button)));
                break;
            default:
                break;
        }
    }
    if (pads.empty()) {
        return;
    }
    // Held buttons from any pad, the stick from the first one.
    PadSteering &steering = frame.steering;
    for (const Pad &pad : pads) {
        SDL_GameController *c = pad.controller;
        steering.left = steering.left || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        steering.right = steering.right || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        steering.up = steering.up || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
        steering.down = steering.down || SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    SDL_GameController *first = pads.front().controller;
    steering.stickRight = stickValue(SDL_GameControllerGetAxis(first, SDL_CONTROLLER_AXIS_LEFTX));
    // The stick's y axis reads downwards.
    steering.stickUp = -stickValue(SDL_GameControllerGetAxis(first, SDL_CONTROLLER_AXIS_LEFTY));
    // `stickPresses` lives on between polls and is fed once in each poll that has a pad; with
    // none, the return above leaves it as it was.
    frame.stickPress = stickPresses.next(steering.stickUp);
}
