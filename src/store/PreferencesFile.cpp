/*
 * Holds a key=value file in memory as an ordered list of lines, and reads, changes and replaces
 * that file on disk. parse keeps the raw text of each line beside its key and value, the setters
 * rewrite raw only for a line they change, and text joins the raw lines again, so untouched lines
 * survive a round trip. The dirty flag links the two halves: updatePreferencesFile writes only
 * when it is set. Above this sit the mapping between Settings and keys, and the rules for giving
 * up score tables when the file grows too large.
 */
#include "store/PreferencesFile.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "game/Language.h"
#include "game/MouseSpeed.h"
#include "game/RenderScale.h"
#include "game/Settings.h"
#include "game/ShownText.h"
#include "store/EntryRule.h"
#include "store/SafeFile.h"

namespace {

const char *const kEffectsKey = "sound.effects";
const char *const kEffectsVolumeKey = "sound.effectsVolume";
const char *const kMusicKey = "sound.music";
const char *const kMusicVolumeKey = "sound.musicVolume";
const char *const kFpsCounterKey = "display.fpsCounter";
const char *const kCameraShakeKey = "display.cameraShake";
const char *const kMouseSpeedKey = "input.mouseSpeed";
const char *const kRenderScaleKey = "graphics.renderScale";
const char *const kLanguageKey = "ui.language";

// Stored as 0 or 1. Any other text, such as "true" or "2", falls outside the range getInt accepts
// and gives the fallback.
bool getBool(const Preferences &preferences, const char *key, bool fallback) {
    return preferences.getInt(key, fallback ? 1 : 0, 0, 1) == 1;
}

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

void Preferences::parse(std::string_view text) {
    lines.clear();
    dirty = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final newline, end is npos and substr takes all that is left, so the last line
        // is still read.
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        Line line;
        // raw keeps the line untrimmed, including a '\r' before the newline, while key and value
        // are trimmed: " a = 1" gives key "a" and value "1", yet is written back with its blanks.
        line.raw = std::string(raw);
        const std::size_t equals = raw.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : trimmed(raw.substr(0, equals));
        // A comment or a line without a key is kept as it stands.
        if (!key.empty() && key.front() != '#') {
            line.key = std::string(key);
            line.value = std::string(trimmed(raw.substr(equals + 1)));
        }
        lines.push_back(std::move(line));
    }
}

std::string Preferences::text() const {
    std::string out;
    for (const Line &line : lines) {
        out += line.raw;
        // Every line ends with a newline, so a file whose last line had none gains one when it is
        // written.
        out += '\n';
    }
    return out;
}

const Preferences::Line *Preferences::findLine(std::string_view key) const {
    // Searching from the end makes the last of several duplicate keys win, for reading and for
    // setting alike. Lines without a key are skipped, so an empty key finds nothing.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!it->key.empty() && it->key == key) {
            return &*it;
        }
    }
    return nullptr;
}

Preferences::Line *Preferences::findLine(std::string_view key) {
    // Shares the const search. Dropping const is allowed because this overload runs only on a
    // non-const object. The pointer goes stale once lines grows or is replaced.
    return const_cast<Line *>(static_cast<const Preferences *>(this)->findLine(key));
}

const std::string *Preferences::find(std::string_view key) const {
    const Line *line = findLine(key);
    return line ? &line->value : nullptr;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string *value = find(key);
    return value ? *value : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback, int low, int high) const {
    const std::string *value = find(key);
    if (!value || value->empty()) {
        return fallback;
    }
    int number = 0;
    const char *first = value->data();
    const char *last = first + value->size();
    const std::from_chars_result read = std::from_chars(first, last, number);
    // The whole value must be consumed: "50%" stops at the '%' and gives the fallback, as do a
    // number too large for int and one outside the range. Nothing is clamped to low or high.
    if (read.ec != std::errc() || read.ptr != last || number < low || number > high) {
        return fallback;
    }
    return number;
}

bool Preferences::setString(std::string_view key, std::string_view value) {
    // Compares contents, so a blank at either end is refused. parse would trim it away and the
    // text read back would differ from the text set.
    if (key != trimmed(key) || value != trimmed(value)) {
        return false;
    }
    if (key.empty() || key.front() == '#' || key.find('=') != std::string_view::npos || holdsLineBreak(key) ||
        holdsLineBreak(value)) {
        return false;
    }
    Line *line = findLine(key);
    // An equal value leaves both raw and dirty alone, so the line keeps its own spacing and no
    // write is caused.
    if (line && line->value == value) {
        return true;
    }
    if (!line) {
        // The new line starts with an empty value and raw, which the shared code below fills in.
        // Setting an absent key to an empty value therefore still adds a line and marks a change.
        lines.push_back(Line{std::string(key), std::string(), std::string()});
        line = &lines.back();
    }
    line->value = std::string(value);
    line->raw = line->key + "=" + line->value;
    dirty = true;
    return true;
}

bool Preferences::setInt(std::string_view key, int value) {
    // The longest int, -2147483648, takes 11 characters, so the conversion always fits. to_chars
    // adds no terminating null, hence the explicit length.
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    return setString(key, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

bool readPreferencesFile(const std::string &path, Preferences &preferences, std::string *problem) {
    // Clears old lines and the dirty flag first, so a failed read leaves empty preferences and not
    // those of an earlier file.
    preferences.parse(std::string_view());
    if (problem) {
        problem->clear();
    }
    std::string text;
    const ReadStatus status = readFileBounded(path, kPreferencesFileLimit, text);
    if (status != ReadStatus::Ok) {
        // A missing file also returns false but leaves the problem empty. updatePreferencesFile
        // relies on this difference to start a new file in one case and to stop in the other.
        if (problem && status != ReadStatus::Missing) {
            *problem = path + ": " + readStatusText(status, kPreferencesFileLimit);
        }
        return false;
    }
    preferences.parse(text);
    return true;
}

// The lines that stay are moved to a new list in their old order. A key found on several lines is
// reported once for each of them.
std::vector<std::string> Preferences::removeIf(const std::function<bool(const std::string &key)> &drop) {
    std::vector<std::string> removed;
    std::vector<Line> keptLines;
    for (Line &line : lines) {
        if (!line.key.empty() && drop(line.key)) {
            removed.push_back(line.key);
            dirty = true;
        } else {
            keptLines.push_back(std::move(line));
        }
    }
    lines = std::move(keptLines);
    return removed;
}

std::string tableSetKey(std::string_view key) {
    // Prefixes come off from the outside in: "names.hard.arcade.scores.gentle" loses "names.",
    // then "hard.", then "arcade.scores.", leaving "gentle". At most one difficulty word is
    // removed, and the order of these steps must match the order in the key.
    if (key.substr(0, 6) == "names.") {
        key.remove_prefix(6);
    }
    // Easy's and Hard's tables: the difficulty's word in front.
    for (const std::string_view difficulty : {std::string_view("easy."), std::string_view("hard.")}) {
        if (key.substr(0, difficulty.size()) == difficulty) {
            key.remove_prefix(difficulty.size());
            break;
        }
    }
    for (const std::string_view prefix :
         {std::string_view("levels.scores."), std::string_view("arcade.scores.")}) {
        if (key.substr(0, prefix.size()) == prefix) {
            return std::string(key.substr(prefix.size()));
        }
    }
    return std::string();
}

bool levelSetStillThere(std::string_view setKey, const std::vector<std::string> &folders) {
    std::string name;
    if (!percentDecoded(setKey, name)) {
        // A key with a broken escape is looked up as it stands instead of being counted as gone.
        name = std::string(setKey);
    }
    // A name starting with '/' is a full path and is checked alone, with no folder or ".b3d"
    // added. Otherwise "my%20set" is looked for as "my set.b3d" in each folder.
    if (!name.empty() && name.front() == '/') {
        return fileExists(name);
    }
    for (const std::string &folder : folders) {
        if (fileExists(folder + "/" + name + ".b3d")) {
            return true;
        }
    }
    return false;
}

bool writePreferencesFile(const std::string &path, const Preferences &preferences, std::string *problem) {
    std::string text = preferences.text();
    if (text.size() > kPreferencesFileLimit) {
        // What is worth least goes first: the tables of sets no longer there.
        const std::string folder = folderOf(path);
        const std::vector<std::string> folders{folder + "/levels", folder + "/mylevels"};
        // Works on a copy: the caller's preferences keep the dropped tables even though the file
        // loses them.
        Preferences trimmed = preferences;
        std::vector<std::string> dropped = trimmed.removeIf([&folders](const std::string &key) {
            const std::string set = tableSetKey(key);
            // Keys that belong to no table give an empty set and are kept, so ordinary settings
            // are never dropped to save room.
            return !set.empty() && !levelSetStillThere(set, folders);
        });
        text = trimmed.text();
        if (text.size() > kPreferencesFileLimit) {
            if (problem) {
                *problem = path + ": would pass " + std::to_string(kPreferencesFileLimit / 1024) +
                           " KiB, more than the game reads back; not written";
            }
            return false;
        }
        // A few names, and how many more: one line on stderr, whatever the count.
        std::vector<std::string> sets;
        for (const std::string &key : dropped) {
            const std::string set = tableSetKey(key);
            // One set can lose several lines, such as its scores and the names beside them, and is
            // named once.
            if (std::find(sets.begin(), sets.end(), set) == sets.end()) {
                sets.push_back(set);
            }
        }
        std::string named;
        // With seven sets the message gets five names and " and 2 more".
        for (std::size_t i = 0; i < sets.size() && i < 5; ++i) {
            named += (i == 0 ? " " : ", ") + sets[i];
        }
        if (sets.size() > 5) {
            named += " and " + std::to_string(sets.size() - 5) + " more";
        }
        std::cerr << "zorvex: " << escapeControl(path) << " would pass " << kPreferencesFileLimit / 1024
                  << " KiB; the high scores of level sets whose files are gone were given up:"
                  << escapeControl(named) << std::endl;
    }
    std::string reason;
    if (replaceFile(path, text, &reason)) {
        return true;
    }
    if (problem) {
        *problem = path + ": " + reason;
    }
    return false;
}

bool updatePreferencesFile(const std::string &path, const std::function<void(Preferences &)> &change,
                           std::string &problem) {
    problem.clear();
    // Taken before the read and held until the function returns, so the read, the change and the
    // write form one step for other copies that take the same lock.
    FolderLock lock(path);
    Preferences preferences;
    // Only a file that is there but does not read stops here. Going on would replace its contents
    // with nothing but the new change.
    if (!readPreferencesFile(path, preferences, &problem) && !problem.empty()) {
        return false;
    }
    change(preferences);
    // With no changed value the file is not touched and the update counts as done.
    return !preferences.changed() || writePreferencesFile(path, preferences, &problem);
}

std::string preferenceText(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const bool blank = byte == ' ' || byte == '\t';
        const bool atEdge = i == 0 || i + 1 == text.size();
        // '%' is escaped so that percentDecoded gives the same text back. " a=b" becomes
        // "%20a%3Db", while the inner blank of "my set" stays. A text of one blank is both first
        // and last and becomes "%20". Bytes from 0x80 up pass unchanged, so UTF-8 names stay
        // readable.
        if (byte < 0x20 || byte == 0x7f || byte == '%' || byte == '=' || (blank && atEdge) ||
            (byte == '#' && i == 0)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

void readStoredChoices(const Preferences &preferences, Settings &settings) {
    SoundSettings &s = settings.sound;
    const SoundSettings defaults;
    // Each choice falls back on its own, so one bad line costs only that choice. The 0 to 100
    // range rejects a volume of 150 in favour of the default and does not cut it to 100.
    s.effects = getBool(preferences, kEffectsKey, defaults.effects);
    s.effectsVolume = preferences.getInt(kEffectsVolumeKey, defaults.effectsVolume, 0, 100);
    s.music = getBool(preferences, kMusicKey, defaults.music);
    s.musicVolume = preferences.getInt(kMusicVolumeKey, defaults.musicVolume, 0, 100);
    settings.fpsCounter = getBool(preferences, kFpsCounterKey, Settings().fpsCounter);
    settings.cameraShake = getBool(preferences, kCameraShakeKey, Settings().cameraShake);
    settings.mouseSpeed = preferences.getInt(kMouseSpeedKey, kDefaultMouseSpeed, 0, kMouseSpeedCount - 1);
    const std::string *scale = preferences.find(kRenderScaleKey);
    settings.renderScale =
        scale ? renderScaleFromText(*scale, Settings().renderScale) : Settings().renderScale;
    const std::string language = preferences.getString(kLanguageKey, kAutomaticLanguage);
    // A language setting that is not recognised becomes automatic here in memory; the stored line
    // is left alone.
    settings.language = isLanguageSetting(language) ? language : kAutomaticLanguage;
}

void storeChoices(const Settings &settings, Preferences &preferences, const Settings *before) {
    const SoundSettings &s = settings.sound;
    // Without earlier choices the defaults only fill in for the comparison: the !before test makes
    // every choice be written, even one equal to its default.
    const Settings stored = before ? *before : Settings();
    const SoundSettings &was = stored.sound;
    // Only a choice the player changed is written: a line that did not read
    // stays as it stood until the player sets that choice anew.
    const auto store = [&](const char *key, int value, int old) {
        if (!before || value != old) {
            preferences.setInt(key, value);
        }
    };
    store(kEffectsKey, s.effects ? 1 : 0, was.effects ? 1 : 0);
    store(kEffectsVolumeKey, s.effectsVolume, was.effectsVolume);
    store(kMusicKey, s.music ? 1 : 0, was.music ? 1 : 0);
    store(kMusicVolumeKey, s.musicVolume, was.musicVolume);
    store(kFpsCounterKey, settings.fpsCounter ? 1 : 0, stored.fpsCounter ? 1 : 0);
    store(kCameraShakeKey, settings.cameraShake ? 1 : 0, stored.cameraShake ? 1 : 0);
    store(kMouseSpeedKey, settings.mouseSpeed, stored.mouseSpeed);
    if (!before || settings.renderScale != stored.renderScale) {
        preferences.setString(kRenderScaleKey, renderScaleText(settings.renderScale));
    }
    if (!before || settings.language != stored.language) {
        preferences.setString(kLanguageKey, settings.language);
    }
}

// Covers the choices storeChoices writes. A new stored choice has to be added here as well as to
// the read and store functions, or a change to it alone would be reported as no difference.
bool storedChoicesDiffer(const Settings &a, const Settings &b) {
    return !a.sound.sameChoices(b.sound) || a.fpsCounter != b.fpsCounter || a.cameraShake != b.cameraShake ||
           a.mouseSpeed != b.mouseSpeed || a.renderScale != b.renderScale || a.language != b.language;
}
