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
            if (!take(entry)) {
                kept = withKeptEntries(std::move(kept), entry);
            }
        }
        i = end;
    }
    return kept;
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
