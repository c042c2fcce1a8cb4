#pragma once

#include <string>
#include <string_view>

// Text that came from outside (a file name, an argument) as it may be shown on
// a terminal or on screen, so that an escape sequence in a name is seen, never
// obeyed. The C0 controls and DEL become \xNN; so does a C1 control byte
// (0x80 to 0x9f) that is not part of a UTF-8 character, since an 8-bit
// terminal obeys it. A C1 control written as a UTF-8 character (U+0080 to
// U+009F, bytes c2 80 to c2 9f) becomes \u00NN: one character, one escape,
// and never confused with the raw byte. Every other valid UTF-8 character,
// "é" or "Ж", stays as it is; the bytes of broken UTF-8 above 0x9f stay too,
// as a terminal shows them as replacement marks.
std::string escapeControl(std::string_view text);

// A level set's name as its button shows it: escaped as above, and quoted when
// it begins or ends with a space, so that "foo " and "foo" never look alike.
std::string levelSetLabel(std::string_view name);
