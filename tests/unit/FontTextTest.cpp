// Names from outside drawn with the game's one-byte-per-glyph font: every character shows, as its
// own glyph, its base letter, an escape or one placeholder, and a long name is cut with an ellipsis.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "game/FontText.h"

namespace {

// Kept as one-byte strings so the tables below can splice them into expected text with +, without
// repeating the glyph's value.
const std::string P(1, FontGlyph::placeholder);
const std::string E(1, FontGlyph::ellipsis);

struct Case {
    const char *what;
    std::string utf8;
    std::string glyphs;
};

TEST(FontText, EveryCharacterShowsAsItsGlyphABaseLetterAnEscapeOrOnePlaceholder) {
    // Literals are split, or d is written \x64, where a letter that is also a hex digit follows an
    // escape: \x9cber would swallow the b and the e into the escape. The control case passes its
    // length, 10, because its text holds a NUL. In broken UTF-8 a sequence that began well and
    // then stops is one placeholder (e6 9d, then x), while a byte that cannot start or continue
    // anything gets its own, so the overlong e0 80 af makes three.
    const Case cases[] = {
        {"ASCII is its own glyph text", "New Game 400 x 300 {~}", "New Game 400 x 300 {~}"},
        {"Latin-1 letters as their Latin-1 byte",
         "Caf\xc3\xa9 \xc3\x9c"
         "ber \xc3\xb8\xc3\x9f\xc3\xbf",
         "Caf\xe9 \xdc"
         "ber \xf8\xdf\xff"},
        {"Latin-1 signs too", "\xc2\xa9 \xc2\xbd \xc2\xa0!", "\xa9 \xbd \xa0!"},
        {"Polish letters in their slots", "\xc5\x81\xc3\xb3\x64\xc5\xba",
         "\x87\xf3"
         "d\x8e"},
        {"Czech and Hungarian too", "\xc4\x8d\xc5\xa1\xc5\xbe\xc5\x91\xc5\xaf", "\x92\x94\x96\x9c\x9f"},
        {"other Extended-A letters show their base letter", "\xc4\x9f\xc4\xb1\xc5\x9f\xc4\x81\xc5\xa7",
         "gisat"},
        {"and some as two", "\xc5\x92uvre \xc4\xb2", "OEuvre IJ"},
        {"base and combining mark join into one letter",
         "Cafe\xcc\x81 Lo\xcc\x81"
         "dz\xcc\x81",
         "Caf\xe9 L\xf3"
         "d\x8e"},
        {"a mark with nothing to join shows as one placeholder", "q\xcc\x81", "q" + P},
        {"CJK: one placeholder per character", "\xe6\x9d\xb1\xe4\xba\xac", P + P},
        {"emoji outside the BMP: one placeholder",
         "a\xf0\x9f\x8e\xae"
         "b",
         "a" + P + "b"},
        {"typographic quotes and dashes as typed",
         "Rock\xe2\x80\x99n \xe2\x80\x9c"
         "A\xe2\x80\x9d \xe2\x80\x93 B",
         "Rock'n \"A\" - B"},
        {"the ellipsis has its glyph", "Wait\xe2\x80\xa6", "Wait" + E},
        {"C0 controls and DEL are escaped", std::string("a\nb\0c\x7f\x1b[2J", 10),
         "a\\x0ab\\x00c\\x7f\\x1b[2J"},
        {"C1 controls are escaped too", "x\xc2\x85y\xc2\x9b", "x\\u0085y\\u009b"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         "a" + P + "b"},
        {"a Latin-1 byte where UTF-8 was due", "caf\xe9", "caf" + P},
        {"a cut-short sequence is one placeholder",
         "\xe6\x9d"
         "x",
         P + "x"},
        {"a sequence cut by the end", "ab\xf0\x9f\x8e", "ab" + P},
        {"an overlong form",
         "\xc0\xaf"
         "a",
         P + P + "a"},
        {"an overlong three-byte form", "\xe0\x80\xaf", P + P + P},
        {"a surrogate", "\xed\xa0\x80", P + P + P},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", P + P + P + P},
        {"bytes no UTF-8 uses", "\xfe\xff", P + P},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fontText(c.utf8), c.glyphs) << c.what;
    }
}

TEST(FontText, TheFontHoldsEveryGlyphTheMappingCanProduceAndEachOnce) {
    std::set<unsigned char> glyphs;
    std::set<char32_t> letters;
    for (const FontLetter &letter : fontLetters()) {
        // insert().second is false when the glyph is already in the set, so two letters sharing
        // one glyph fail here.
        EXPECT_TRUE(glyphs.insert(letter.glyph).second) << int(letter.glyph);
        // ç ñ ê stand twice: in Latin-1's run and in the names' slots the Cyrillic page needs.
        const bool nameSlot = letter.glyph >= 0x10 && letter.glyph <= 0x12;
        // The || stops at a name slot before inserting, so the second ç, ñ or ê neither fails nor
        // enters the set.
        EXPECT_TRUE(nameSlot || letters.insert(letter.codePoint).second) << unsigned(letter.codePoint);
    }
    // Every byte from '!' on is a glyph: whatever fontText writes, the font can draw. Below '!'
    // stand the nine letters of the languages' names and Czech's six, never a tab, a line break
    // or a carriage return, which the font treats as such.
    EXPECT_EQ(glyphs.size(), 256u - 0x21 + 9 + 6);
    // The total above is 223 + 15 = 238; with all 223 from 0x21 up found here, exactly 15 are left
    // below. The counter is an unsigned int because an unsigned char would wrap from 0xff to 0 and
    // the loop would never end.
    for (unsigned byte = 0x21; byte <= 0xff; ++byte) {
        EXPECT_EQ(glyphs.count(static_cast<unsigned char>(byte)), 1u) << byte;
    }
    // A std::set is ordered, so its first element is the lowest glyph in the font.
    EXPECT_EQ(*glyphs.begin(), 0x01);
    for (const unsigned char kept : {'\t', '\n', '\r', '\0'}) {
        EXPECT_EQ(glyphs.count(kept), 0u) << int(kept);
    }
    // The runs the generator paints as strips cover the letters in order, ASCII first and whole.
    const std::vector<size_t> runs = fontLetterRuns();
    // Four boundaries make three runs, each from runs[i] up to but not including runs[i + 1].
    // Asserted, not just expected, because runs[1] is indexed below.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs.front(), 0u);
    EXPECT_EQ(runs.back(), fontLetters().size());
    EXPECT_EQ(fontLetters()[runs[1] - 1].glyph, '~');
    EXPECT_EQ(fontLetters()[runs[1]].glyph, 0xa0);
    // Each slot letter, drawn through fontText, lands on its own glyph.
    for (const FontLetter &letter : fontLetters()) {
        // The ellipsis sits among these slots, but U+2026 needs three bytes in UTF-8 and the
        // encoder below writes only two.
        if (letter.glyph < 0x80 || letter.glyph > 0x9f || letter.codePoint == 0x2026) {
            continue;
        }
        std::string utf8;
        const char32_t cp = letter.codePoint;
        // The two-byte form, good for U+0080 to U+07FF. Ł is U+0141: 0x141 >> 6 is 5, giving c5,
        // and the low six bits are 1, giving 81.
        utf8 += static_cast<char>(0xc0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        EXPECT_EQ(fontText(utf8), std::string(1, static_cast<char>(letter.glyph))) << unsigned(cp);
    }
}

// A font of fixed advances: ASCII 10 px, anything else 7 px, so the cut point is known.
int fixedWidth(const std::string &glyphs) {
    int width = 0;
    for (const char ch : glyphs) {
        // Without the cast, a platform with signed char would see bytes from 0x80 up as negative
        // and measure them at 10.
        width += static_cast<unsigned char>(ch) < 0x80 ? 10 : 7;
    }
    return width;
}

// Shared by both fitting tests; maxWidth is in the pixels fixedWidth measures.
struct FitCase {
    const char *what;
    std::string name;
    int maxWidth;
    std::string shown;
};

TEST(FontText, ALongNameIsCutAtACharacterWithAnEllipsis) {
    // The ellipsis takes 7 of the width. At 56, four letters and it make 47, while a fifth would
    // make 57, so "abcd" stays. At 57 "ab" and its three spaces would just fit, but the spaces are
    // then dropped. The escape \x1b is four glyphs, so with the "a" and the ellipsis it needs 50 +
    // 7 = 57: at 56 it goes as a whole.
    const FitCase cases[] = {
        {"a name that fits stays whole", "abcdef", 60, "abcdef"},
        {"one pixel short: cut", "abcdef", 59, "abcde" + E},
        {"the cut keeps as much as fits", "abcdefghij", 56, "abcd" + E},
        {"spaces before the ellipsis go", "ab   cdefghij", 57, "ab" + E},
        {"accented letters count as one character each", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 30,
         "\xe9\xe9\xe9" + E},
        {"an escape is kept whole or not at all",
         "a\x1b"
         "bcdefgh",
         56, "a" + E},
        {"an escape that fits",
         "a\x1b"
         "bcdefgh",
         57, "a\\x1b" + E},
        {"no room at all: the ellipsis alone", "abcdef", 3, E},
    };
    for (const FitCase &c : cases) {
        EXPECT_EQ(fittedFontText(c.name, c.maxWidth, fixedWidth), c.shown) << c.what;
        // Checks the table itself: an expected text must fit its width. The ellipsis alone is the
        // one exception, 7 wide even where only 3 are given.
        EXPECT_LE(fixedWidth(c.shown), std::max(c.maxWidth, fixedWidth(E))) << c.what;
    }
}

TEST(FontText, ASetNameIsQuotedWhenItsSpacesWouldHideAndTheQuotesOutliveTheCut) {
    // The two quotes cost 20. At 76, " abc" with quotes and ellipsis makes 20 + 40 + 7 = 67, and
    // one more letter would make 77. Whether to quote depends on the whole name, so "abcdefgh "
    // keeps its quotes though the trailing space is cut away. The long accented name has only an
    // inner space and gets none: 31 for its first word and 7 for the ellipsis, with no room for
    // another glyph in 47.
    const FitCase cases[] = {
        {"plain", "foo", 1000, "foo"},
        {"inner space", "my set", 1000, "my set"},
        {"trailing space", "foo ", 1000, "\"foo \""},
        {"leading space", " foo", 1000, "\" foo\""},
        {"a no-break space is a space too", "foo\xc2\xa0", 1000, "\"foo\xa0\""},
        {"control characters escaped as before", "a\tb", 1000, "a\\x09b"},
        {"shortened inside its quotes", " abcdefgh", 76, "\" abc" + E + "\""},
        {"a trailing space is cut with the rest", "abcdefgh ", 67, "\"abcd" + E + "\""},
        {"accented name, long", "\xc5\x81\xc3\xb3\x64\xc5\xba \xc5\x81\xc3\xb3\x64\xc5\xba", 47,
         "\x87\xf3"
         "d\x8e" +
             E},
    };
    for (const FitCase &c : cases) {
        EXPECT_EQ(levelSetButtonText(c.name, c.maxWidth, fixedWidth), c.shown) << c.what;
    }
}

TEST(FontText, ANameIsFoundByTheBaseLetterOfItsFirstCharacter) {
    const struct {
        std::string name;
        // Always lower case, and 0 when there is no letter or digit to find the name by: an empty
        // or blank name, a sign, a character without a base letter or a broken byte. Leading
        // spaces are passed over, and a letter that shows as two, such as Œ, counts by its first.
        char letter;
    } cases[] = {
        {"alpha", 'a'},
        {"Zeta", 'z'},
        {"2 fast", '2'},
        {"  spaced", 's'},
        {"\xc3\x9c"
         "ber",
         'u'},
        {"\xc3\xa9t\xc3\xa9", 'e'},
        {"\xc5\x81\xc3\xb3\x64\xc5\xba", 'l'},
        {"\xc3\x86sir", 'a'},
        {"\xc5\x92uvre", 'o'},
        {"E\xcc\x81t\xc3\xa9", 'e'},
        {"\xe6\x9d\xb1\xe4\xba\xac", 0},
        {"_under", 0},
        {"", 0},
        {"   ", 0},
        {"\x80oops", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(jumpLetterOf(c.name), c.letter) << c.name;
    }
}

// The Russian game's font: А-я, Ё and ё where Windows-1251 keeps them, Latin-1's letters by
// their base letter, ASCII and the central European slots as on the Western page.
class CyrillicPage : public ::testing::Test {
protected:
    void SetUp() override { setFontCodePage(FontCodePage::Cyrillic); }
    // The page is shared state that fontText reads without being told, so it must go back to
    // Western or later tests in the same process would fail. TearDown runs even when an ASSERT
    // ends the test early.
    void TearDown() override { setFontCodePage(FontCodePage::Western); }
};

TEST_F(CyrillicPage, CyrillicLettersTakeTheUpperHalfAndLatinOnesTheirBaseLetter) {
    const std::string P(1, FontGlyph::placeholder);
    // From А to я the glyph is 0xc0 plus the distance from U+0410: Р, U+0420, is 0x10 further on
    // and gives 0xd0. Ё lies outside that run and takes 0xa8, which is the diaeresis in Latin-1.
    // The ó loses its byte to the run and shows as o, while Ł and ź keep their slots.
    const struct {
        const char *what;
        std::string utf8;
        std::string glyphs;
    } cases[] = {
        {"А and я bound the run", "\xd0\x90\xd1\x8f", "\xc0\xff"},
        {"Русский", "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
         "\xd0\xf3\xf1\xf1\xea\xe8\xe9"},
        {"Ё and ё", "\xd0\x81\xd1\x91", "\xa8\xb8"},
        {"Latin-1 letters fold", "\xc3\xa9t\xc3\xa9 \xc3\x9c", "ete U"},
        {"Polish keeps its slots", "\xc5\x81\xc3\xb3\x64\xc5\xba", "\x87od\x8e"},
        {"signs of Latin-1 stay",
         "\xc2\xab"
         "a"
         "\xc2\xbb",
         "\xab"
         "a"
         "\xbb"},
        {"the diaeresis gives its place to Ё", "\xc2\xa8", P},
        {"Ukrainian і has no glyph", "\xd1\x96", P},
        {"Czech ň and Ť on either page", "\xc5\x88\xc5\xa4", "\x18\x15"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fontText(c.utf8), c.glyphs) << c.what;
    }
}

TEST_F(CyrillicPage, EveryLetterOfThePageDrawsThroughFontText) {
    const std::vector<FontLetter> &letters = fontLetters(FontCodePage::Cyrillic);
    ASSERT_EQ(letters.size(), fontLetters(FontCodePage::Western).size());
    for (const FontLetter &letter : letters) {
        if (letter.glyph < 0x21 || letter.codePoint == 0xfffd || letter.codePoint == 0x2026) {
            continue;  // the name letters, the placeholder and the ellipsis are written otherwise
        }
        std::string utf8;
        const char32_t cp = letter.codePoint;
        // Unlike the slot check on the Western page, this covers ASCII and three-byte letters too.
        // А, U+0410, becomes d0 90. There is no four-byte form, so a letter beyond U+FFFF would
        // need one added.
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xc0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            utf8 += static_cast<char>(0xe0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        }
        EXPECT_EQ(fontText(utf8), std::string(1, static_cast<char>(letter.glyph))) << unsigned(cp);
    }
}

TEST(FontText, TheCodePageFollowsTheFirstLanguageOfTheList) {
    // Only the entry before the first colon counts, and a country after the language does not
    // matter: "ru_RU:de" is Cyrillic, "de:ru" is not.
    EXPECT_EQ(fontCodePageFor("ru"), FontCodePage::Cyrillic);
    EXPECT_EQ(fontCodePageFor("ru_RU:de"), FontCodePage::Cyrillic);
    EXPECT_EQ(fontCodePageFor("de:ru"), FontCodePage::Western);
    EXPECT_EQ(fontCodePageFor("en"), FontCodePage::Western);
    EXPECT_EQ(fontCodePageFor(""), FontCodePage::Western);
}

// The Language page names Russian in its own letters under either page.
TEST(FontText, TheRussianNameDrawsUnderEitherCodePage) {
    const std::string russian = "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9";
    // Seven letters from six glyphs, the doubled с using 0x03 twice. They are the low slots that
    // fontText leaves alone under this page.
    EXPECT_EQ(ownNameText(russian), "\x01\x02\x03\x03\x04\x05\x06");
    EXPECT_EQ(fontText(russian), std::string(7, FontGlyph::placeholder)) << "only the name has them";
    // A name whose letters the page already has comes out just as fontText writes it.
    EXPECT_EQ(ownNameText("\xc4\x8c"
                          "e\xc5\xa1tina"),
              fontText("\xc4\x8c"
                       "e\xc5\xa1tina"));
    // Set by hand, as this test has no fixture. Use only EXPECT from here to the reset: a failing
    // ASSERT would return early and leave the Cyrillic page to the tests that follow.
    setFontCodePage(FontCodePage::Cyrillic);
    EXPECT_EQ(ownNameText(russian), fontText(russian));
    // Now the roles are swapped: Russian has its place on the page, while ç and ñ have lost theirs
    // to Cyrillic letters and need the name slots 0x10 and 0x11.
    EXPECT_EQ(ownNameText("Fran\xc3\xa7"
                          "ais"),
              "Fran\x10"
              "ais");
    EXPECT_EQ(ownNameText("Espa\xc3\xb1ol"), "Espa\x11ol");
    EXPECT_EQ(fontText("Fran\xc3\xa7"
                       "ais"),
              "Francais")
        << "only the name has them";
    setFontCodePage(FontCodePage::Western);
}

}  // namespace
