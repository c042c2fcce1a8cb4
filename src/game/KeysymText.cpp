#include "game/KeysymText.h"

#include "game/NameEditor.h"

namespace {

// Legacy Latin-2 keysyms 0x1a1 to 0x1ff, by their code point; 0 where none.
const char32_t kLatin2[0x1ff - 0x1a1 + 1] = {
    0x0104, 0x02D8, 0x0141, 0,      0x013D, 0x015A, 0,      0,      0x0160, 0x015E, 0x0164, 0x0179,
    0,      0x017D, 0x017B, 0,      0x0105, 0x02DB, 0x0142, 0,      0x013E, 0x015B, 0x02C7, 0,
    0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0,      0,      0x0102, 0,
    0x0139, 0x0106, 0,      0x010C, 0,      0x0118, 0,      0x011A, 0,      0,      0x010E, 0x0110,
    0x0143, 0x0147, 0,      0,      0x0150, 0,      0,      0x0158, 0x016E, 0,      0x0170, 0,
    0,      0x0162, 0,      0x0155, 0,      0,      0x0103, 0,      0x013A, 0x0107, 0,      0x010D,
    0,      0x0119, 0,      0x011B, 0,      0,      0x010F, 0x0111, 0x0144, 0x0148, 0,      0,
    0x0151, 0,      0,      0x0159, 0x016F, 0,      0x0171, 0,      0,      0x0163, 0x02D9,
};

// Legacy Cyrillic keysyms 0x6c0 to 0x6df, the small letters in the keysyms'
// order; 0x6e0 to 0x6ff are their capitals, 0x20 below in Unicode.
const char32_t kCyrillicSmall[32] = {
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433, 0x0445, 0x0438, 0x0439,
    0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0436, 0x0432, 0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
};

char32_t codePointOf(int keysym, bool shift) {
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) {
        return static_cast<char32_t>(keysym - 0x01000000);
    }
    if (keysym >= 0x1a1 && keysym <= 0x1ff) {
        char32_t c = kLatin2[keysym - 0x1a1];
        // Small letters sit 0x10 or 0x20 above their capitals in the keysyms.
        if (shift && c != 0) {
            const int capital = keysym >= 0x1e0                      ? keysym - 0x20
                                : keysym >= 0x1b1 && keysym <= 0x1bf ? keysym - 0x10
                                                                     : 0;
            if (capital >= 0x1a1 && kLatin2[capital - 0x1a1] != 0) {
                c = kLatin2[capital - 0x1a1];
            }
        }
        return c;
    }
    if (keysym == 0x6a3 || keysym == 0x6b3) {  // yo, YO
        return keysym == 0x6b3 || shift ? 0x0401 : 0x0451;
    }
    if (keysym >= 0x6c0 && keysym <= 0x6ff) {
        const char32_t small = kCyrillicSmall[(keysym - 0x6c0) % 32];
        return keysym >= 0x6e0 || shift ? small - 0x20 : small;
    }
    return 0;
}

}  // namespace

std::string keysymText(int keysym, bool shift) {
    const char32_t c = codePointOf(keysym, shift);
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::string();
    }
    return utf8Of(std::u32string_view(&c, 1));
}
