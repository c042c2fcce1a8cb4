/*
 * Splits a line into blank-separated entries, gathers the ones its caller refuses, and undoes
 * percent escapes. takeEntries hands each entry to a callback and passes every refused one through
 * withKeptEntries, so the refused text grows in its original order.
 */
#include "store/EntryRule.h"

std::string takeEntries(std::string_view line, const std::function<bool(std::string_view)> &take) {
    std::string kept;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        std::size_t end = i;
        while (end < line.size() && !isBlank(line[end])) {
            ++end;
        }
        if (end > i) {
            const std::string_view entry = line.substr(i, end - i);
            // With "12 x7 30" and a callback that takes only numbers, "x7" is returned. Runs of
            // blanks between refused entries shrink to one space.
            if (!take(entry)) {
                kept = withKeptEntries(std::move(kept), entry);
            }
        }
        i = end;
    }
    return kept;
}

bool percentDecoded(std::string_view text, std::string &out) {
    const auto hexValue = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both hex digits must be inside the text: "%4" fails here, while "%41" gives 4 * 16 + 1 =
        // 65, the letter A.
        if (i + 2 >= text.size() || hexValue(text[i + 1]) < 0 || hexValue(text[i + 2]) < 0) {
            return false;
        }
        out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
        i += 2;
    }
    return true;
}

std::string withKeptEntries(std::string entries, std::string_view kept) {
    if (kept.empty()) {
        return entries;
    }
    if (!entries.empty()) {
        entries += ' ';
    }
    entries += kept;
    return entries;
}
