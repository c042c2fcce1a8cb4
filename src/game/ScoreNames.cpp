#include "game/ScoreNames.h"

#include <charconv>

#include "game/NameEditor.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Undoes the %XX of formatScoreNames; false for a broken escape.
bool unescaped(std::string_view text, std::string &out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return false;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// One "score:name" entry; false when it does not read.
bool readEntry(std::string_view entry, int &score, std::string &name) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    const char *first = entry.data();
    const char *last = first + colon;
    const std::from_chars_result read = std::from_chars(first, last, score);
    if (read.ec != std::errc() || read.ptr != last || score < 0) {
        return false;
    }
    return readStoredName(entry.substr(colon + 1), name);
}

NamedScores nameless(const std::vector<int> &table) {
    return NamedScores{table, std::vector<std::string>(table.size())};
}

}  // namespace

std::string scoreNamesKey(std::string_view tableKey) {
    return "names." + std::string(tableKey);
}

std::string storedNameText(std::string_view name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || byte == '%') {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xf];
        } else {
            text += c;
        }
    }
    return text;
}

bool readStoredName(std::string_view text, std::string &name) {
    return unescaped(text, name) && cleanName(name) == name;
}

std::string formatScoreNames(const NamedScores &table) {
    std::string line;
    for (std::size_t i = 0; i < table.scores.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += std::to_string(table.scores[i]);
        line += ':';
        if (i < table.names.size()) {
            line += storedNameText(table.names[i]);
        }
    }
    return line;
}

NamedScores namesBeside(std::string_view line, const std::vector<int> &table) {
    NamedScores stored;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        const std::string_view entry = line.substr(0, blank);
        line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        int score = 0;
        std::string name;
        if (!readEntry(entry, score, name)) {
            return nameless(table);
        }
        stored.scores.push_back(score);
        stored.names.push_back(std::move(name));
    }
    return stored.scores == table ? stored : nameless(table);
}

NamedScores carryNames(const NamedScores &before, const std::vector<int> &after) {
    NamedScores carried = nameless(after);
    std::vector<bool> taken(before.scores.size(), false);
    // From the top down, each score takes the highest old entry of its value
    // not taken yet: the old ones end up above a new one that ties with them.
    for (std::size_t i = after.size(); i-- > 0;) {
        for (std::size_t j = before.scores.size(); j-- > 0;) {
            if (!taken[j] && before.scores[j] == after[i]) {
                taken[j] = true;
                carried.names[i] = j < before.names.size() ? before.names[j] : std::string();
                break;
            }
        }
    }
    return carried;
}

int placeOfNewScore(const NamedScores &table, int score) {
    for (std::size_t i = 0; i < table.scores.size(); ++i) {
        if (table.scores[i] == score && (i >= table.names.size() || table.names[i].empty())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool scoreEntersTable(const std::vector<int> &table, int score) {
    return !table.empty() && score > table.front();
}
