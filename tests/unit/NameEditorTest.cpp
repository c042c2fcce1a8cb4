// A high-score name written on the keyboard or letter by letter with the arrows
// alone (a pad's presses arrive as arrows), within twelve letters the font draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/FontText.h"
#include "game/NameEditor.h"
#include "menu/NamePrompt.h"

namespace {

// Past the name question's quiet first moment (opened at 0 in these tests).
constexpr unsigned kLater = NamePrompt::kQuietMilliseconds;

// One step of a scripted edit: a letter of the script is typed; the others
// are keys: < > left and right, ^ v up and down, # Backspace.
void play(NameEditor &editor, const std::string &script) {
    for (const char key : script) {
        switch (key) {
            case '<':
                editor.left();
                break;
            case '>':
                editor.right();
                break;
            case '^':
                editor.up();
                break;
            case 'v':
                editor.down();
                break;
            case '#':
                editor.backspace();
                break;
            default:
                editor.type(std::string(1, key));
                break;
        }
    }
}

TEST(NameEditor, KeysMakeTheName) {
    struct Case {
        const char *what;
        const char *offered;
        const char *script;
        const char *name;
        std::size_t cursor;
    } const cases[] = {
        {"typed", "", "Ann", "Ann", 3},
        {"letter by letter: up from a new slot starts at A", "", "^^>^^^>^", "BCA", 2},
        {"down from a new slot starts at Z", "", "v>v", "ZZ", 1},
        {"down from A wraps to the last sign, and up from there to A", "", "^v>^v^", "&A", 1},
        {"left, then a typed letter goes in before the cursor", "", "Ana<<n", "Anna", 2},
        {"Backspace takes the letter before the cursor", "", "Anxn<#", "Ann", 2},
        {"Backspace at the start does nothing", "", "Ab<<#", "Ab", 0},
        {"right stops after the last letter", "", "Ab>>>", "Ab", 2},
        {"the offer is taken as it stands", "Bob", "", "Bob", 3},
        {"a typed letter replaces the whole offer", "Bob", "Al", "Al", 2},
        {"Backspace clears the whole offer", "Bob", "#", "", 0},
        {"an arrow starts editing the offer", "Bob", "<^", "Boc", 2},
        {"a left arrow and a letter insert into the offer", "Bob", "<<<x", "xBob", 1},
        {"twelve letters at most, typed", "", "abcdefghijklmnop", "abcdefghijkl", 12},
        {"twelve at most by the arrows too", "", "abcdefghijkl^v", "abcdefghijkl", 12},
        {"blanks at the ends are no part of the name", "", "  A b  ", "A b", 7},
    };
    for (const Case &c : cases) {
        NameEditor editor;
        editor.start(c.offered);
        play(editor, c.script);
        EXPECT_EQ(editor.name(), c.name) << c.what;
        EXPECT_EQ(editor.cursor(), c.cursor) << c.what;
    }
}

TEST(NameEditor, OnlyLettersTheFontDrawsGoIn) {
    struct Case {
        const char *what;
        std::string typed;
        std::string name;
    } const cases[] = {
        {"ASCII signs", "R2-D2!", "R2-D2!"},
        {"UTF-8 accented letters", "Ren\xc3\xa9\xc5\x81", "Ren\xc3\xa9\xc5\x81"},
        {"a Latin-1 byte, as the window system gives some keys", "Ren\xe9", "Ren\xc3\xa9"},
        {"control characters: Return, Escape and Backspace have text", "a\r\x1b\b\tb", "ab"},
        {"CJK and emoji are not in the font", "x\xe6\x9d\xb1\xf0\x9f\x8e\xaey", "xy"},
        {"nor the no-break space and soft hyphen",
         "a\xc2\xa0\xc2\xad"
         "b",
         "ab"},
    };
    for (const Case &c : cases) {
        NameEditor editor;
        editor.start("");
        editor.type(c.typed);
        EXPECT_EQ(editor.name(), c.name) << c.what;
    }
}

TEST(NameEditor, ArrowsOnALetterOutsideTheirOrderGoToAOrZ) {
    for (const bool up : {true, false}) {
        NameEditor editor;
        editor.start("");
        editor.type("\xc3\xa9");
        editor.left();
        up ? editor.up() : editor.down();
        EXPECT_EQ(editor.name(), up ? "A" : "Z");
    }
}

TEST(NameEditor, TheOfferIsCleanedFirst) {
    const struct {
        const char *offered;
        const char *name;
        bool standing;
    } cases[] = {
        {"  Zed  ", "Zed", true},
        {"a\nb\x7f", "ab", true},
        {"abcdefghijklmnopq", "abcdefghijkl", true},
        {"\xe6\x9d\xb1", "", false},
    };
    for (const auto &c : cases) {
        NameEditor editor;
        editor.start(c.offered);
        EXPECT_EQ(editor.name(), c.name) << c.offered;
        EXPECT_EQ(editor.offerStanding(), c.standing) << c.offered;
        EXPECT_EQ(cleanName(c.offered), c.name) << c.offered;
    }
}

TEST(NameEditor, EveryLetterOfTheArrowOrderIsANameLetter) {
    for (const char32_t letter : NameEditor::letterOrder()) {
        EXPECT_TRUE(isNameLetter(letter)) << static_cast<unsigned>(letter);
    }
}

}  // namespace

// The prompt's presses: every one is taken while it is open, so the menus
// never walk under it, and the way it closes says whether the name is kept.
TEST(NamePrompt, PressesWriteTheNameAndCloseIt) {
    const PressedKey up{0xff52, false, ""};
    const PressedKey right{0xff53, false, ""};
    const PressedKey returnKey{0xff0d, false, "\r"};
    const PressedKey enter{0xff8d, false, "\r"};
    const PressedKey escape{0xff1b, false, "\x1b"};
    const PressedKey rightButton{1, true, ""};
    const PressedKey wheel{3, true, ""};
    const PressedKey shiftQ{0x71, false, "Q"};
    struct Case {
        const char *what;
        std::vector<PressedKey> presses;
        NamePrompt::Answer answer;
        const char *name;
    } const cases[] = {
        {"Return keeps the offer", {returnKey}, NamePrompt::Answer::Name, "Ann"},
        {"the keypad's Enter too", {enter}, NamePrompt::Answer::Name, "Ann"},
        {"typed, then Return", {shiftQ, returnKey}, NamePrompt::Answer::Name, "Q"},
        {"arrows alone, as a pad sends them: new letters after the offer",
         {up, right, up, up, returnKey},
         NamePrompt::Answer::Name,
         "AnnAB"},
        {"Escape leaves the score without a name", {shiftQ, escape}, NamePrompt::Answer::NoName, ""},
        {"so does the right button", {rightButton}, NamePrompt::Answer::NoName, ""},
        {"the wheel does nothing", {wheel}, NamePrompt::Answer::Nothing, ""},
    };
    for (const Case &c : cases) {
        NamePrompt prompt;
        prompt.open("Ann", 9, 0);
        for (const PressedKey &press : c.presses) {
            EXPECT_TRUE(prompt.take(press, kLater)) << c.what;
        }
        std::string name = "unchanged";
        EXPECT_EQ(prompt.takeAnswer(name), c.answer) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
        EXPECT_EQ(prompt.takeAnswer(name), NamePrompt::Answer::Nothing) << c.what << ": told once";
        EXPECT_EQ(prompt.take(up, kLater), c.answer == NamePrompt::Answer::Nothing)
            << c.what << ": closed, it takes none";
    }
}

// A Space meant as a launch, or a last arrow, as the game ends must not
// blank or move the offered name before the player has seen it.
TEST(NamePrompt, PressesInTheFirstMomentAreTakenAndDoNothing) {
    NamePrompt prompt;
    const unsigned opened = 4000000000u;  // the clock wraps; the quiet time does not care
    prompt.open("Ann", 3, opened);
    for (const PressedKey &press : {PressedKey{0x20, false, " "}, PressedKey{0xff0d, false, "\r"},
                                    PressedKey{0xff1b, false, ""}, PressedKey{1, true, ""}}) {
        EXPECT_TRUE(prompt.take(press, opened + NamePrompt::kQuietMilliseconds - 1));
    }
    EXPECT_TRUE(prompt.isOpen());
    EXPECT_TRUE(prompt.name().offerStanding());
    EXPECT_TRUE(prompt.take(PressedKey{0x62, false, "b"}, opened + NamePrompt::kQuietMilliseconds));
    EXPECT_TRUE(prompt.take(PressedKey{0xff0d, false, "\r"}, opened + NamePrompt::kQuietMilliseconds + 5));
    std::string name;
    EXPECT_EQ(prompt.takeAnswer(name), NamePrompt::Answer::Name);
    EXPECT_EQ(name, "b");
}

TEST(NamePrompt, LeavingThePageKeepsWhatWasWritten) {
    NamePrompt prompt;
    prompt.open("", 0, 0);
    prompt.take(PressedKey{0x62, false, "b"}, kLater);
    prompt.closeKeeping();
    std::string name;
    EXPECT_EQ(prompt.takeAnswer(name), NamePrompt::Answer::Name);
    EXPECT_EQ(name, "b");
    EXPECT_FALSE(prompt.isOpen());
}

// A name in the letters of any of the game's languages: Cyrillic as well as Latin, Czech's ň
// and ť too; never a letter neither font draws as itself.
TEST(NameEditorLetters, EveryLanguageOfTheGameCanWriteItsNames) {
    const struct {
        const char *typed;
        const char *kept;
    } cases[] = {
        {"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd", "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"},  // Иван
        {"\xd0\x81\xd0\xb6", "\xd0\x81\xd0\xb6"},                                  // Ёж
        {"V\xc4\x9bra Kv\xc4\x9bto\xc5\x88", "V\xc4\x9bra Kv\xc4\x9bto\xc5\x88"},
        {"\xc5\x81ucja", "\xc5\x81ucja"},
        {"Fran\xc3\xa7ois", "Fran\xc3\xa7ois"},
        {"\xd1\x96\xd0\xb0", "\xd0\xb0"},  // Ukrainian і: no glyph of its own on either page
        {"\xc5\xa3\xe4\xb8\xad!", "!"},    // ţ folds to t, 中 is none of the fonts'
    };
    for (const auto &c : cases) {
        NameEditor editor;
        editor.start("");
        editor.type(c.typed);
        EXPECT_EQ(editor.name(), c.kept) << c.typed;
    }
    EXPECT_EQ(fontCodePage(), FontCodePage::Western) << "the page in use is left as it was";
}
