/*
 * Writes a table with its names as one settings line and reads it back. Each entry is split at its
 * first colon, then its name is decoded and checked. A name that fails travels in a slot parallel
 * to its score, and carryNames() finally fits what was read to the caller's table.
 */
#include "store/ScoreNamesLine.h"

#include "game/NameEditor.h"
#include "store/EntryRule.h"
#include "store/ScoreTable.h"

std::string scoreNamesKey(std::string_view tableKey) {
    return "names." + std::string(tableKey);
}

std::string storedNameText(std::string_view name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : name) {
        // Without the cast, a signed char such as 0xC3 is negative, passes the blank test and
        // indexes kHex below its start.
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
    return percentDecoded(text, name) && cleanName(name) == name;
}

std::string formatScoreNames(const NamedScores &table) {
    const std::vector<std::string> unread = table.unreadNamesOf();
    std::string line;
    for (std::size_t i = 0; i < table.scores.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += std::to_string(table.scores[i]);
        line += ':';
        // Unread text is already in stored form; escaping it again would turn "%ZZ" into "%25ZZ".
        if (!unread[i].empty()) {
            line += unread[i];
        } else if (i < table.names.size()) {
            line += storedNameText(table.names[i]);
        }
    }
    return withKeptEntries(std::move(line), table.kept);
}

NamedScores namesBeside(std::string_view line, const std::vector<int> &table) {
    NamedScores stored;
    stored.kept = takeEntries(line, [&stored](std::string_view entry) {
        const std::size_t colon = entry.find(':');
        int score = 0;
        if (colon == std::string_view::npos || !readScore(entry.substr(0, colon), score)) {
            return false;
        }
        const std::string_view nameText = entry.substr(colon + 1);
        std::string name;
        const bool nameReads = readStoredName(nameText, name);
        stored.scores.push_back(score);
        // A failed read may have filled `name` already, so it is dropped here and only the raw
        // text survives.
        stored.names.push_back(nameReads ? name : std::string());
        stored.unreadNames.resize(stored.scores.size());
        stored.unreadNames.back() = nameReads ? std::string() : std::string(nameText);
        return true;
    });
    return carryNames(stored, table);
}
