#pragma once

#include <string>
#include <string_view>

// Text that came from outside (a file name, an argument) as it may be shown on
// a terminal or on screen: control characters and DEL become \xNN, so that an
// escape sequence in a name is seen, never obeyed.
std::string escapeControl(std::string_view text);

// A level set's name as its button shows it: escaped as above, and quoted when
// it begins or ends with a space, so that "foo " and "foo" never look alike.
std::string levelSetLabel(std::string_view name);
