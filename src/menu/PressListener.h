#pragma once

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "game/KeysymText.h"
#include "menu/KeyboardGroup.h"
#include "menu/PressedKeys.h"

// Hears the window's key-down signals, keyboard and mouse, into the menu's
// presses. Events are pumped once a frame; a pump after a frame whose input
// step did not run (the level editor's own frames) throws the presses away:
// they were the editor's, and must not open the menu in its test play.
class PressListener : public CL_KeepAlive {
public:
    PressListener(CL_DisplayWindow &window, PressedKeys &presses_) : presses(presses_) {
        keySlot = window.get_ic()->get_keyboard().sig_key_down().connect(this, &PressListener::onKeyDown);
        mouseSlot = window.get_ic()->get_mouse().sig_key_down().connect(this, &PressListener::onButtonDown);
    }

    void keep_alive() override {
        if (!inputStepRan) {
            presses.clear();
        }
        inputStepRan = false;
    }

    bool inputStepRan = false;

private:
    void onKeyDown(const CL_InputEvent &event) { note(event, false); }
    void onButtonDown(const CL_InputEvent &event) { note(event, true); }
    void note(const CL_InputEvent &event, bool mouse) {
        // A held key repeats; only its first press is one. The mouse does not
        // repeat, and its events carry no count worth reading (the wheel's
        // notches came through with counts of their own).
        if (mouse || event.repeat_count == 0) {
            // The SDK's text is Latin-1 or nothing: a letter past it comes as its
            // keysym alone, or as its first group's Latin letter.
            std::string text = event.str;
            if (!mouse && text.empty()) {
                const bool shift =
                    CL_Keyboard::get_keycode(CL_KEY_LSHIFT) || CL_Keyboard::get_keycode(CL_KEY_RSHIFT);
                const int grouped = group.inForce(event.id, shift);
                text = keysymText(grouped != 0 ? grouped : event.id, shift);
            }
            presses.add(event.id, mouse, text);
        }
    }

    PressedKeys &presses;
    KeyboardGroup group;
    CL_Slot keySlot;
    CL_Slot mouseSlot;
};
