#pragma once

struct _XDisplay;

// The keysym a key gives in the keyboard group in force. The SDK reports a
// key by its first group's keysym, with no text past Latin-1: on a desktop
// with two layouts (us,ru) switched to the second, a Cyrillic letter arrives
// as the Latin letter of its key. Its own connection to the X server, since
// the SDK's is not ours to use; with none, nothing is looked up.
class KeyboardGroup {
public:
    KeyboardGroup();
    ~KeyboardGroup();
    KeyboardGroup(const KeyboardGroup &) = delete;
    KeyboardGroup &operator=(const KeyboardGroup &) = delete;

    // The keysym of the key whose first-group keysym is `keysym`, in the group
    // in force, shifted or not; 0 when the first group is in force, the key is
    // not a printable Latin-1 one, or the lookup cannot be made.
    int inForce(int keysym, bool shift) const;

private:
    _XDisplay *display = nullptr;
};
