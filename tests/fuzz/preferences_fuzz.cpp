// Any bytes at all as "zorvex.cfg": the text is kept byte for byte (up to the
// line break at its end), every bounded read stays in bounds, and a set value
// reads back while every other line stays where it was; and the same bytes as
// a level set's name make a key and a value that read back exactly.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/PreferencesFile.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    Preferences p;
    p.parse(text);
    const std::string kept = p.text();
    check(kept == text || kept == text + "\n");
    check(!p.changed());

    for (const char *key : {"sound.effects", "sound.effectsVolume", "sound.music", "sound.musicVolume"}) {
        const int value = p.getInt(key, 7, 0, 100);
        check(value >= 0 && value <= 100);
    }

    Preferences changed;
    changed.parse(text);
    check(changed.setInt("sound.musicVolume", 40));
    check(changed.getInt("sound.musicVolume", -1, 0, 100) == 40);
    Preferences again;
    again.parse(changed.text());
    check(again.getInt("sound.musicVolume", -1, 0, 100) == 40);
    check(again.text() == changed.text());

    // The input as a level set's name: keyed and remembered exactly as it is.
    const std::string escaped = preferenceText(text);
    Preferences named;
    named.parse(text);
    check(named.setString("levels.scores." + escaped, "1 2 3"));
    check(named.setString("levels.set", escaped));
    Preferences reread;
    reread.parse(named.text());
    check(reread.getString("levels.scores." + escaped, "?") == "1 2 3");
    check(reread.getString("levels.set", "?") == escaped);
    check(text.empty() || escaped != preferenceText(text + "x"));
    return 0;
}
