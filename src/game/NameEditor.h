#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A player's name for a high-score table, as it is being written: typed on the
// keyboard, or picked letter by letter, up and down changing the letter under
// the cursor and left and right moving between letters, so that a pad that
// only sends arrows and Return can write one too. Names hold up to twelve of
// the letters the game's font can draw, and the space; they are UTF-8.
class NameEditor {
public:
    static constexpr std::size_t kMaxLength = 12;

    // Starts on the name offered (the last one used), cleaned as cleanName()
    // does, with the cursor after it. The offer is taken as it stands by
    // Return, replaced as a whole by the first letter typed and cleared by the
    // first Backspace; an arrow starts editing it instead.
    void start(std::string_view offered);

    // A key's text: UTF-8, or the one Latin-1 byte of a key the window system
    // gives that way. Letters the font cannot draw, and control characters,
    // are left out; past twelve letters nothing more goes in.
    void type(std::string_view typed);
    void backspace();
    void left();
    void right();
    // The letter under the cursor one step on, or back, in letterOrder() (past
    // the end of the name a new letter starts at 'A', or at 'Z' going down).
    void up();
    void down();

    const std::u32string &letters() const { return text; }
    std::size_t cursor() const { return at; }
    bool offerStanding() const { return offered; }
    // The name as written, blanks at either end left off; may be empty.
    std::string name() const;

    // The order up and down step through: capitals, small letters, digits,
    // the space and a few signs. Other letters can be typed.
    static std::u32string_view letterOrder();

private:
    void editOffer() { offered = false; }
    void step(int direction);

    std::u32string text;
    std::size_t at = 0;
    bool offered = false;
};

// Whether a name may hold the character: the space, or a letter the font
// draws as itself (not the placeholder, the ellipsis, nor the invisible
// no-break space and soft hyphen).
bool isNameLetter(char32_t character);

// A name from outside (the settings file) as a name may be: the letters
// isNameLetter() allows, at most twelve, blanks at either end left off.
std::string cleanName(std::string_view utf8);

// The characters as UTF-8.
std::string utf8Of(std::u32string_view characters);
