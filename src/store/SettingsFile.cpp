#include "store/SettingsFile.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "store/SafeFile.h"
#include "store/ScoreMerge.h"

namespace {

// One whole token as an int. Assigns only on success: a failed extraction
// would otherwise store 0 or the clamped limit of an out-of-range number.
bool readIntText(const std::string &text, int &value) {
    std::istringstream in(text);
    int read = 0;
    if (!(in >> read) || !in.eof()) {
        return false;
    }
    value = read;
    return true;
}

// The seventeen values by position, whitespace-separated. By the entry rule a
// value that does not read keeps what it held (a score: 0) and costs no other;
// the file then does not read as a whole, and its saver keeps the old one
// beside it, the format having no room for the unread text. True when all
// seventeen were read.
bool readValues(std::istream &in, Settings &settings, std::vector<int> &highScores, Vector3 &theme) {
    std::vector<std::string> tokens;
    std::string token;
    while (tokens.size() < kSettingsValueCount && in >> token) {
        tokens.push_back(token);
    }
    bool whole = tokens.size() == kSettingsValueCount;
    const auto value = [&tokens, &whole](std::size_t index, int &into) {
        if (index >= tokens.size()) {
            return false;
        }
        if (!readIntText(tokens[index], into)) {
            whole = false;
            return false;
        }
        return true;
    };
    highScores.assign(kHighScoreCount, 0);
    for (int i = 0; i < kHighScoreCount; ++i) {
        value(static_cast<std::size_t>(i), highScores[static_cast<std::size_t>(i)]);
    }
    std::size_t index = kHighScoreCount;
    for (bool *flag : {&settings.dynamicLighting, &settings.dynamicShadows, &settings.fullscreen}) {
        int read = 0;
        if (value(index++, read)) {
            if (read == 0 || read == 1) {
                *flag = read == 1;
            } else {
                whole = false;
            }
        }
    }
    for (int *detail : {&settings.objectDetail, &settings.textureDetail, &settings.screenResolution}) {
        value(index++, *detail);
    }
    int themeIndex = 0;
    if (value(index, themeIndex) && themeIndex >= 0 && themeIndex < kThemeColourCount) {
        theme = kThemeColours[themeIndex];
    }
    return whole;
}

void sortAndClamp(Settings &settings, std::vector<int> &highScores) {
    std::stable_sort(highScores.begin(), highScores.end());
    settings.objectDetail = std::clamp(settings.objectDetail, 0, 5);
    settings.textureDetail = std::clamp(settings.textureDetail, 1, 5);
    if (settings.screenResolution < 0 || settings.screenResolution > 4)
        settings.screenResolution = 2;
}

}  // namespace

void readSettingsFrom(std::istream &in, Settings &settings, std::vector<int> &highScores, Vector3 &theme) {
    readValues(in, settings, highScores, theme);
    sortAndClamp(settings, highScores);
}

void writeSettingsTo(std::ostream &out, const Settings &settings, const std::vector<int> &highScores,
                     const Vector3 &theme) {
    for (int score : highScores)
        out << score << '\n';
    for (bool flag : {settings.dynamicLighting, settings.dynamicShadows, settings.fullscreen}) {
        out << (flag ? 1 : 0) << '\n';
    }
    out << settings.objectDetail << '\n'
        << settings.textureDetail << '\n'
        << settings.screenResolution << '\n';
    bool themeWritten = false;
    for (int i = 0; i < kThemeColourCount; ++i) {
        if (manhattanDistance(theme, kThemeColours[i]) < kSameVectorTolerance) {
            out << i;
            themeWritten = true;
        }
    }
    // The menu only ever picks a table colour. Should anything else get here,
    // cyan, the colour every run starts with, keeps the line a readable index.
    if (!themeWritten)
        out << kDefaultThemeIndex;
    out << '\n';
}

int readSettingsFile(const std::string &path, Settings &settings, std::vector<int> &highScores,
                     Vector3 &theme, bool *complete) {
    // Only a regular file of sensible size: a FIFO or /dev/zero in its place
    // must not hold up the start.
    std::string bytes;
    const ReadStatus status = readFileBounded(path, kSettingsFileLimit, bytes);
    bool readWhole = false;
    if (status == ReadStatus::Ok) {
        std::istringstream in(bytes);
        readWhole = readValues(in, settings, highScores, theme);
    } else {
        highScores.assign(kHighScoreCount, 0);
    }
    sortAndClamp(settings, highScores);
    if (complete) {
        *complete = readWhole;
    }
    return 0;
}

bool saveSettingsFile(const std::string &path, const Settings &settings,
                      const std::vector<int> &scoresWhenRead, const std::vector<int> &scoresNow,
                      const Vector3 &theme, std::string &notice) {
    notice.clear();
    FolderLock lock(path);
    std::string bytes;
    const ReadStatus status = readFileBounded(path, kSettingsFileLimit, bytes);
    std::vector<int> onDisk = scoresWhenRead;
    if (status == ReadStatus::Ok) {
        Settings ignored;
        Vector3 ignoredTheme;
        std::vector<int> scores;
        std::istringstream in(bytes);
        const bool whole = readValues(in, ignored, scores, ignoredTheme);
        sortAndClamp(ignored, scores);
        onDisk = scores;
        if (!whole) {
            // Read as far as it goes, as always; but the player's own file is not thrown away.
            std::string reason;
            if (!replaceFile(path + ".bad", bytes, &reason)) {
                notice = path + " did not read as a whole and could not be kept as " + path + ".bad (" +
                         reason + "); it is left as it is";
                return false;
            }
            notice = path + " did not read as a whole; the old file is kept as " + path + ".bad";
        }
    } else if (status != ReadStatus::Missing) {
        notice = path + ": " + readStatusText(status, kSettingsFileLimit) + "; scores and settings not saved";
        return false;
    }
    const std::vector<int> scores = mergeScoreTables(onDisk, scoresWhenRead, scoresNow, kHighScoreCount);
    std::ostringstream text;
    writeSettingsTo(text, settings, scores, theme);
    std::string reason;
    if (!replaceFile(path, text.str(), &reason)) {
        notice = (notice.empty() ? std::string() : notice + "; ") + "cannot write " + path + " (" + reason +
                 "): scores and settings not saved";
        return false;
    }
    return true;
}

// The high scores live only in this file, so it is never truncated in place: a
// crash or a full disk halfway through would lose them.
bool writeSettingsFile(const std::string &path, const Settings &settings, const std::vector<int> &highScores,
                       const Vector3 &theme) {
    std::ostringstream text;
    writeSettingsTo(text, settings, highScores, theme);
    return replaceFileContents(path, text.str());
}

bool replaceFileContents(const std::string &path, const std::string &bytes) {
    return replaceFile(path, bytes);
}
