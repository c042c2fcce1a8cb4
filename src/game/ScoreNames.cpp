/*
 * Keeps names with their scores by matching values, because positions shift when a score enters
 * the table. carryNames rebuilds the names for a new list, and placeOfNewScore can then find the
 * nameless entry. Both go through unreadNamesOf, so unread texts can be indexed by score position.
 */
#include "game/ScoreNames.h"

std::vector<std::string> NamedScores::unreadNamesOf() const {
    std::vector<std::string> padded = unreadNames;
    padded.resize(scores.size());
    return padded;
}

NamedScores carryNames(const NamedScores &before, const std::vector<int> &after) {
    NamedScores carried{after, std::vector<std::string>(after.size()), {}, before.kept};
    const std::vector<std::string> unread = before.unreadNamesOf();
    std::vector<std::string> carriedUnread(after.size());
    std::vector<bool> taken(before.scores.size(), false);
    // From the top down, each score takes the highest old entry of its value
    // not taken yet: the old ones end up above a new one that ties with them.
    for (std::size_t i = after.size(); i-- > 0;) {
        for (std::size_t j = before.scores.size(); j-- > 0;) {
            if (!taken[j] && before.scores[j] == after[i]) {
                // Each old entry is used once: from {10, 20, 20} to {20, 20, 20}, the top two keep
                // their names and index 0 stays nameless.
                taken[j] = true;
                carried.names[i] = j < before.names.size() ? before.names[j] : std::string();
                carriedUnread[i] = unread[j];
                break;
            }
        }
    }
    for (const std::string &text : carriedUnread) {
        if (!text.empty()) {
            // The loop runs over the vector moved from here, so the break must follow at once.
            carried.unreadNames = std::move(carriedUnread);
            break;
        }
    }
    return carried;
}

int placeOfNewScore(const NamedScores &table, int score) {
    const std::vector<std::string> unread = table.unreadNamesOf();
    for (std::size_t i = 0; i < table.scores.size(); ++i) {
        // A score with an unread name counts as named.
        const bool nameless = (i >= table.names.size() || table.names[i].empty()) && unread[i].empty();
        if (table.scores[i] == score && nameless) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool scoreEntersTable(const std::vector<int> &table, int score) {
    return !table.empty() && score > table.front();
}
