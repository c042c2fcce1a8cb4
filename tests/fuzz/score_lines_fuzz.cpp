// Any bytes as a table line and as the names beside it: reading never loses
// an entry (what does not read comes back as it stood), the table is always
// ten scores, ascending, and what is written reads back to the same table,
// names and kept text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/ScoreNamesLine.h"
#include "store/ScoreTable.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    // A value of zorvex.cfg holds no line break.
    for (char &c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    const ScoreLine line = readScoreLine(text);
    check(line.scores.size() == 10);
    for (std::size_t i = 1; i < line.scores.size(); ++i) {
        check(line.scores[i - 1] <= line.scores[i] && line.scores[i - 1] >= 0);
    }
    const std::string written = formatScoreLine(line.scores, line.kept);
    const ScoreLine again = readScoreLine(written);
    check(again.scores == line.scores);
    check(again.kept == line.kept);

    const NamedScores names = namesBeside(text, line.scores);
    check(names.scores == line.scores);
    check(names.names.size() == line.scores.size());
    const NamedScores reread = namesBeside(formatScoreNames(names), line.scores);
    check(reread == names);
    return 0;
}
