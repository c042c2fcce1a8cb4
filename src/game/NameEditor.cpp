/*
 * Builds a high-score name from decoded characters and gives it back as UTF-8. Each way in (an
 * offered name, typed text, a name from outside) passes through isNameLetter(), so the text holds
 * only letters the font draws as themselves, and blanks. The cursor stays between 0 and the text's
 * length, and the length stays within kMaxLength. While an offer stands, the first edit decides
 * its fate: a letter replaces it, Backspace clears it, an arrow keeps it for editing.
 */
#include "game/NameEditor.h"

#include "game/FontText.h"

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kNoBreakSpace = 0xa0;
constexpr char32_t kSoftHyphen = 0xad;
constexpr char32_t kLetterOrder[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-'!?&";
constexpr std::size_t kCapitalZ = 25;

// The window system gives a key's text in Latin-1 where it is no UTF-8: one
// byte, one letter.
std::u32string typedCharacters(std::string_view typed) {
    // One replacement character condemns the whole decoding: the bytes are then read again from
    // the start, one letter each. A lone 0xE9 thus becomes U+00E9.
    std::u32string characters = fontCharacters(typed);
    if (characters.find(kReplacement) != std::u32string::npos) {
        characters.clear();
        for (const char byte : typed) {
            // A plain char may be signed; without the cast 0xE9 would widen to 0xFFFFFFE9.
            characters += static_cast<unsigned char>(byte);
        }
    }
    return characters;
}

void trimBlanks(std::u32string &text) {
    const std::size_t first = text.find_first_not_of(U' ');
    if (first == std::u32string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(U' ') + 1);
}

}  // namespace

bool isNameLetter(char32_t character) {
    if (character == U' ') {
        return true;
    }
    if (character == kNoBreakSpace || character == kSoftHyphen) {
        return false;
    }
    // A letter either font draws as itself through fontText: the Latin ones, central
    // Europe's, and Cyrillic, so a name can be written in the letters of any of the game's
    // languages (each font shows the other's letters as best it can). The slots only the
    // Language page's names use do not count.
    const std::string utf8 = utf8Of(std::u32string_view(&character, 1));
    // The code page is shared by the whole program, and fontText() works through the one in use,
    // so it must be put back after both have been tried.
    const FontCodePage inUse = fontCodePage();
    bool drawn = false;
    for (const FontCodePage page : {FontCodePage::Western, FontCodePage::Cyrillic}) {
        setFontCodePage(page);
        const std::string glyphs = fontText(utf8);
        for (const FontLetter &letter : fontLetters(page)) {
            drawn = drawn || (glyphs.size() == 1 && static_cast<unsigned char>(glyphs[0]) == letter.glyph &&
                              letter.codePoint == character);
        }
    }
    setFontCodePage(inUse);
    return drawn && character != 0xfffd && character != 0x2026;
}

// Takes the shortest form for each character: U+00E9 is 0xC3 (0xC0 | 3) and then 0xA9 (0x80 |
// 0x29). Surrogates are not checked for.
std::string utf8Of(std::u32string_view characters) {
    std::string out;
    for (const char32_t cp : characters) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

std::string cleanName(std::string_view utf8) {
    std::u32string kept;
    for (const char32_t cp : fontCharacters(utf8)) {
        // Leading blanks are dropped here, before the cut, so they use up none of the twelve
        // places. Trimming after the cut removes a blank that the cut left at the end.
        if (isNameLetter(cp) && !(kept.empty() && cp == U' ')) {
            kept += cp;
        }
    }
    if (kept.size() > NameEditor::kMaxLength) {
        kept.resize(NameEditor::kMaxLength);
    }
    trimBlanks(kept);
    return utf8Of(kept);
}

std::u32string_view NameEditor::letterOrder() {
    return kLetterOrder;
}

void NameEditor::start(std::string_view offeredName) {
    text = fontCharacters(cleanName(offeredName));
    at = text.size();
    offered = !text.empty();
}

void NameEditor::type(std::string_view typed) {
    for (const char32_t cp : typedCharacters(typed)) {
        if (!isNameLetter(cp)) {
            continue;
        }
        // Only an accepted letter replaces the offer; a key whose text is refused leaves it
        // standing.
        if (offered) {
            text.clear();
            at = 0;
            offered = false;
        }
        if (text.size() < kMaxLength) {
            text.insert(at, 1, cp);
            at += 1;
        }
    }
}

void NameEditor::backspace() {
    if (offered) {
        text.clear();
        at = 0;
        offered = false;
    } else if (at > 0) {
        text.erase(at - 1, 1);
        at -= 1;
    }
}

void NameEditor::left() {
    editOffer();
    if (at > 0) {
        at -= 1;
    }
}

void NameEditor::right() {
    editOffer();
    if (at < text.size()) {
        at += 1;
    }
}

void NameEditor::up() {
    step(1);
}

void NameEditor::down() {
    step(-1);
}

void NameEditor::step(int direction) {
    editOffer();
    const std::u32string_view order = letterOrder();
    if (at == text.size()) {
        if (text.size() < kMaxLength) {
            // The cursor stays where it is and so now stands on the new letter: the next up or
            // down changes it instead of adding another.
            text += direction > 0 ? order[0] : order[kCapitalZ];
        }
        return;
    }
    const std::size_t found = order.find(text[at]);
    const std::size_t count = order.size();
    std::size_t next = direction > 0 ? 0 : kCapitalZ;
    if (found != std::u32string_view::npos) {
        // Adding count before taking one off keeps the unsigned index from wrapping below zero:
        // back from 'A' is (0 + 69 - 1) % 69 = 68, the '&'. A letter outside the order goes to 'A'
        // or 'Z'.
        next = direction > 0 ? (found + 1) % count : (found + count - 1) % count;
    }
    text[at] = order[next];
}

std::string NameEditor::name() const {
    // Trims a copy, so a blank just typed stays in the text for the next letter to follow.
    std::u32string trimmed = text;
    trimBlanks(trimmed);
    return utf8Of(trimmed);
}
