#pragma once

#include <string>

// The letter a key gives when the window system's text for it is empty: the
// SDK hands over only Latin-1 text, so a Cyrillic, Polish or Czech letter
// arrives as its X keysym alone. Unicode keysyms (0x01000000 + the code point,
// as input methods and xdotool send) and the legacy Latin-2 and Cyrillic
// keysyms of the keyboard layouts become that letter in UTF-8; `shift` makes a
// legacy small letter a capital, since the SDK reports the unshifted keysym.
// Any other key gives "".
std::string keysymText(int keysym, bool shift);
