#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's bitmap font draws one glyph per byte of a string: the SDK looks each byte up as it
// stands, so a UTF-8 name drawn as it is would show every byte of a letter as a letter of its own,
// or nothing. Text from outside is turned into glyph bytes first. A glyph byte is its letter's
// Latin-1 code where Latin-1 has one, so ASCII text is its own glyph text; the slots 0x7f-0x9f,
// control codes in Latin-1 and never drawn, hold the placeholder, the ellipsis and the accented
// letters of central Europe that Latin-1 lacks.
namespace FontGlyph {
constexpr char placeholder = '\x7f';  // one for every character the font cannot show
constexpr char ellipsis = '\x80';     // "..." as one narrow glyph: a shortened text
}  // namespace FontGlyph

// One glyph of the font: the byte that draws it and the character it shows.
struct FontLetter {
    unsigned char glyph;
    char32_t codePoint;
};

// Which letters the bytes 0xa0-0xff draw. A byte font has no room for both Latin-1's accented
// letters and Cyrillic, so a Russian game loads the font whose upper half holds А-я, Ё and ё
// where Windows-1251 keeps them, and shows the accented Latin-1 letters by their base letter.
// The ASCII run and the central European slots are the same in both.
enum class FontCodePage { Western, Cyrillic };

// The code page of the font in use: a program-wide value, set with the language (the app
// loads the matching font), read by every fontText() below.
FontCodePage fontCodePage();
void setFontCodePage(FontCodePage page);
// The code page a catalogue list ("ru", "de:fr") needs: that of its first language.
FontCodePage fontCodePageFor(std::string_view languageList);

// The font's letters in painting order, in three runs: ASCII 0x21-0x7e, the rest of Latin-1
// 0xa0-0xff (or Cyrillic, above), then the slots 0x7f-0x9f and the few letters kept in
// control-code bytes (the languages' own names, Czech's Ď Ť Ň). The space is no glyph of its own:
// the font spaces it.
const std::vector<FontLetter> &fontLetters(FontCodePage page = FontCodePage::Western);
// Where each run of fontLetters() begins, and its end: the generator paints each run as a strip
// of its own, so the ASCII strip stays as it always was.
std::vector<size_t> fontLetterRuns();

// UTF-8 text as the font draws it. Characters the font holds keep their own glyph; the accented
// letters of Latin Extended-A without one show their base letter ("ğ" as "g"), and a letter
// written as base plus combining mark (as some file systems store names) is put together first.
// Control characters are shown escaped, C0 and DEL as \xNN and C1 as \u00NN (the notation
// escapeControl gives a terminal), so a name can hide nothing.
// Anything else, and every malformed stretch of UTF-8, shows as one placeholder glyph.
std::string fontText(std::string_view utf8);

// A language's own name ("Русский", "Français") as the Language page shows it: as fontText(),
// but the letters of the names that the page in use lacks draw from slots of their own.
std::string ownNameText(std::string_view utf8);

// The characters of UTF-8 text as fontText() reads them (a letter and its combining mark as one),
// every malformed stretch as U+FFFD.
std::u32string fontCharacters(std::string_view utf8);

// The glyph text's width in pixels, as the font in use measures it.
using GlyphWidth = std::function<int(const std::string &glyphs)>;

// fontText(utf8), cut after a whole character and ended with the ellipsis glyph when wider than
// maxWidth; spaces before the cut go, so the ellipsis follows the last letter kept.
std::string fittedFontText(std::string_view utf8, int maxWidth, const GlyphWidth &width);

// A level set's name as its button shows it: fitted as above, and quoted when it begins or ends
// with a space (or a no-break space), so that "foo " and "foo" never look alike; the quotes stay
// when the name inside them is shortened.
std::string levelSetButtonText(std::string_view name, int maxWidth, const GlyphWidth &width);

// The letter a name is found by from the keyboard: its first character past any leading spaces,
// as a lower-case ASCII letter or digit ("Über" -> 'u', "Łódź" -> 'l', "2 fast" -> '2'); 0 when
// it begins with anything else.
char jumpLetterOf(std::string_view utf8);
