/*
 * Feeds key=value text to Preferences, by hand or through real files, and checks what reads back,
 * what text comes out and what a failed write leaves behind. The later tests add a layer:
 * storeChoices puts a Settings into Preferences, readStoredChoices takes it out again, and
 * storedChoicesDiffer tells whether two Settings differ in what is stored. Tests on the file
 * system share a fixture that gives them an empty directory each. Fallback values are mostly
 * picked so that they cannot be mistaken for a value that was read.
 */
#include "game/RenderScale.h"
#include "game/Settings.h"
#include "store/PreferencesFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

Preferences parsed(const std::string &text) {
    Preferences p;
    p.parse(text);
    return p;
}

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string fileText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PreferencesDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("zorvex-prefs-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left after dying before
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Removing entries needs write access to the directory, so the owner's rights come back
        // first in case a test took them away.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST(Preferences, ReadsIntsWithinBoundsAndFallsBackOtherwise) {
    const Preferences p = parsed(
        "sound.effects=0\n"
        "sound.effectsVolume = 60 \r\n"
        "sound.musicVolume=140\n"
        "sound.music=yes\n"
        "sound.big=99999999999\n"
        "sound.tail=5x\n"
        "sound.empty=\n");
    // The fallback -1 lies outside 0 to 100, so it can only mean a refused or missing value. 140
    // is refused rather than clamped to 100, and "5x" does not pass as 5. Spaces around the key
    // and value and a trailing carriage return do no harm.
    const struct {
        const char *key;
        int expected;
    } cases[] = {
        {"sound.effects", 0}, {"sound.effectsVolume", 60}, {"sound.musicVolume", -1}, {"sound.music", -1},
        {"sound.big", -1},    {"sound.tail", -1},          {"sound.empty", -1},       {"sound.missing", -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(p.getInt(c.key, -1, 0, 100), c.expected) << c.key;
    }
}

TEST(Preferences, KeepsUnknownLinesInTheirPlaceAndLastDuplicateWins) {
    const std::string text =
        "# written by a later build\n"
        "levels.set=extra.b3d\n"
        "sound.music=1\n"
        "no key on this line\n"
        "sound.music=0\n"
        "=orphan value\n";
    Preferences p = parsed(text);
    EXPECT_EQ(p.text(), text);
    EXPECT_FALSE(p.changed());
    // The fallback 7 is outside the bounds, so the 0 must come from the second sound.music line.
    EXPECT_EQ(p.getInt("sound.music", 7, 0, 1), 0);
    EXPECT_EQ(p.getString("levels.set", ""), "extra.b3d");

    ASSERT_TRUE(p.setInt("sound.music", 1));
    ASSERT_TRUE(p.setInt("sound.musicVolume", 40));
    EXPECT_TRUE(p.changed());
    // Setting a duplicated key rewrites its last line, the one that counts when reading: 0 becomes
    // 1 there, while the first line already held 1. A new key goes at the end, and lines without a
    // usable key stay where they were.
    EXPECT_EQ(p.text(),
              "# written by a later build\n"
              "levels.set=extra.b3d\n"
              "sound.music=1\n"
              "no key on this line\n"
              "sound.music=1\n"
              "=orphan value\n"
              "sound.musicVolume=40\n");
}

TEST(Preferences, SettingTheSameValueChangesNothingAndBadKeysAreRefused) {
    Preferences p = parsed("sound.effects=1\n");
    // True means the value was accepted, not that anything changed; changed() tells that.
    EXPECT_TRUE(p.setInt("sound.effects", 1));
    EXPECT_FALSE(p.changed());
    // Such keys cannot survive in a format of one key=value per line: the '=' would split the key
    // early, and the line break would cut it in two.
    for (const char *key : {"", "a=b", "two\nlines", "#comment"}) {
        EXPECT_FALSE(p.setString(key, "1")) << key;
    }
    EXPECT_FALSE(p.setString("sound.name", "two\nlines"));
    EXPECT_FALSE(p.changed());
    EXPECT_EQ(p.text(), "sound.effects=1\n");
}

TEST(Preferences, WhatIsWrittenReadsBackTheSame) {
    Preferences p;
    p.setString("levels.set", "my levels.b3d");
    p.setInt("sound.effectsVolume", -3);
    const Preferences back = parsed(p.text());
    EXPECT_EQ(back.getString("levels.set", ""), "my levels.b3d");
    EXPECT_EQ(back.getInt("sound.effectsVolume", 0, -10, 10), -3);
    // Parsing and printing again must give the same text, so repeated saves do not make the file
    // drift.
    EXPECT_EQ(back.text(), p.text());
}

TEST_F(PreferencesDir, FileRoundTripReplacesAtomicallyAndMissingFileIsEmpty) {
    const fs::path path = dir / "zorvex.cfg";
    Preferences p;
    // A missing file is reported as false and leaves the preferences empty, which a first run can
    // start from.
    EXPECT_FALSE(readPreferencesFile(path.string(), p));
    EXPECT_EQ(p.text(), "");

    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // read below.
    std::ofstream(path) << "keep=me\n";
    ASSERT_TRUE(readPreferencesFile(path.string(), p));
    p.setInt("sound.music", 0);
    ASSERT_TRUE(writePreferencesFile(path.string(), p));
    EXPECT_EQ(fileText(path), "keep=me\nsound.music=0\n");
    // After a successful write, no temporary file may remain beside the real one.
    EXPECT_FALSE(fs::exists(dir / "zorvex.cfg.tmp"));
}

TEST_F(PreferencesDir, FailedReplacementLeavesTheOldFile) {
    // A file size limit stops the write halfway: even root cannot pass it.
    const fs::path path = dir / "zorvex.cfg";
    std::ofstream(path) << "sound.music=1\n";
    // These 51 bytes are well over the limit of 8 set below, so the write cannot complete.
    Preferences p = parsed("sound.music=0\nsound.effects=1\nsound.musicVolume=50\n");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    limit.rlim_cur = 8;
    // By default SIGXFSZ ends the process; ignored, the oversized write fails with an error the
    // code can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = writePreferencesFile(path.string(), p);
    // The limit holds for the whole process, so it is lifted before any expectation that may print
    // to a redirected log.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(fileText(path), "sound.music=1\n");
    // One entry means that the failed attempt left no partial file next to the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

namespace {

// Keys and values read back exactly as they were meant: nothing is trimmed away.
TEST(Preferences, EscapedTextReadsBackExactly) {
    // A space is escaped only at the ends, where reading would trim it, so "my set" stays as it
    // is. The escape is '%' with two uppercase hex digits, and '%' itself becomes "%25" so that it
    // cannot be taken for the start of one.
    struct Case {
        std::string text;
        std::string escaped;
    } const cases[] = {
        {"gentle", "gentle"},    {"my set", "my set"}, {"foo ", "foo%20"}, {" bar", "%20bar"},
        {"a=b", "a%3Db"},        {"50%", "50%25"},     {"#1", "%231"},     {"tab\there", "tab%09here"},
        {"\x1b[31m", "%1B[31m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(preferenceText(c.text), c.escaped);
        Preferences p;
        // The escaped form serves as both key and value, since the two have different characters
        // to fear: '=' matters in a key, outer spaces in both.
        ASSERT_TRUE(p.setString("levels.scores." + preferenceText(c.text), preferenceText(c.text)));
        const Preferences back = parsed(p.text());
        EXPECT_EQ(back.getString("levels.scores." + preferenceText(c.text), "?"), preferenceText(c.text));
    }
    Preferences p;
    EXPECT_FALSE(p.setString("levels.scores.foo ", "1"));  // would read back as another key
    EXPECT_FALSE(p.setString("levels.set", " foo"));
}

}  // namespace

// The FPS counter and the sound choices go into the file beside the lines of
// others (a level set here) and come back as they were, in the next run.
TEST_F(PreferencesDir, StoredChoicesComeBackInTheNextRun) {
    const std::string path = (dir / "zorvex.cfg").string();
    { std::ofstream(path) << "levels.set=gentle\n"; }
    // Both passes use the same file, so the second must replace the 1 left by the first with a 0.
    for (const bool fpsCounter : {true, false}) {
        Settings chosen;
        chosen.fpsCounter = fpsCounter;
        chosen.sound.music = false;
        chosen.sound.effectsVolume = 35;
        std::string problem;
        ASSERT_TRUE(updatePreferencesFile(
            path, [&chosen](Preferences &p) { storeChoices(chosen, p); }, problem))
            << problem;

        Preferences read;
        ASSERT_TRUE(readPreferencesFile(path, read));
        Settings next;
        next.fpsCounter = !fpsCounter;  // what the file says wins
        readStoredChoices(read, next);
        EXPECT_EQ(next.fpsCounter, fpsCounter);
        EXPECT_FALSE(storedChoicesDiffer(next, chosen)) << "fpsCounter " << fpsCounter;
        EXPECT_EQ(read.getString("levels.set", ""), "gentle");
    }
    // Switching the counter off writes an explicit 0 rather than dropping the line.
    EXPECT_NE(fileText(dir / "zorvex.cfg").find("display.fpsCounter=0\n"), std::string::npos);
}

TEST(StoredChoices, TheFpsCounterIsOffUnlessTheFileSaysOne) {
    const struct {
        const char *text;
        bool shown;
    } cases[] = {
        {"", false},
        {"display.fpsCounter=1\n", true},
        {"display.fpsCounter = 1 \r\n", true},
        {"display.fpsCounter=0\n", false},
        {"display.fpsCounter=2\n", false},
        {"display.fpsCounter=yes\n", false},
        {"display.fpsCounter=1\ndisplay.fpsCounter=0\n", false},
    };
    // Only exactly 1 turns the counter on: 2 is not taken as "nonzero, so true", and of two lines
    // the last decides.
    for (const auto &c : cases) {
        Settings settings;
        readStoredChoices(parsed(c.text), settings);
        EXPECT_EQ(settings.fpsCounter, c.shown) << c.text;
    }
    Settings a, b;
    b.fpsCounter = true;
    EXPECT_TRUE(storedChoicesDiffer(a, b));
}

// Players sensitive to motion switch the shake off once and for good.
TEST(StoredChoices, TheCameraShakeIsOnUnlessTheFileSaysZero) {
    const struct {
        const char *text;
        bool on;
    } cases[] = {
        {"", true},
        {"display.cameraShake=0\n", false},
        {"display.cameraShake = 0 \r\n", false},
        {"display.cameraShake=1\n", true},
        {"display.cameraShake=off\n", true},
        {"display.cameraShake=0\ndisplay.cameraShake=1\n", true},
    };
    // The mirror of the FPS counter: only 0 switches it off, so an unreadable word such as "off"
    // leaves the shake on.
    for (const auto &c : cases) {
        Settings settings;
        readStoredChoices(parsed(c.text), settings);
        EXPECT_EQ(settings.cameraShake, c.on) << c.text;
    }
    Settings off;
    off.cameraShake = false;
    EXPECT_TRUE(storedChoicesDiffer(Settings(), off));
    Preferences stored;
    storeChoices(off, stored);
    EXPECT_EQ(stored.getString("display.cameraShake", ""), "0");
    Settings back;
    // A fresh Settings has the shake on, so the false below can only come from the stored text.
    readStoredChoices(stored, back);
    EXPECT_FALSE(back.cameraShake);
}

// The mouse speed is one of five steps; anything else is the game's own speed.
TEST(StoredChoices, TheMouseSpeedIsAStepOfFive) {
    const struct {
        const char *text;
        int step;
    } cases[] = {
        {"", 2},
        {"input.mouseSpeed=0\n", 0},
        {"input.mouseSpeed=4\n", 4},
        {"input.mouseSpeed=5\n", 2},
        {"input.mouseSpeed=-1\n", 2},
        {"input.mouseSpeed=fast\n", 2},
    };
    // Steps run from 0 to 4 with 2 as the default. Values just outside, 5 and -1, go back to 2
    // instead of to the nearest end.
    for (const auto &c : cases) {
        Settings settings;
        readStoredChoices(parsed(c.text), settings);
        EXPECT_EQ(settings.mouseSpeed, c.step) << c.text;
    }
    Settings a, b;
    b.mouseSpeed = 4;
    EXPECT_TRUE(storedChoicesDiffer(a, b)) << "a changed speed is written at exit";
    Preferences stored;
    storeChoices(b, stored);
    Settings back;
    readStoredChoices(stored, back);
    EXPECT_EQ(back.mouseSpeed, 4);
}

// The render scale is one of four words; anything else is the full scale,
// and a file that changed nothing else gets only that line.
TEST(StoredChoices, TheRenderScaleIsAutoOrAPercentage) {
    const struct {
        const char *text;
        int scale;
    } cases[] = {
        {"", 100},
        {"graphics.renderScale=auto\n", kRenderScaleAuto},
        {"graphics.renderScale=75\n", 75},
        {"graphics.renderScale = 50 \r\n", 50},
        {"graphics.renderScale=60\n", 100},
        {"graphics.renderScale=50%\n", 100},
        {"graphics.renderScale=AUTO\n", 100},
        {"graphics.renderScale=50\ngraphics.renderScale=auto\n", kRenderScaleAuto},
    };
    // Matching is exact: 60 is a number but not an offered one, "50%" has a tail, and "AUTO"
    // differs in case, so each gives 100.
    for (const auto &c : cases) {
        Settings settings;
        readStoredChoices(parsed(c.text), settings);
        EXPECT_EQ(settings.renderScale, c.scale) << c.text;
    }
    for (int choice : {kRenderScaleAuto, 75, 50, 100}) {
        Settings before, after;
        after.renderScale = choice;
        EXPECT_EQ(storedChoicesDiffer(before, after), choice != 100) << choice;
        Preferences stored = parsed("sound.music=0\n");
        // Given the earlier settings, storeChoices writes only what differs from them. The file's
        // sound.music line therefore stays untouched, and choosing 100, the default, adds no line
        // at all.
        storeChoices(after, stored, &before);
        EXPECT_EQ(stored.text(),
                  choice == 100
                      ? std::string("sound.music=0\n")
                      : "sound.music=0\ngraphics.renderScale=" + std::string(renderScaleText(choice)) + "\n");
        Settings back;
        readStoredChoices(stored, back);
        EXPECT_EQ(back.renderScale, choice);
    }
}

// The game never writes a zorvex.cfg it would refuse to read: past the cap it
// first gives up the tables and names of sets whose files are gone; when that
// is not enough it writes nothing.
TEST_F(PreferencesDir, ASaveStaysUnderTheCapByGivingUpTablesOfSetsThatAreGone) {
    const std::string path = (dir / "zorvex.cfg").string();
    // The set named kept has its level file in mylevels beside the preferences, so its table must
    // survive; the gone sets have no file anywhere here.
    fs::create_directories(dir / "mylevels");
    std::ofstream(dir / "mylevels" / "kept.b3d") << "numbricks 0\n";
    std::string text = "levels.scores.kept=1 2 3 4 5 6 7 8 9 10\nnames.levels.scores.kept=10:Ann\n";
    for (int i = 0; text.size() <= kPreferencesFileLimit; ++i) {
        text += "levels.scores.gone" + std::to_string(i) + "=1 2 3 4 5 6 7 8 9 10\n";
        text += "names.arcade.scores.gone" + std::to_string(i) + "=10:Bo\n";
    }
    // Cuts after the last line end at or before the limit minus 64, leaving whole lines and at
    // least 63 free bytes. The entry added below takes 236 bytes, more than is free, so saving has
    // to give something up.
    text.resize(text.rfind('\n', kPreferencesFileLimit - 64) + 1);  // just under: it reads
    { std::ofstream(path) << text; }
    std::string problem;
    ASSERT_TRUE(updatePreferencesFile(
        path,
        [](Preferences &p) { p.setString("levels.scores.%2Ftmp%2Fnowhere.b3d", std::string(200, '7')); },
        problem))
        << problem;
    Preferences read;
    ASSERT_TRUE(readPreferencesFile(path, read));
    EXPECT_EQ(read.getString("levels.scores.kept", ""), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(read.getString("names.levels.scores.kept", ""), "10:Ann");
    EXPECT_EQ(read.find("levels.scores.gone0"), nullptr);
    EXPECT_EQ(read.find("names.arcade.scores.gone0"), nullptr);
    EXPECT_LE(fs::file_size(path), kPreferencesFileLimit);

    // Nothing left to give up: the file stays as it was.
    std::string full(kPreferencesFileLimit - 100, 'x');
    { std::ofstream(path) << "levels.scores.kept=" << full << "\n"; }
    // The file is now 80 bytes under the limit: 100 were left free, and the key, '=' and line
    // break take 20. The 213 bytes added next cannot fit, and the only table belongs to a set that
    // still exists.
    const auto before = fs::file_size(path);
    EXPECT_FALSE(updatePreferencesFile(
        path, [](Preferences &p) { p.setString("sound.music", std::string(200, '0')); }, problem));
    EXPECT_NE(problem.find("more than the game reads back"), std::string::npos) << problem;
    EXPECT_EQ(fs::file_size(path), before);
}
