#include "editor/model/LevelWriter.h"

#include <charconv>
#include <climits>

namespace {

void appendNumber(std::string &out, float value) {
    // The shortest text that reads back as exactly this float.
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

void appendNumber(std::string &out, long long value) {
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// The file holds the size as an int; a loaded size is always a whole int
// turned float, and the ends of the int range read back as the same float.
long long sizeText(float size) {
    if (!(size < 2147483647.0f)) {
        return size >= 0.0f ? INT_MAX : 0;
    }
    if (size <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<long long>(size);
}

}  // namespace

std::string levelFileText(const std::vector<Level> &levels) {
    std::string out;
    // About 40 characters a brick.
    size_t bricks = 0;
    for (const Level &level : levels) {
        bricks += level.bricks.size();
    }
    out.reserve(bricks * 40 + levels.size() * 16);
    for (const Level &level : levels) {
        if (!out.empty()) {
            out += '\n';
        }
        out += "numbricks ";
        appendNumber(out, static_cast<long long>(level.bricks.size()));
        out += '\n';
        for (const Brick &brick : level.bricks) {
            out += "    ";
            out += brickColourWord(brick.colour);
            out += ' ';
            appendNumber(out, sizeText(brick.size.x));
            out += ' ';
            appendNumber(out, brick.position.x);
            out += ' ';
            appendNumber(out, brick.position.y);
            out += ' ';
            appendNumber(out, brick.position.z);
            out += ' ';
            appendNumber(out, static_cast<long long>(brick.strength));
            out += '\n';
        }
    }
    return out;
}
