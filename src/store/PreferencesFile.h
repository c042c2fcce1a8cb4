#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// "zorvex.cfg": the settings that came after "zorvex.dat", one `key=value` per
// line. Several parts of the game keep their choices here, each under its own
// prefix (`sound.` ...), so a line this build does not know stays as it was,
// in its place, for the build that does.
class Preferences {
public:
    // Replaces everything held with the lines of `text`.
    void parse(std::string_view text);
    std::string text() const;

    // The value of the last line with this key, or null.
    const std::string *find(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback) const;
    // The value as a whole decimal number within [low, high]; anything else gives `fallback`.
    int getInt(std::string_view key, int fallback, int low, int high) const;

    // Changes the last line with this key, or appends one. Keys hold no '=' and
    // no line break, values no line break, and neither begins or ends with
    // blanks (those would not read back as written); anything else is refused.
    // preferenceText() makes any text fit.
    bool setString(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, int value);

    // True when a set changed a value since the last parse (or since construction).
    bool changed() const { return dirty; }

    // Removes every line whose key `drop` answers true for; the keys removed.
    std::vector<std::string> removeIf(const std::function<bool(const std::string &key)> &drop);

private:
    struct Line {
        std::string key;  // empty for a line that holds no key (kept as raw text)
        std::string value;
        std::string raw;
    };
    Line *findLine(std::string_view key);
    const Line *findLine(std::string_view key) const;

    std::vector<Line> lines;
    bool dirty = false;
};

// Real files hold a few hundred bytes; 256 KiB is room for thousands of level
// sets' tables and still parses in a few milliseconds. A larger file is not
// read, and so never rewritten.
constexpr std::size_t kPreferencesFileLimit = 256 * 1024;

// A missing or unreadable file gives empty preferences and false; `problem`,
// if given, says why a file that is there could not be read (empty otherwise).
bool readPreferencesFile(const std::string &path, Preferences &preferences, std::string *problem = nullptr);
// Replaces the file atomically, as "zorvex.dat" is; false leaves the old one.
// Never past kPreferencesFileLimit, which the reader would refuse: a file that
// would pass it first gives up the tables and names of level sets whose files
// are gone (said on stderr, naming them); if that is not enough nothing is
// written and `problem` says so.
bool writePreferencesFile(const std::string &path, const Preferences &preferences,
                          std::string *problem = nullptr);

// The set a table line belongs to: "levels.scores.K", "arcade.scores.K", either
// with "easy." or "hard." in front, and the names beside them give K (as
// stored, escaped); any other key "".
std::string tableSetKey(std::string_view key);
// Whether the set stored as `setKey` still has its file: a full path that
// exists, or a name found in `folders` (each as FOLDER/NAME.b3d).
bool levelSetStillThere(std::string_view setKey, const std::vector<std::string> &folders);

// Read, change, write back if a value changed: all under a lock on the folder,
// so that lines another running copy wrote meanwhile are kept. A file that is
// there but does not read is left as it is. False with `problem` set ("NAME:
// why") when the change could not be stored.
bool updatePreferencesFile(const std::string &path, const std::function<void(Preferences &)> &change,
                           std::string &problem);

struct Settings;

// The game's own choices kept here: the sound (`sound.*`), the FPS counter
// (`display.fpsCounter`, 1 shown, 0 not), the camera shake
// (`display.cameraShake`, 1 on, 0 off), the mouse speed (`input.mouseSpeed`, 0 to 4), the
// render scale (`graphics.renderScale`, auto, 100, 75 or 50) and the language (`ui.language`,
// "auto" or a code of game/Language.h). A missing or unreadable value gives the default.
void readStoredChoices(const Preferences &preferences, Settings &settings);
// Writes those choices as `settings` holds them: every one, or, given the
// choices as the file gave them (`before`), only those that changed since.
void storeChoices(const Settings &settings, Preferences &preferences, const Settings *before = nullptr);
// True when the choices kept here differ between the two.
bool storedChoicesDiffer(const Settings &a, const Settings &b);

// Any text as a key part or a value that reads back exactly: '%', '=', control
// characters, a leading '#' and blanks at either end become %XX. Plain names
// ("gentle", "my set") stay as they are.
std::string preferenceText(std::string_view text);
