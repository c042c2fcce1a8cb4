#include "game/FontText.h"

#include <algorithm>
#include <array>

namespace {

constexpr char32_t kMalformed = 0xffffffff;

// The letters of Latin-1 (from U+00C0) and of Latin Extended-A (from U+0100) as a base letter
// and a mark, one character each: '-' is no base (a sign, not a letter), '.' no mark.
// Marks: g grave, a acute, c circumflex, t tilde, m macron, b breve, d dot above, u diaeresis,
// r ring, h double acute, v caron, e cedilla, o ogonek.
constexpr char kLatin1Base[] =
    "AAAAAAACEEEEIIIIDNOOOOO-OUUUUYTs"
    "aaaaaaaceeeeiiiidnooooo-ouuuuyty";
constexpr char kLatin1Mark[] =
    "gactur.egacugacu.tgactu..gacua.."
    "gactur.egacugacu.tgactu..gacua.u";
constexpr char kExtendedBase[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii**JjKkkLlLlLlL"
    "lLlNnNnNn*NnOoOo"
    "Oo**RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
constexpr char kExtendedMark[] =
    "mmbbooaaccddvvvv"
    "..mmbbddoovvccbb"
    "ddeecc..ttmmbboo"
    "d...ccee.aaeevv."
    "...aaeevv...mmbb"
    "hh..aaeevvaaccee"
    "vveevv..ttmmbbrr"
    "hhooccccuaaddvv.";
static_assert(sizeof kLatin1Base == 65 && sizeof kLatin1Mark == 65, "one per letter from U+00C0");
static_assert(sizeof kExtendedBase == 129 && sizeof kExtendedMark == 129, "one per letter from U+0100");

// The Extended-A letters that are more than one base letter or none ('*' above).
struct Spelled {
    char32_t codePoint;
    const char *ascii;
};
constexpr Spelled kSpelledOut[] = {{0x132, "IJ"}, {0x133, "ij"}, {0x149, "'n"}, {0x152, "OE"}, {0x153, "oe"}};

char32_t combiningMark(char mark) {
    static const struct {
        char code;
        char32_t mark;
    } kMarks[] = {{'g', 0x300}, {'a', 0x301}, {'c', 0x302}, {'t', 0x303}, {'m', 0x304},
                  {'b', 0x306}, {'d', 0x307}, {'u', 0x308}, {'r', 0x30a}, {'h', 0x30b},
                  {'v', 0x30c}, {'e', 0x327}, {'o', 0x328}};
    for (const auto &m : kMarks) {
        if (m.code == mark) {
            return m.mark;
        }
    }
    return 0;
}

// The slots Latin-1 leaves free. The thirty-one letters are those of Polish, Czech and Hungarian,
// the languages of Latin Extended-A with the most letters Latin-1 lacks; the rest of that block
// shows its base letter, still readable. Ů never begins a word, so only its small letter is kept.
constexpr char32_t kPlaceholderCodePoint = 0xfffd;
constexpr char32_t kEllipsisCodePoint = 0x2026;
constexpr std::array<char32_t, 33> kSlotLetters = {
    kPlaceholderCodePoint,
    kEllipsisCodePoint,
    0x104,
    0x105,
    0x106,
    0x107,
    0x118,
    0x119,
    0x141,
    0x142,
    0x143,
    0x144,  // Ą ą Ć ć Ę ę Ł ł Ń ń
    0x15a,
    0x15b,
    0x179,
    0x17a,
    0x17b,
    0x17c,  // Ś ś Ź ź Ż ż
    0x10c,
    0x10d,
    0x160,
    0x161,
    0x17d,
    0x17e,
    0x158,
    0x159,
    0x11a,
    0x11b,  // Č č Š š Ž ž Ř ř Ě ě
    0x150,
    0x151,
    0x170,
    0x171,  // Ő ő Ű ű
    0x16f,  // ů
};
constexpr unsigned char kFirstSlot = 0x7f;

// Control-code bytes, which no shown text holds (fontText escapes control codes), give room
// for a few letters more. Both pages carry them, which keeps the strip of the slots one
// picture for both.
struct ControlSlot {
    unsigned char glyph;
    char32_t codePoint;
};
// The letters the Language page needs to name every language in its own letters under either
// page: those of "Русский" for the Western page, and ç ñ ê (Français, Español, Português) for
// the Cyrillic one. Only ownNameText writes them.
constexpr std::array<ControlSlot, 9> kNameLetters = {{{0x01, 0x420},
                                                      {0x02, 0x443},
                                                      {0x03, 0x441},
                                                      {0x04, 0x43a},
                                                      {0x05, 0x438},
                                                      {0x06, 0x439},  // Р у с к и й
                                                      {0x10, 0xe7},
                                                      {0x11, 0xf1},
                                                      {0x12, 0xea}}};  // ç ñ ê
// Czech's Ď ď Ť ť Ň ň, which the slots above 0x7e had no room for: shown on both pages.
constexpr std::array<ControlSlot, 6> kCzechLetters = {
    {{0x13, 0x10e}, {0x14, 0x10f}, {0x15, 0x164}, {0x16, 0x165}, {0x17, 0x147}, {0x18, 0x148}}};

int controlSlotOf(const ControlSlot *first, const ControlSlot *last, char32_t cp) {
    for (const ControlSlot *slot = first; slot != last; ++slot) {
        if (slot->codePoint == cp) {
            return slot->glyph;
        }
    }
    return -1;
}

FontCodePage currentCodePage = FontCodePage::Western;

// Windows-1251's places: А-я from 0xc0, Ё at 0xa8 and ё at 0xb8.
constexpr char32_t kCyrillicCapitalA = 0x410;
constexpr char32_t kCyrillicSmallYa = 0x44f;
constexpr char32_t kCyrillicCapitalYo = 0x401;
constexpr char32_t kCyrillicSmallYo = 0x451;
constexpr unsigned char kCyrillicYoByte = 0xa8;
constexpr unsigned char kCyrillicSmallYoByte = 0xb8;

// The character the byte 0xa0-0xff draws on the Cyrillic page.
char32_t cyrillicPageLetter(unsigned char byte) {
    if (byte >= 0xc0) {
        return kCyrillicCapitalA + (byte - 0xc0);
    }
    if (byte == kCyrillicYoByte) {
        return kCyrillicCapitalYo;
    }
    if (byte == kCyrillicSmallYoByte) {
        return kCyrillicSmallYo;
    }
    return byte;
}

bool isLatin1Letter(char32_t cp) {
    return cp >= 0xc0 && cp <= 0xff;
}
bool isExtendedA(char32_t cp) {
    return cp >= 0x100 && cp <= 0x17f;
}

// The letter a base letter and a combining mark make together, or 0.
char32_t composed(char32_t base, char32_t mark) {
    if (base > 0x7f || mark < 0x300) {
        return 0;
    }
    for (int i = 0; i < 64; ++i) {
        if (kLatin1Base[i] == static_cast<char>(base) && combiningMark(kLatin1Mark[i]) == mark) {
            return 0xc0 + static_cast<char32_t>(i);
        }
    }
    for (int i = 0; i < 128; ++i) {
        if (kExtendedBase[i] == static_cast<char>(base) && combiningMark(kExtendedMark[i]) == mark) {
            return 0x100 + static_cast<char32_t>(i);
        }
    }
    return 0;
}

// Reads one character at `at` and moves past it. Every malformed stretch, the longest that could
// still have begun a character, reads as one kMalformed.
char32_t decodeOne(std::string_view text, size_t &at) {
    const unsigned char lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int needed = 0;
    unsigned char lower = 0x80, upper = 0xbf;
    char32_t cp = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        needed = 1;
        cp = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        needed = 2;
        cp = lead & 0x0f;
        lower = lead == 0xe0 ? 0xa0 : 0x80;  // no overlong forms
        upper = lead == 0xed ? 0x9f : 0xbf;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        needed = 3;
        cp = lead & 0x07;
        lower = lead == 0xf0 ? 0x90 : 0x80;
        upper = lead == 0xf4 ? 0x8f : 0xbf;  // nothing past U+10FFFF
    } else {
        return kMalformed;
    }
    for (; needed > 0; --needed) {
        if (at >= text.size()) {
            return kMalformed;
        }
        const unsigned char next = static_cast<unsigned char>(text[at]);
        if (next < lower || next > upper) {
            return kMalformed;
        }
        cp = (cp << 6) | (next & 0x3f);
        lower = 0x80;
        upper = 0xbf;
        ++at;
    }
    return cp;
}

// Reads one character as above, joined with a combining mark after it where the two make a
// letter of their own.
char32_t readCharacter(std::string_view text, size_t &at) {
    const char32_t cp = decodeOne(text, at);
    if (cp < 0x80 && at < text.size()) {
        size_t after = at;
        const char32_t whole = composed(cp, decodeOne(text, after));
        if (whole) {
            at = after;
            return whole;
        }
    }
    return cp;
}

int slotOf(char32_t cp) {
    for (size_t i = 0; i < kSlotLetters.size(); ++i) {
        if (kSlotLetters[i] == cp) {
            return static_cast<int>(kFirstSlot + i);
        }
    }
    return -1;
}

// The base letters of an Extended-A letter, or null.
const char *spelledOut(char32_t cp) {
    for (const Spelled &s : kSpelledOut) {
        if (s.codePoint == cp) {
            return s.ascii;
        }
    }
    return nullptr;
}

// One character as the glyphs that show it.
void appendShown(std::string &out, char32_t cp) {
    static const char kHex[] = "0123456789abcdef";
    if (cp < 0x20 || (cp >= 0x7f && cp <= 0x9f)) {
        out += cp < 0x80 ? "\\x" : "\\u00";  // as escapeControl shows them on a terminal
        out += kHex[cp >> 4];
        out += kHex[cp & 0xf];
        return;
    }
    if (currentCodePage == FontCodePage::Cyrillic) {
        if (cp >= kCyrillicCapitalA && cp <= kCyrillicSmallYa) {
            out += static_cast<char>(0xc0 + (cp - kCyrillicCapitalA));
            return;
        }
        if (cp == kCyrillicCapitalYo || cp == kCyrillicSmallYo) {
            out += static_cast<char>(cp == kCyrillicCapitalYo ? kCyrillicYoByte : kCyrillicSmallYoByte);
            return;
        }
        // The Latin-1 letters give their places to Cyrillic and show their base letter.
        if (isLatin1Letter(cp) || cp == kCyrillicYoByte || cp == kCyrillicSmallYoByte) {
            const char base = isLatin1Letter(cp) ? kLatin1Base[cp - 0xc0] : '-';
            if (base != '-') {
                out += base;
            } else {
                out += FontGlyph::placeholder;
            }
            return;
        }
    }
    if (cp < 0x7f || (cp >= 0xa0 && cp <= 0xff)) {
        out += static_cast<char>(cp);
        return;
    }
    const int slot = slotOf(cp);
    const int czech = controlSlotOf(kCzechLetters.begin(), kCzechLetters.end(), cp);
    if (slot >= 0) {
        out += static_cast<char>(slot);
    } else if (czech >= 0) {
        out += static_cast<char>(czech);
    } else if (isExtendedA(cp)) {
        const char *spelled = spelledOut(cp);
        out += spelled ? spelled : std::string(1, kExtendedBase[cp - 0x100]);
    } else if ((cp >= 0x2018 && cp <= 0x201b) || cp == 0x2032) {
        out += '\'';  // typographic quotes as typed on most keyboards: still the same name to read
    } else if ((cp >= 0x201c && cp <= 0x201f) || cp == 0x2033) {
        out += '"';
    } else if ((cp >= 0x2010 && cp <= 0x2015) || cp == 0x2212) {
        out += '-';
    } else {
        out += FontGlyph::placeholder;
    }
}

// The text as glyphs, one entry per character read, so that a cut never splits a \xNN.
std::vector<std::string> shownCharacters(std::string_view utf8) {
    std::vector<std::string> shown;
    for (size_t at = 0; at < utf8.size();) {
        shown.emplace_back();
        appendShown(shown.back(), readCharacter(utf8, at));
    }
    return shown;
}

std::string joined(const std::vector<std::string> &pieces, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += pieces[i];
    }
    return text;
}

// The first `count` characters and the ellipsis, less the spaces before it, inside the quotes.
std::string cutText(const std::vector<std::string> &shown, size_t count, const std::string &quote) {
    while (count > 0 && (shown[count - 1] == " " || shown[count - 1] == "\xa0")) {
        --count;
    }
    return quote + joined(shown, count) + FontGlyph::ellipsis + quote;
}

std::string fitted(const std::vector<std::string> &shown, const std::string &quote, int maxWidth,
                   const GlyphWidth &width) {
    std::string whole = quote + joined(shown, shown.size()) + quote;
    if (width(whole) <= maxWidth) {
        return whole;
    }
    // The widest cut that fits: a longer cut is never narrower, so halve the range.
    size_t fits = 0, tooWide = shown.size();
    while (tooWide - fits > 1) {
        const size_t middle = fits + (tooWide - fits) / 2;
        if (width(cutText(shown, middle, quote)) <= maxWidth) {
            fits = middle;
        } else {
            tooWide = middle;
        }
    }
    return cutText(shown, fits, quote);
}

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == 0xa0;
}

}  // namespace

FontCodePage fontCodePage() {
    return currentCodePage;
}

void setFontCodePage(FontCodePage page) {
    currentCodePage = page;
}

FontCodePage fontCodePageFor(std::string_view languageList) {
    const std::string_view first = languageList.substr(0, languageList.find(':'));
    const std::string_view language = first.substr(0, first.find_first_of("_.@"));
    // The Cyrillic languages whose letters all lie in Windows-1251's А-я, Ё, ё.
    return language == "ru" ? FontCodePage::Cyrillic : FontCodePage::Western;
}

const std::vector<FontLetter> &fontLetters(FontCodePage page) {
    const auto build = [](FontCodePage codePage) {
        std::vector<FontLetter> all;
        for (unsigned ch = 0x21; ch <= 0x7e; ++ch) {
            all.push_back({static_cast<unsigned char>(ch), ch});
        }
        for (unsigned ch = 0xa0; ch <= 0xff; ++ch) {
            const unsigned char byte = static_cast<unsigned char>(ch);
            all.push_back({byte, codePage == FontCodePage::Cyrillic ? cyrillicPageLetter(byte) : ch});
        }
        for (size_t i = 0; i < kSlotLetters.size(); ++i) {
            all.push_back({static_cast<unsigned char>(kFirstSlot + i), kSlotLetters[i]});
        }
        for (const ControlSlot &slot : kNameLetters) {
            all.push_back({slot.glyph, slot.codePoint});
        }
        for (const ControlSlot &slot : kCzechLetters) {
            all.push_back({slot.glyph, slot.codePoint});
        }
        return all;
    };
    static const std::vector<FontLetter> western = build(FontCodePage::Western);
    static const std::vector<FontLetter> cyrillic = build(FontCodePage::Cyrillic);
    return page == FontCodePage::Cyrillic ? cyrillic : western;
}

std::vector<size_t> fontLetterRuns() {
    return {0, 0x7e - 0x21 + 1, 0x7e - 0x21 + 1 + 0x60, fontLetters().size()};
}

std::string fontText(std::string_view utf8) {
    std::string glyphs;
    glyphs.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        appendShown(glyphs, readCharacter(utf8, at));
    }
    return glyphs;
}

std::string ownNameText(std::string_view utf8) {
    std::string glyphs;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t cp = readCharacter(utf8, at);
        // Only the letters the page in use lacks: the others keep their usual glyph.
        const bool cyrillic = cp >= kCyrillicCapitalA && cp <= kCyrillicSmallYa;
        const bool lacking = currentCodePage == FontCodePage::Western ? cyrillic : isLatin1Letter(cp);
        const int name = lacking ? controlSlotOf(kNameLetters.begin(), kNameLetters.end(), cp) : -1;
        if (name >= 0) {
            glyphs += static_cast<char>(name);
        } else {
            appendShown(glyphs, cp);
        }
    }
    return glyphs;
}

std::u32string fontCharacters(std::string_view utf8) {
    std::u32string characters;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t cp = readCharacter(utf8, at);
        characters += cp == kMalformed ? kPlaceholderCodePoint : cp;
    }
    return characters;
}

std::string fittedFontText(std::string_view utf8, int maxWidth, const GlyphWidth &width) {
    return fitted(shownCharacters(utf8), "", maxWidth, width);
}

std::string levelSetButtonText(std::string_view name, int maxWidth, const GlyphWidth &width) {
    const std::vector<std::string> shown = shownCharacters(name);
    bool quoted = false;
    if (!name.empty()) {
        size_t at = 0;
        const bool spaceFirst = isSpace(readCharacter(name, at));
        const bool spaceLast = !shown.empty() && (shown.back() == " " || shown.back() == "\xa0");
        quoted = spaceFirst || spaceLast;
    }
    return fitted(shown, quoted ? "\"" : "", maxWidth, width);
}

char jumpLetterOf(std::string_view utf8) {
    size_t at = 0;
    char32_t cp = ' ';
    while (at < utf8.size() && isSpace(cp)) {
        cp = readCharacter(utf8, at);
    }
    char letter = 0;
    if (cp < 0x80) {
        letter = static_cast<char>(cp);
    } else if (isLatin1Letter(cp)) {
        letter = kLatin1Base[cp - 0xc0];
    } else if (isExtendedA(cp)) {
        const char *spelled = spelledOut(cp);
        letter = spelled ? spelled[0] : kExtendedBase[cp - 0x100];
    }
    if (letter >= 'A' && letter <= 'Z') {
        return static_cast<char>(letter - 'A' + 'a');
    }
    if ((letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9')) {
        return letter;
    }
    return 0;
}
