#include "game/ShownText.h"

std::string escapeControl(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += ch;
        }
    }
    return shown;
}

std::string levelSetLabel(std::string_view name) {
    const auto isSpace = [](char ch) { return ch == ' '; };
    const std::string shown = escapeControl(name);
    if (!name.empty() && (isSpace(name.front()) || isSpace(name.back()))) {
        return "\"" + shown + "\"";
    }
    return shown;
}
