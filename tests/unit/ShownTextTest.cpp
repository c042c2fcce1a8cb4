// Names and arguments from outside are shown, never obeyed by the terminal.
#include <gtest/gtest.h>

#include <string>

#include "game/ShownText.h"

namespace {

TEST(ShownText, ControlCharactersAreShownEscaped) {
    EXPECT_EQ(escapeControl("plain name.b3d"), "plain name.b3d");
    EXPECT_EQ(escapeControl("\x1b[2J\x1b]0;owned\x07"), "\\x1b[2J\\x1b]0;owned\\x07");
    EXPECT_EQ(escapeControl(std::string("a\nb\0c\x7f", 6)), "a\\x0ab\\x00c\\x7f");
    EXPECT_EQ(escapeControl("caf\xc3\xa9"), "caf\xc3\xa9");  // UTF-8 stays readable
}

TEST(ShownText, SetLabelsWithBlanksAtTheirEndsAreQuoted) {
    EXPECT_EQ(levelSetLabel("foo"), "foo");
    EXPECT_EQ(levelSetLabel("my set"), "my set");
    EXPECT_EQ(levelSetLabel("foo "), "\"foo \"");
    EXPECT_EQ(levelSetLabel(" foo"), "\" foo\"");
    EXPECT_EQ(levelSetLabel("a\tb"), "a\\x09b");
}

}  // namespace
