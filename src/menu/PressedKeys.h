#pragma once

#include <array>
#include <cstddef>
#include <string>

// One key or mouse button that went down: the SDK's key id (on X11 a keysym,
// letters lower case; for the mouse the button number, the wheel 3 and 4),
// whether it came from the mouse, and the text it typed ("P" for Shift+p,
// empty for keys that type nothing).
struct PressedKey {
    int id = 0;
    bool mouse = false;
    std::string text;
};

// The presses since the menu input last read them, oldest first. Filled from
// the SDK's key-down signals, so a tap that starts and ends between two frames
// is still seen once. Holds far more than a hand makes in one frame; past
// that the newest are dropped. Keeps its storage: nothing is allocated per
// frame for a key's short text.
class PressedKeys {
public:
    static constexpr std::size_t kCapacity = 32;

    void add(int id, bool mouse, const std::string &text) {
        if (count == kCapacity) {
            return;
        }
        PressedKey &press = presses[count++];
        press.id = id;
        press.mouse = mouse;
        press.text = text;
    }
    void clear() { count = 0; }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const PressedKey *begin() const { return presses.data(); }
    const PressedKey *end() const { return presses.data() + count; }

private:
    std::array<PressedKey, kCapacity> presses;
    std::size_t count = 0;
};
