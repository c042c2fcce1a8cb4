/*
 * Adds the scores won since a table was read to the table now on disk, cut to the best few.
 */
#include "store/ScoreMerge.h"

#include <algorithm>
#include <functional>

std::vector<int> scoresAdded(const std::vector<int> &whenRead, const std::vector<int> &now) {
    std::vector<int> before = whenRead;
    std::vector<int> after = now;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<int> added;
    // Needs sorted input and counts duplicates: {100, 200} growing to {100, 100, 200} gives one
    // added 100.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

std::vector<int> mergeScoreTables(const std::vector<int> &onDisk, const std::vector<int> &whenRead,
                                  const std::vector<int> &now, int count) {
    const std::vector<int> added = scoresAdded(whenRead, now);
    if (added.empty()) {
        return onDisk;
    }
    std::vector<int> merged = onDisk;
    merged.insert(merged.end(), added.begin(), added.end());
    std::sort(merged.begin(), merged.end(), std::greater<int>());
    if (static_cast<int>(merged.size()) > count) {
        // The order is descending here, so the cut drops the lowest scores.
        merged.resize(static_cast<std::size_t>(count));
    }
    std::sort(merged.begin(), merged.end());
    return merged;
}
