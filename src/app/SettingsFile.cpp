#include "app/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

// Assigns only on success: a failed extraction would otherwise store 0 or the
// clamped limit of an out-of-range number into `value`.
bool readInt(std::istream &in, int &value) {
    int read = 0;
    if (!(in >> read))
        return false;
    value = read;
    return true;
}

// Stops at the first value that cannot be read; it and all later ones keep what they held.
void readValues(std::istream &in, Settings &settings, std::vector<int> &highScores, Vector3 &theme) {
    highScores.clear();
    for (int i = 0; i < kHighScoreCount; ++i) {
        int score = 0;
        if (!readInt(in, score)) {
            // A score that cannot be read, and every one after it, counts as 0:
            // the table always holds ten, and 0 is what a fresh table holds.
            highScores.resize(kHighScoreCount, 0);
            return;
        }
        highScores.push_back(score);
    }
    for (bool *flag : {&settings.dynamicLighting, &settings.dynamicShadows, &settings.fullscreen}) {
        int value = 0;
        if (!readInt(in, value) || (value != 0 && value != 1))
            return;
        *flag = value == 1;
    }
    for (int *value : {&settings.objectDetail, &settings.textureDetail, &settings.screenResolution}) {
        if (!readInt(in, *value))
            return;
    }
    int themeIndex = 0;
    if (!readInt(in, themeIndex))
        return;
    if (themeIndex >= 0 && themeIndex < kThemeColourCount)
        theme = kThemeColours[themeIndex];
}

void sortAndClamp(Settings &settings, std::vector<int> &highScores) {
    std::stable_sort(highScores.begin(), highScores.end());
    settings.objectDetail = std::clamp(settings.objectDetail, 0, 5);
    settings.textureDetail = std::clamp(settings.textureDetail, 1, 5);
    if (settings.screenResolution < 0 || settings.screenResolution > 4)
        settings.screenResolution = 2;
}

bool writeAll(int fd, const std::string &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut. Best effort: some file systems
// refuse to sync a directory, and the file is already complete either way.
void syncDirectoryOf(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
                     Vector3 &theme) {
    std::ifstream in(path);
    if (in.is_open()) {
        readValues(in, settings, highScores, theme);
    } else {
        highScores.assign(kHighScoreCount, 0);
    }
    sortAndClamp(settings, highScores);
    return 0;
}

// The high scores live only in this file, so it is never truncated in place: a
// crash or a full disk halfway through would lose them.
bool writeSettingsFile(const std::string &path, const Settings &settings, const std::vector<int> &highScores,
                       const Vector3 &theme) {
    std::ostringstream text;
    writeSettingsTo(text, settings, highScores, theme);
    return replaceFileContents(path, text.str());
}

// The new contents go to a temporary file beside the old one, reach the disk,
// and only then replace it in a single rename. When any of that fails the old
// file stays as it was.
bool replaceFileContents(const std::string &path, const std::string &bytes) {
    const std::string tempPath = path + ".tmp";
    // A temp file left by a crash is stale; O_EXCL then refuses whatever the
    // unlink could not remove (a directory) rather than writing through it.
    ::unlink(tempPath.c_str());
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;

    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}
