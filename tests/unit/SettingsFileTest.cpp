/*
 * Checks how ten scores, six settings and a theme colour are read from and written to a small text
 * file. The first tests work in memory: readFrom and writeToString wrap the stream functions, so a
 * case is just text in and values out, or the reverse. The later ones go through real paths, with
 * a fixture that gives each test its own temporary directory and lists what a write left there.
 * Expected texts are spelled out byte by byte, so a change of value order, separator or default
 * shows up here. One test changes the file size limit and a signal handler for the whole process
 * and has to put both back.
 */
#include "store/SettingsFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These are rows 1, 3 and 6 of the theme table. Cyan is also the fallback when a colour matches no
// row, so tests that must tell a kept theme from a fallback start from red instead.
const Vector3 kCyan{0, 1, 1};
const Vector3 kRed{1, 0, 0};
const Vector3 kWhite{1, 1, 1};

// One value per line: ten scores, then lighting, shadows, fullscreen, object detail, texture
// detail, resolution and theme index. The last seven read 1 1 0 1 2 2 1, which is what a default
// Settings with a cyan theme writes.
const char *const kDefaultsFile = "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n1\n0\n1\n2\n2\n1\n";

// Fills the ten score places so that a case can append just the seven values after them. Reading
// goes by position, so with fewer than ten numbers here the first setting would be taken as a
// score.
std::string tenScores() {
    return "0 0 0 0 0 0 0 0 0 0\n";
}

// What reading leaves behind, compared as a whole so a test shows every field.
struct ReadResult {
    // Ten entries in ascending order after a read, whatever the file held; missing ones are filled
    // with 0 before sorting, so "7 -8 9" gives -8, seven zeros, 7, 9.
    std::vector<int> scores;
    bool lighting;
    bool shadows;
    bool fullscreen;
    // Kept within 0 to 5 by moving to the nearest bound: 9 becomes 5 and -3 becomes 0.
    int objectDetail;
    // Kept within 1 to 5, so unlike object detail a 0 in the file comes back as 1.
    int textureDetail;
    // Valid from 0 to 4. A value outside goes to 2 from either side, so both 7 and -1 give 2 and
    // not the nearest bound.
    int resolution;
    // The file holds an index, but reading hands back the colour of that row; an index outside the
    // table leaves the caller's colour alone.
    Vector3 theme;
};

// Takes start and theme by value, since reading changes them in place and uses what they hold for
// values it cannot read. The caller's copies stay as they were, so one start can serve several
// reads.
ReadResult readFrom(const std::string &text, Settings start = Settings(), Vector3 theme = kCyan) {
    std::istringstream in(text);
    std::vector<int> scores{99, 98};  // stale entries must not survive a read
    readSettingsFrom(in, start, scores, theme);
    return {scores,
            start.dynamicLighting,
            start.dynamicShadows,
            start.fullscreen,
            start.objectDetail,
            start.textureDetail,
            start.screenResolution,
            theme};
}

std::string writeToString(const Settings &s, const std::vector<int> &scores, const Vector3 &theme) {
    std::ostringstream out;
    writeSettingsTo(out, s, scores, theme);
    return out.str();
}

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened yields an empty string, not an error.
std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates whatever was there. The temporary stream is destroyed at the end of the statement,
// which flushes and closes the file before the next line looks at it.
void spit(const fs::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

struct ReadCase {
    const char *name;
    std::string file;
    ReadResult expected;
};

// GoogleTest uses this to print the parameter, so a failing case shows its name instead of a dump
// of the struct's bytes.
std::ostream &operator<<(std::ostream &os, const ReadCase &c) {
    return os << c.name;
}

class ReadSettings : public ::testing::TestWithParam<ReadCase> {};

// Reads from default settings and a cyan theme. A case that expects cyan therefore cannot tell
// index 1 from a theme left alone; the cases ending in 0 or 6 show that the index is really
// applied.
TEST_P(ReadSettings, LeavesExpectedValues) {
    const ReadCase &c = GetParam();
    const ReadResult got = readFrom(c.file);
    EXPECT_EQ(got.scores, c.expected.scores);
    EXPECT_EQ(got.lighting, c.expected.lighting);
    EXPECT_EQ(got.shadows, c.expected.shadows);
    EXPECT_EQ(got.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(got.objectDetail, c.expected.objectDetail);
    EXPECT_EQ(got.textureDetail, c.expected.textureDetail);
    EXPECT_EQ(got.resolution, c.expected.resolution);
    EXPECT_EQ(got.theme, c.expected.theme);
}

const std::vector<int> kZeros(10, 0);

// Defaults: lighting on, shadows on, windowed, object detail 1, texture detail 2, 800 x 600, cyan.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettings,
    ::testing::Values(
        ReadCase{"every value read, scores sorted",
                 "50\n10\n40\n10\n0\n-20\n30\n2147483647\n5\n-2147483648\n0\n0\n1\n3\n4\n0\n6\n",
                 {{-2147483647 - 1, -20, 0, 5, 10, 10, 30, 40, 50, 2147483647},
                  false,
                  false,
                  true,
                  3,
                  4,
                  0,
                  kWhite}},
        ReadCase{"details and resolution above range",
                 tenScores() + "1 1 0 9 7 7 1",
                 {kZeros, true, true, false, 5, 5, 2, kCyan}},
        ReadCase{"details and resolution below range",
                 tenScores() + "1 1 0 -3 0 -1 1",
                 {kZeros, true, true, false, 0, 1, 2, kCyan}},
        ReadCase{"theme index past the table leaves the theme",
                 tenScores() + "0 1 1 4 3 1 9",
                 {kZeros, false, true, true, 4, 3, 1, kCyan}},
        ReadCase{"negative theme index leaves the theme",
                 tenScores() + "0 1 1 4 3 1 -1",
                 {kZeros, false, true, true, 4, 3, 1, kCyan}},
        ReadCase{"only ten scores",
                 "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, true, false, 1, 2, 2, kCyan}},
        // A value that does not read keeps its default and costs no other.
        ReadCase{"bool 2 keeps its default, the rest read",
                 tenScores() + "0\n2\n1\n4\n4\n0\n6\n",
                 {kZeros, false, true, true, 4, 4, 0, kWhite}},
        ReadCase{"negative bool keeps its default, the rest read",
                 tenScores() + "-1 0 1 4 4 0 6",
                 {kZeros, true, false, true, 4, 4, 0, kWhite}},
        ReadCase{"word in an int keeps its default, the rest read",
                 tenScores() + "1 0 1 4 high 0 6",
                 {kZeros, true, false, true, 4, 2, 0, kWhite}},
        ReadCase{"unreadable theme stops at the end",
                 tenScores() + "1 1 1 0 5 4 cyan",
                 {kZeros, true, true, true, 0, 5, 4, kCyan}},
        ReadCase{"unreadable score counts as 0, the rest read",
                 "300 200 x 100 4 4 4 4 4 4 0 0 1 5 5 0 0",
                 {{0, 4, 4, 4, 4, 4, 4, 100, 200, 300}, false, false, true, 5, 5, 0, Vector3(0, 0, 1)}},
        ReadCase{"file ends among the scores",
                 "7 -8 9",
                 {{-8, 0, 0, 0, 0, 0, 0, 0, 7, 9}, true, true, false, 1, 2, 2, kCyan}},
        ReadCase{"empty file", "", {kZeros, true, true, false, 1, 2, 2, kCyan}},
        // Past the range of int is no number the game can hold; it does not read, like a word.
        ReadCase{"score beyond int",
                 "5 99999999999 1 1 1 1 1 1 1 1 0 0 1 5 5 0 0",
                 {{0, 1, 1, 1, 1, 1, 1, 1, 1, 5}, false, false, true, 5, 5, 0, Vector3(0, 0, 1)}},
        ReadCase{"object detail beyond int keeps its value",
                 tenScores() + "0 0 0 4294967296 3 3 0",
                 {kZeros, false, false, false, 1, 3, 3, Vector3(0, 0, 1)}},
        ReadCase{"any whitespace separates values",
                 "  1\t2\r\n3\n\n4 5 6 7 8 9 10\r\n0\r\n0\r\n1\r\n0\r\n1\r\n4\r\n3\r\n",
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, false, true, 0, 1, 4, Vector3(1, 0, 0)}}),
    [](const ::testing::TestParamInfo<ReadCase> &info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in a case name, so "empty file"
        // becomes "empty_file". Names must also stay unique after this, so two that differ only in
        // punctuation would clash. The cast is needed because isalnum is undefined for negative
        // char values.
        for (const char *p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(ReadSettingsStart, ValuesNotReadKeepWhatTheyHeldNotTheDefaults) {
    // Each value set here differs from its default (false, 1 and 2), so a read that fell back to
    // the defaults would fail the checks below.
    Settings start;
    start.fullscreen = true;
    start.objectDetail = 4;
    start.screenResolution = 0;
    // The bool 5 in the fullscreen line keeps what fullscreen held; the values
    // after it read; the theme index 9 applies to no colour.
    const ReadResult got = readFrom(tenScores() + "0 0 5 2 2 1 9", start, kRed);
    EXPECT_FALSE(got.lighting);
    EXPECT_FALSE(got.shadows);
    EXPECT_TRUE(got.fullscreen);
    EXPECT_EQ(got.objectDetail, 2);
    EXPECT_EQ(got.resolution, 1);
    EXPECT_EQ(got.theme, kRed);
    // A file that ends early leaves the rest as they were.
    const ReadResult shorter = readFrom(tenScores() + "0 0", start, kRed);
    EXPECT_TRUE(shorter.fullscreen);
    EXPECT_EQ(shorter.objectDetail, 4);
    EXPECT_EQ(shorter.resolution, 0);

    // All seven values parse this time, without the bad bool of the first text, so only the index
    // past the table is left to keep the theme red.
    EXPECT_EQ(readFrom(tenScores() + "0 0 0 2 2 2 9", start, kRed).theme, kRed);
}

// The range rules run on the final values, not on the tokens as they are read. An empty text
// therefore still turns a held 8, -4 and 5 into 5, 1 and 2.
TEST(ReadSettingsStart, ClampsWhatWasHeldEvenWhenNothingIsRead) {
    Settings start;
    start.objectDetail = 8;
    start.textureDetail = -4;
    start.screenResolution = 5;
    const ReadResult got = readFrom("", start);
    EXPECT_EQ(got.objectDetail, 5);
    EXPECT_EQ(got.textureDetail, 1);
    EXPECT_EQ(got.resolution, 2);
}

TEST(ReadSettingsTheme, EveryIndexGivesItsColour) {
    // Written out instead of taken from kThemeColours: saved files store the row number, so
    // reordering the table would change the colour players already chose, and this list catches
    // that.
    const Vector3 expected[] = {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(readFrom(tenScores() + "1 1 0 1 2 2 " + std::to_string(i), Settings(), kRed).theme,
                  expected[i]);
    }
}

struct RewriteCase {
    const char *name;
    std::string file;
    std::string written;
};

// Read at start-up, written back at shutdown: what the player finds in the file next time.
TEST(SettingsRewrite, FileIsWrittenBackNormalised) {
    const RewriteCase cases[] = {
        {"out-of-order scores come back sorted", "5\n-1\n3\n3\n0\n9\n2\n8\n7\n6\n1\n0\n1\n3\n3\n1\n2\n",
         "-1\n0\n2\n3\n3\n5\n6\n7\n8\n9\n1\n0\n1\n3\n3\n1\n2\n"},
        {"white stays white", tenScores() + "1 1 0 1 2 2 6",
         "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n1\n0\n1\n2\n2\n6\n"},
        {"theme 9 leaves cyan", tenScores() + "1 1 0 1 2 2 9", kDefaultsFile},
        {"clamped values", tenScores() + "0 0 0 9 0 7 3",
         "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n5\n1\n2\n3\n"},
        {"empty file gives the defaults file", "", kDefaultsFile},
    };
    for (const RewriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        // Starts empty; the read itself has to bring the list to ten entries before it is written.
        std::vector<int> scores;
        Vector3 theme = kCyan;
        std::istringstream in(c.file);
        readSettingsFrom(in, s, scores, theme);
        EXPECT_EQ(writeToString(s, scores, theme), c.written);
    }
}

TEST(SettingsWrite, ThemeWithinOneOver128OfARowIsWrittenAsThatRow) {
    const std::vector<int> scores(10, 0);
    // Returns the last line with its newline. The search starts at size - 2 to step over the final
    // newline and find the one before it: in "2\n6\n" it starts at the 6, finds position 1 and
    // returns "6\n".
    auto themeLine = [&](const Vector3 &theme) {
        const std::string text = writeToString(Settings(), scores, theme);
        return text.substr(text.rfind('\n', text.size() - 2) + 1);
    };
    // The blue channel is off by 0.005, inside the tolerance of 1/128 (about 0.0078). The 0.99
    // further down is off by 0.01 and matches no row.
    EXPECT_EQ(themeLine({1, 1, 0.995f}), "6\n");
    EXPECT_EQ(themeLine({0.002f, 0.002f, 0.998f}), "0\n");
    // Off every row: not something the menu can produce; cyan keeps the file readable.
    EXPECT_EQ(themeLine({1, 1, 0.99f}), "1\n");
    EXPECT_EQ(themeLine({0.5f, 0.5f, 0.5f}), "1\n");
}

TEST(SettingsWrite, RoundTripKeepsEverySavedValue) {
    // Must be ten values in ascending order, because reading sorts them and a different order
    // would not compare equal. The last is the largest 32-bit int.
    const std::vector<int> scores{-7, 0, 10, 10, 250, 490, 500, 1230, 99999, 2147483647};
    for (int themeIndex = 0; themeIndex < kThemeColourCount; ++themeIndex) {
        SCOPED_TRACE(themeIndex);
        Settings s;
        // The remainders vary the settings while staying inside the ranges that reading enforces,
        // so nothing is clamped on the way back. Row 4, for example, gives object detail 4,
        // texture detail 5 and resolution 4.
        s.dynamicLighting = themeIndex % 2 == 0;
        s.dynamicShadows = themeIndex % 3 == 0;
        s.fullscreen = themeIndex % 2 == 1;
        s.objectDetail = themeIndex % 6;
        s.textureDetail = 1 + themeIndex % 5;
        s.screenResolution = themeIndex % 5;
        const ReadResult got =
            readFrom(writeToString(s, scores, kThemeColours[themeIndex]), Settings(), kRed);
        EXPECT_EQ(got.scores, scores);
        EXPECT_EQ(got.lighting, s.dynamicLighting);
        EXPECT_EQ(got.shadows, s.dynamicShadows);
        EXPECT_EQ(got.fullscreen, s.fullscreen);
        EXPECT_EQ(got.objectDetail, s.objectDetail);
        EXPECT_EQ(got.textureDetail, s.textureDetail);
        EXPECT_EQ(got.resolution, s.screenResolution);
        EXPECT_EQ(got.theme, kThemeColours[themeIndex]);
    }
}

// Files on disk, each test in a directory of its own.
class SettingsFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zorvex-settings-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and dir
        // can be taken from pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "zorvex.dat";
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Tests compare the whole set of names, so a temporary file left by a write shows up as an
    // extra entry whatever it is called. Subdirectories are not searched.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto &e : fs::directory_iterator(dir))
            names.insert(e.path().filename().string());
        return names;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(SettingsFileOnDisk, NoFileGivesTenZerosAndDefaultsAndWritesTheDefaultsFile) {
    Settings s;
    std::vector<int> scores{5};
    Vector3 theme = kCyan;
    // A missing file gives the same return value, 0, as a successful read, so a first start is not
    // treated as a failure.
    EXPECT_EQ(readSettingsFile(file.string(), s, scores, theme), 0);
    EXPECT_EQ(scores, std::vector<int>(10, 0));
    EXPECT_EQ(theme, kCyan);
    EXPECT_EQ(computeRenderPath(s), 7);
    EXPECT_EQ(s.screenResolution, 2);

    ASSERT_TRUE(writeSettingsFile(file.string(), s, scores, theme));
    EXPECT_EQ(slurp(file), kDefaultsFile);
    EXPECT_EQ(entries(), std::set<std::string>{"zorvex.dat"});
}

TEST_F(SettingsFileOnDisk, ReadsWhatWasWritten) {
    Settings s;
    s.fullscreen = true;
    s.objectDetail = 5;
    const std::vector<int> scores{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(writeSettingsFile(file.string(), s, scores, kThemeColours[4]));

    Settings back;
    std::vector<int> backScores;
    Vector3 theme = kCyan;
    EXPECT_EQ(readSettingsFile(file.string(), back, backScores, theme), 0);
    EXPECT_EQ(backScores, scores);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_EQ(back.objectDetail, 5);
    EXPECT_EQ(theme, kThemeColours[4]);
}

// Every write takes a temporary name of its own, so what an older build or a
// second copy left under the old fixed name neither stops it nor is touched.
TEST_F(SettingsFileOnDisk, ReplacesTheOldFileWhateverLiesUnderTheOldTempName) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "a file");
        spit(file,
             "old contents that are much longer than the new file will be, to catch a missing truncate\n");
        if (directory) {
            fs::create_directory(dir / "zorvex.dat.tmp");
        } else {
            spit(dir / "zorvex.dat.tmp", "left over from a crash");
        }
        ASSERT_TRUE(writeSettingsFile(file.string(), Settings(), std::vector<int>(10, 0), kCyan));
        EXPECT_EQ(slurp(file), kDefaultsFile);
        EXPECT_EQ(entries(), (std::set<std::string>{"zorvex.dat", "zorvex.dat.tmp"}));
        // The name must be free again before the second round creates a directory under it.
        fs::remove_all(dir / "zorvex.dat.tmp");
    }
}

// Each of these makes writing fail at a different point; the old scores must
// survive and no temporary file may stay behind. None relies on permissions,
// which do not stop root.
struct FailingWrite {
    const char *name;
    std::function<void(const fs::path &dir)> arrange;
    std::set<std::string> leftOver;  // besides zorvex.dat
};

TEST_F(SettingsFileOnDisk, FailedWriteKeepsTheOldFile) {
    const std::string oldText = "100\n200\n300\n400\n500\n600\n700\n800\n900\n1000\n1\n1\n0\n1\n2\n2\n3\n";
    const FailingWrite cases[] = {
        {"file size limit reached mid-write",
         [](const fs::path &) {
             rlimit limit{};
             // Fetching the current limits first leaves the hard limit unchanged. Only the soft
             // limit is lowered, and a process may raise that again without privileges.
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = 8;  // less than the 37 bytes of the file
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         {}},
    };
    for (const FailingWrite &c : cases) {
        SCOPED_TRACE(c.name);
        // The old file has to be in place before arrange runs, since it is longer than the 8 bytes
        // allowed afterwards.
        spit(file, oldText);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write fails with an error that the code under test can report.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        c.arrange(dir);

        const bool written = writeSettingsFile(file.string(), Settings(), std::vector<int>(10, 0), kCyan);

        // Restored before any check, because the limit also covers the test's own output when that
        // goes to a file, and a failure message could be cut off.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_EQ(slurp(file), oldText);
        std::set<std::string> expected = c.leftOver;
        expected.insert("zorvex.dat");
        EXPECT_EQ(entries(), expected);
        for (const std::string &name : c.leftOver)
            fs::remove_all(dir / name);
    }
}

TEST_F(SettingsFileOnDisk, MissingDirectoryIsNotAnError) {
    const fs::path nowhere = dir / "missing" / "zorvex.dat";
    EXPECT_FALSE(writeSettingsFile(nowhere.string(), Settings(), std::vector<int>(10, 0), kCyan));
    // The write does not create the missing parent directory either.
    EXPECT_TRUE(entries().empty());
}

TEST_F(SettingsFileOnDisk, TargetThatCannotBeReplacedLeavesNoTempFile) {
    // A plain file cannot be renamed over a directory. The file inside makes the directory
    // non-empty, and its contents show afterwards that the target was not touched.
    fs::create_directory(file);
    spit(file / "keep", "x");
    EXPECT_FALSE(writeSettingsFile(file.string(), Settings(), std::vector<int>(10, 0), kCyan));
    EXPECT_EQ(entries(), std::set<std::string>{"zorvex.dat"});
    EXPECT_EQ(slurp(file / "keep"), "x");
}

// The shutdown write: a file that did not read as a whole is kept beside as
// zorvex.dat.bad; another copy's new scores written meanwhile are kept.
TEST_F(SettingsFileOnDisk, SaveKeepsAnUnreadableFileAndTheOtherCopysScores) {
    const std::vector<int> zeros(10, 0);
    std::vector<int> mine = zeros;
    // Scores are ascending, so the best one goes last. Only this 250 differs from zeros: saved
    // over a file with a 400, it lands just below it and one zero drops out to keep ten.
    mine.back() = 250;
    struct Case {
        const char *name;
        std::string onDisk;  // empty: no file
        std::string written;
        std::string bad;  // the backup, empty when none
        std::string notice;
    } const cases[] = {
        {"no file", "", "0\n0\n0\n0\n0\n0\n0\n0\n0\n250\n1\n1\n0\n1\n2\n2\n1\n", "", ""},
        {"the other copy added 400", "0\n0\n0\n0\n0\n0\n0\n0\n0\n400\n1\n1\n0\n1\n2\n2\n1\n",
         "0\n0\n0\n0\n0\n0\n0\n0\n250\n400\n1\n1\n0\n1\n2\n2\n1\n", "", ""},
        {"a letter on line 3", "5\n6\nx\n", "0\n0\n0\n0\n0\n0\n0\n5\n6\n250\n1\n1\n0\n1\n2\n2\n1\n",
         "5\n6\nx\n", "did not read as a whole; the old file is kept as "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        // A backup from an earlier case would otherwise make the checks for its presence or
        // absence meaningless. Removing a file that does not exist is no error here.
        fs::remove(dir / "zorvex.dat.bad");
        if (!c.onDisk.empty()) {
            spit(file, c.onDisk);
        }
        std::string notice;
        // Saving succeeds even when the old file did not read as a whole; the notice is what tells
        // the two outcomes apart.
        EXPECT_TRUE(saveSettingsFile(file.string(), Settings(), zeros, mine, kCyan, notice));
        EXPECT_EQ(slurp(file), c.written);
        if (c.bad.empty()) {
            EXPECT_FALSE(fs::exists(dir / "zorvex.dat.bad"));
            EXPECT_EQ(notice, "");
        } else {
            EXPECT_EQ(slurp(dir / "zorvex.dat.bad"), c.bad);
            EXPECT_EQ(notice, file.string() + " " + c.notice + file.string() + ".bad");
        }
    }
    // The last case left a regular file at this path, which has to go before a directory can take
    // its name.
    fs::remove(file);
    fs::create_directory(file);
    std::string notice;
    EXPECT_FALSE(saveSettingsFile(file.string(), Settings(), zeros, mine, kCyan, notice));
    EXPECT_EQ(notice, file.string() + ": not a regular file; scores and settings not saved");
}

TEST_F(SettingsFileOnDisk, ReadTellsWhetherAllSeventeenValuesWereRead) {
    for (const auto &[text, whole] : std::vector<std::pair<std::string, bool>>{
             {kDefaultsFile, true}, {"1\n2\nx\n", false}, {"", false}}) {
        spit(file, text);
        Settings s;
        std::vector<int> scores;
        Vector3 theme;
        // Starts as the opposite of the expected answer, so the check passes only if the read
        // really sets the flag.
        bool complete = !whole;
        readSettingsFile(file.string(), s, scores, theme, &complete);
        EXPECT_EQ(complete, whole) << text;
    }
}

}  // namespace
