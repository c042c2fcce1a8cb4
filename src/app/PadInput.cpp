#include "app/PadInput.h"

#include <ostream>

#include <ClanLib/display.h>

#include "menu/MenuSystem.h"

int sdkKeyOf(PadKey key) {
    switch (key) {
        case PadKey::Up:
            return CL_KEY_UP;
        case PadKey::Down:
            return CL_KEY_DOWN;
        case PadKey::Left:
            return CL_KEY_LEFT;
        case PadKey::Right:
            return CL_KEY_RIGHT;
        case PadKey::Pick:
            return CL_KEY_RETURN;
        case PadKey::Back:
            return CL_KEY_BACKSPACE;
        case PadKey::Menu:
            return CL_KEY_ESCAPE;
        case PadKey::Slower:  // only as Left and Right, where they count (padKeyWhere)
        case PadKey::Faster:
        case PadKey::Nothing:
            break;
    }
    return 0;
}

void PadInput::collect() {
    pad.poll(pending);
    // Said only when a pad comes or goes: a run without one logs nothing.
    for (const std::string &name : pad.connected()) {
        log << "  :: Game controller connected: " << name << std::endl;
    }
    for (const std::string &name : pad.disconnected()) {
        log << "  :: Game controller disconnected: " << name << std::endl;
    }
}

void PadInput::deliver(MenuSystem &menus, bool watchingReplay) {
    for (std::size_t i = 0; i < pending.pressCount; ++i) {
        const PadKey key = padKeyWhere(pending.presses[i], watchingReplay);
        if (key != PadKey::Nothing) {
            menus.presses.add(sdkKeyOf(key), false, std::string());
        }
    }
    if (menus.state.visible && pending.stickPress != PadKey::Nothing) {
        menus.presses.add(sdkKeyOf(pending.stickPress), false, std::string());
    }
    menus.padSteering = pending.steering;
    // Handed over once; the held d-pad and the stick stand until the next read.
    pending.pressCount = 0;
    pending.stickPress = PadKey::Nothing;
}
