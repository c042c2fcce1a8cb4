#include "game/ShownText.h"

#include <cstddef>

namespace {

constexpr char kHex[] = "0123456789abcdef";

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 character at `at` (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0 when the bytes
// there are not one. Overlong forms are refused because a lenient decoder
// would read c1 85 as U+0085.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byteAt = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byteAt(0);
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, which rules out
    unsigned char high = 0xbf;  // overlong forms, surrogates and the too large
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (byteAt(1) < low || byteAt(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(i))) {
            return 0;
        }
    }
    return length;
}

void appendHex(std::string &shown, const char *prefix, unsigned char byte) {
    shown += prefix;
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xf];
}

}  // namespace

std::string escapeControl(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            appendHex(shown, "\\x", byte);
            ++i;
        } else if (byte < 0x80) {
            shown += text[i];
            ++i;
        } else if (const std::size_t length = utf8Length(text, i)) {
            const unsigned char second = static_cast<unsigned char>(text[i + 1]);
            if (byte == 0xc2 && second <= 0x9f) {
                appendHex(shown, "\\u00", second);
            } else {
                shown.append(text.substr(i, length));
            }
            i += length;
        } else {
            if (byte <= 0x9f) {
                appendHex(shown, "\\x", byte);
            } else {
                shown += text[i];
            }
            ++i;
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
