#pragma once

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "game/FrameClock.h"

// The session's view of time and the slow-motion keys, filled from the SDK.
class SdkFrameClock : public FrameClock {
public:
    bool slowMotionKeyDown(int key) const override {
        static const int kKeys[3] = {CL_KEY_F10, CL_KEY_F11, CL_KEY_F12};
        return key >= 0 && key < 3 && CL_Keyboard::get_keycode(kKeys[key]);
    }

    unsigned milliseconds() const override { return CL_System::get_time(); }
};
