/*
 * Converts score lines to tables and back. Reading passes each entry through readScore(), then
 * bestScores() fixes the table's length and order. Rejected entries travel separately and are
 * appended again on writing.
 */
#include "store/ScoreTable.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "game/GameSession.h"
#include "store/EntryRule.h"

bool readScore(std::string_view text, int &score) {
    // from_chars would accept "-5", so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    int value = 0;
    const char *last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    // "12x" stops short of the end and a number above the int range sets ec; both are refused.
    if (read.ec != std::errc() || read.ptr != last) {
        return false;
    }
    score = value;
    return true;
}

std::vector<int> bestScores(std::vector<int> scores, int count) {
    // Descending order makes resize() cut the lowest: {5, 30, 10} with count 2 becomes {30, 10},
    // then {10, 30}.
    std::sort(scores.begin(), scores.end(), std::greater<int>());
    scores.resize(static_cast<std::size_t>(count), 0);
    std::sort(scores.begin(), scores.end());
    return scores;
}

ScoreLine readScoreLine(std::string_view text) {
    std::vector<int> scores;
    ScoreLine line;
    line.kept = takeEntries(text, [&scores](std::string_view entry) {
        int score = 0;
        if (!readScore(entry, score)) {
            return false;
        }
        scores.push_back(score);
        return true;
    });
    line.scores = bestScores(std::move(scores), GameSession::kHighScoreCount);
    return line;
}

std::string formatScoreLine(const std::vector<int> &scores, std::string_view kept) {
    std::string text;
    for (const int score : scores) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(score);
    }
    return withKeptEntries(std::move(text), kept);
}
