// Letters past Latin-1, which reach the game as keysyms with no text: the
// name question must take them as the font draws them.
#include <gtest/gtest.h>

#include "game/KeysymText.h"
#include "game/NameEditor.h"

namespace {

TEST(KeysymText, UnicodeAndLegacyKeysymsBecomeTheirLetters) {
    const struct {
        int keysym;
        bool shift;
        const char *text;
    } cases[] = {
        {0x1000416, false, "\xd0\x96"},  // Ж as input methods and xdotool send it
        {0x1000142, false, "\xc5\x82"},  // ł
        {0x6d6, false, "\xd0\xb6"},      // Cyrillic_zhe: ж
        {0x6d6, true, "\xd0\x96"},       // with Shift: Ж
        {0x6f6, false, "\xd0\x96"},      // Cyrillic_ZHE
        {0x6c0, false, "\xd1\x8e"},      // Cyrillic_yu: ю, first of the block
        {0x6ff, false, "\xd0\xaa"},      // Cyrillic_HARDSIGN: Ъ, last of the block
        {0x6a3, true, "\xd0\x81"},       // Cyrillic_io with Shift: Ё
        {0x1b3, false, "\xc5\x82"},      // lstroke: ł
        {0x1b3, true, "\xc5\x81"},       // with Shift: Ł
        {0x1e8, true, "\xc4\x8c"},       // ccaron with Shift: Č
        {0x1f9, false, "\xc5\xaf"},      // uring: ů
        {0xff1b, false, ""},             // Escape: no letter
        {0xff51, true, ""},              // Left
        {0x1a2, false, "\xcb\x98"},      // breve: a sign, which the name question leaves out itself
        {0x100d800, false, ""},          // a lone surrogate is no character
    };
    for (const auto &c : cases) {
        EXPECT_EQ(keysymText(c.keysym, c.shift), c.text) << std::hex << c.keysym << " " << c.shift;
    }
}

TEST(KeysymText, ANameTakesCyrillicAndCzechLetters) {
    NameEditor editor;
    editor.start("");
    for (const int keysym : {0x6f6, 0x6c5, 0x6cb, 0x1e8}) {  // Ж е к č
        editor.type(keysymText(keysym, false));
    }
    EXPECT_EQ(editor.name(), "\xd0\x96\xd0\xb5\xd0\xba\xc4\x8d");
}

}  // namespace
