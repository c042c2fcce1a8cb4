// Any bytes at all as "zorvex.dat": reading must leave a table of ten sorted
// scores, settings in range and one of the seven theme colours, and what it
// leaves must survive a write and a second read unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "store/SettingsFile.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool sameSaved(const Settings &a, const Settings &b) {
    return a.dynamicLighting == b.dynamicLighting && a.dynamicShadows == b.dynamicShadows &&
           a.fullscreen == b.fullscreen && a.objectDetail == b.objectDetail &&
           a.textureDetail == b.textureDetail && a.screenResolution == b.screenResolution;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    Settings settings;
    std::vector<int> scores{1, 2, 3};
    Vector3 theme = kThemeColours[kDefaultThemeIndex];
    readSettingsFrom(in, settings, scores, theme);

    check(scores.size() == static_cast<size_t>(kHighScoreCount));
    check(std::is_sorted(scores.begin(), scores.end()));
    check(settings.objectDetail >= 0 && settings.objectDetail <= 5);
    check(settings.textureDetail >= 1 && settings.textureDetail <= 5);
    check(settings.screenResolution >= 0 && settings.screenResolution <= 4);
    const int themeIndex = themeIndexOf(theme);
    check(themeIndex >= 0 && theme == kThemeColours[themeIndex]);

    std::ostringstream out;
    writeSettingsTo(out, settings, scores, theme);
    std::istringstream again(out.str());
    Settings settingsAgain;
    std::vector<int> scoresAgain;
    Vector3 themeAgain{0.5f, 0.5f, 0.5f};
    readSettingsFrom(again, settingsAgain, scoresAgain, themeAgain);
    check(scoresAgain == scores);
    check(sameSaved(settingsAgain, settings));
    check(themeAgain == theme);
    return 0;
}
