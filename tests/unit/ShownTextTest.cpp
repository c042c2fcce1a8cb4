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

TEST(ShownText, EightBitControlsAreShownEscapedWhileUtf8LettersStay) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        // Raw C1 bytes, which an 8-bit terminal obeys: CSI 2J clears it.
        {"a\x85"
         "b",
         "a\\x85b"},
        {"\x9b"
         "2J",
         "\\x9b2J"},
        {"\x80\x9f\xa0", "\\x80\\x9f\xa0"},
        // The same controls as UTF-8 characters, which a UTF-8 terminal obeys.
        {"a\xc2\x85"
         "b",
         "a\\u0085b"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"\xc2\x80", "\\u0080"},
        // Letters whose UTF-8 holds bytes of the C1 range stay whole.
        {"\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},  // no-break space, inverted question mark
        {"\xd0\x96\xd0\x85", "\xd0\x96\xd0\x85"},  // Cyrillic Zhe and Dze
        {"\xe2\x80\x94", "\xe2\x80\x94"},          // em dash
        {"\xf0\x9f\x8e\xae", "\xf0\x9f\x8e\xae"},  // a four-byte character
        // Broken UTF-8: what is left of it in the C1 range is escaped, the rest kept.
        {"\xc2", "\xc2"},
        {"\xc2"
         "A",
         "\xc2"
         "A"},
        {"\xc1\x85", "\xc1\\x85"},                    // overlong U+0045
        {"\xe0\x82\x85", "\xe0\\x82\\x85"},           // overlong U+0085
        {"\xed\xa0\x80", "\xed\xa0\\x80"},            // a surrogate
        {"\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xe2\x80", "\xe2\\x80"},                    // cut short
        {"\xe2\x80\x1b", "\xe2\\x80\\x1b"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(escapeControl(c.text), c.shown) << c.shown;
    }
}

TEST(ShownText, SetLabelsWithBlanksAtTheirEndsAreQuoted) {
    EXPECT_EQ(levelSetLabel("foo"), "foo");
    EXPECT_EQ(levelSetLabel("my set"), "my set");
    EXPECT_EQ(levelSetLabel("foo "), "\"foo \"");
    EXPECT_EQ(levelSetLabel(" foo"), "\" foo\"");
    EXPECT_EQ(levelSetLabel("a\tb"), "a\\x09b");
    EXPECT_EQ(levelSetLabel("ab\xc2\x85 "), "\"ab\\u0085 \"");
    EXPECT_EQ(levelSetLabel("\xd0\x96uk"), "\xd0\x96uk");
}

}  // namespace
