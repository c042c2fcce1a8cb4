// Level sets on disk: the list the menu shows, the choice remembered in the
// new settings file, a high-score table per set, and a refused set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/LevelSets.h"
#include "store/PreferencesFile.h"

namespace {

namespace fs = std::filesystem;

// The smallest level text here that loads as a set: a count of one, then that one brick. Sets
// written from it differ only in file name, so these tests tell them apart by name and by score
// table.
const char *const kOneLevel = "numbricks 1\n green 2 0 0 16 7\n";

// Every test gets a folder tree of its own, with a shipped folder, a player's folder and a
// settings path. LevelSets works on the fixture's session and log, so a test can destroy one
// LevelSets and build another on the same session to play the part of the next run.
class LevelSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs that go on at the same time out of each
        // other's files.
        root = fs::temp_directory_path() / ("zorvex-sets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id left if it ended before TearDown.
        fs::remove_all(root);
        fs::create_directories(root / "levels");
        fs::create_directories(root / "mine");
        folders.shipped = (root / "levels").string();
        folders.own = (root / "mine").string();
        // Only the path is set. No settings file exists until a test or LevelSets writes one, and
        // a test below relies on that to show that nothing was saved.
        folders.config = (root / "zorvex.cfg").string();
        write("levels/default.b3d", kOneLevel);
        // Stands for the shipped set's table as loaded from zorvex.dat, lowest score first. Ten
        // different values make a lost, swapped or reordered table show up in a comparison.
        session.highScores = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. An existing file is replaced, but a missing folder is not created and
    // the write then fails silently.
    void write(const std::string &name, const std::string &text) { std::ofstream(root / name) << text; }
    // Gives the settings file byte for byte, or an empty string when there is none.
    std::string config() {
        std::ifstream in(root / "zorvex.cfg");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    LevelSets::Folders folders;
    GameSession session;
    std::ostringstream log;
};

TEST_F(LevelSetsTest, ListsBothFoldersByNameInByteOrderAndTheShippedNameWins) {
    write("levels/gentle.b3d", kOneLevel);
    write("mine/Zebra.b3d", kOneLevel);
    write("mine/apple.b3d", kOneLevel);
    write("mine/default.b3d", kOneLevel);  // hidden behind the shipped set
    write("mine/notes.txt", "not a set");
    // The name has to end in .b3d; having it in the middle is not enough.
    write("mine/apple.b3d.recovery", kOneLevel);
    write("mine/a=b.b3d", kOneLevel);  // no key can hold it
    // A folder with the right ending must not be listed as a set.
    fs::create_directories(root / "mine" / "folder.b3d");
    std::vector<std::string> names;
    std::vector<bool> shipped;
    for (const LevelSetEntry &set : listLevelSets(folders.shipped, folders.own)) {
        names.push_back(set.name);
        shipped.push_back(set.shipped);
    }
    // Byte order puts capitals first: 'Z' is 0x5A and 'a' is 0x61, so Zebra comes before apple.
    EXPECT_EQ(names, (std::vector<std::string>{"Zebra", "apple", "default", "gentle"}));
    // The third flag shows which default.b3d was kept: true means the shipped one, although the
    // player's folder has one too.
    EXPECT_EQ(shipped, (std::vector<bool>{false, false, true, true}));
}

TEST_F(LevelSetsTest, AChosenSetIsRememberedWithItsOwnScoresAndTheShippedTableStaysForZorvexDat) {
    write("mine/tower.b3d", "numbricks 1\n red 2 0 0 16 7\nnumbricks 0\n");
    {
        // The inner block ends this LevelSets before the file is read, as the end of a run would.
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        EXPECT_EQ(sets.nameInForce(), "default");
        EXPECT_TRUE(sets.shippedInForce());
        std::string refusal;
        ASSERT_TRUE(sets.choose(*findLevelSet(sets.entries(), "tower"), refusal));
        EXPECT_EQ(session.levels.count(), 3);
        EXPECT_EQ(session.highScores, std::vector<int>(10, 0));  // a new set starts with zeros
        session.insertHighScore(450);
        // The session now holds tower's table with 450 in it. LevelSets must have put the shipped
        // table aside when the set changed, or 450 would end up in zorvex.dat.
        EXPECT_EQ(sets.settingsFileScores(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        sets.saveScores();
    }
    EXPECT_NE(config().find("levels.set=tower\n"), std::string::npos) << config();
    // A new score pushes out the lowest: ten zeros and 450 become nine zeros and 450, with the
    // best at the end.
    EXPECT_NE(config().find("levels.scores.tower=0 0 0 0 0 0 0 0 0 450\n"), std::string::npos) << config();

    // The next run opens on it, with its table; going back gives the shipped table again.
    const std::string before = log.str();
    // Puts the session back as a new process would have it, with the shipped table loaded before
    // LevelSets starts. Without this, tower's scores would be taken for the shipped ones.
    session.highScores = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    LevelSets again(session, log, folders);
    ASSERT_EQ(again.loadAtStartUp(""), 0);
    // Both runs write to one log, so the first run's text is cut off. What is left names tower.b3d
    // alone: the remembered set is opened directly, not after the default one.
    EXPECT_EQ(log.str().substr(before.size()),
              "     Constructing levels.\n  :: Opening tower.b3d\n  :: Level construction complete.\n\n");
    EXPECT_EQ(session.highScores.back(), 450);
    std::string refusal;
    ASSERT_TRUE(again.choose(*findLevelSet(again.entries(), "default"), refusal));
    EXPECT_EQ(session.highScores, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LevelSetsTest, ASetWithNoCompleteLevelIsRefusedAndTheSetInForceStays) {
    write("mine/broken.b3d", "numbricks 2\n red 2 0 0 16 7\n\n blue 2 x 0 16 7\n");
    write("keep.cfg", "sound.volume=3\n");
    fs::copy_file(root / "keep.cfg", root / "zorvex.cfg");
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    const LevelSet before = session.levels;
    std::string refusal;
    EXPECT_FALSE(sets.choose(*findLevelSet(sets.entries(), "broken"), refusal));
    EXPECT_EQ(refusal, "broken.b3d: no complete level (line 4)");
    EXPECT_EQ(sets.nameInForce(), "default");
    EXPECT_EQ(session.levels.count(), before.count());
    // The whole file is compared, so even an added levels.set line would fail here.
    EXPECT_EQ(config(), "sound.volume=3\n");  // nothing remembered, other keys untouched
}

TEST_F(LevelSetsTest, TheCommandLineFileIsPlayedButNotRemembered) {
    write("elsewhere.b3d", "numbricks 1\n cyan 1 0 0 20 7\n");
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp((root / "elsewhere.b3d").string()), 0);
    EXPECT_EQ(sets.nameInForce(), "elsewhere");
    EXPECT_NE(log.str().find("  :: Opening elsewhere.b3d\n"), std::string::npos);
    // Starting up and playing a file writes nothing by itself.
    EXPECT_FALSE(fs::exists(root / "zorvex.cfg"));
    // An empty string means the file can be played; otherwise the result is the full message, with
    // the program's name and the path.
    EXPECT_EQ(checkLevelFile((root / "elsewhere.b3d").string()), "");
    EXPECT_EQ(checkLevelFile((root / "missing.b3d").string()),
              "zorvex: " + (root / "missing.b3d").string() + ": cannot be read");
    write("bad.b3d", "\n\nnumbricks 1 green 2 0 0");
    EXPECT_EQ(checkLevelFile((root / "bad.b3d").string()),
              "zorvex: " + (root / "bad.b3d").string() + ": no complete level (reading stopped at line 3)");
}

// Names with blanks at their ends are keyed exactly: "foo " is not "foo".
TEST_F(LevelSetsTest, NamesWithBlanksAtTheEndsKeepTablesOfTheirOwn) {
    write("mine/foo.b3d", kOneLevel);
    write("mine/foo .b3d", kOneLevel);
    write("mine/ bar.b3d", kOneLevel);
    // The bait: if blanks were trimmed from the key, "foo " would open with this table and its
    // 500.
    write("zorvex.cfg", "levels.scores.foo=1 1 1 1 1 1 1 1 1 500\n");
    // Both names go through the same settings file, so the second pass starts with "foo "
    // remembered and has to replace it.
    for (const char *name : {"foo ", " bar"}) {
        SCOPED_TRACE(name);
        {
            LevelSets sets(session, log, folders);
            ASSERT_EQ(sets.loadAtStartUp(""), 0);
            std::string refusal;
            ASSERT_TRUE(sets.choose(*findLevelSet(sets.entries(), name), refusal));
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(session.highScores, std::vector<int>(10, 0));
            session.insertHighScore(77);
            ASSERT_TRUE(sets.saveScores());
        }
        // With the session zeroed, the 77 checked below can only have come from the file.
        session.highScores = std::vector<int>(10, 0);
        LevelSets again(session, log, folders);
        ASSERT_EQ(again.loadAtStartUp(""), 0);
        EXPECT_EQ(again.nameInForce(), name);  // remembered
        EXPECT_EQ(session.highScores.back(), 77);
    }
    EXPECT_NE(config().find("levels.scores.foo=1 1 1 1 1 1 1 1 1 500\n"), std::string::npos) << config();
}

TEST_F(LevelSetsTest, ATableThatDoesNotReadIsLeftAsItIsUnlessAGameChangedIt) {
    write("mine/depths.b3d", kOneLevel);
    // The last number does not fit a 32-bit int, so the line does not read as a table.
    const std::string stored = "levels.set=depths\nlevels.scores.depths=1 2 3 4 5 6 7 8 9 99999999999\n";
    write("zorvex.cfg", stored);
    {
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        // With no game played there is nothing to store, and that counts as success. Writing the
        // zeros in memory would destroy the stored line.
        EXPECT_TRUE(sets.saveScores());  // the exit of a run with no game
    }
    EXPECT_EQ(config(), stored);
}

// Two copies of the game in one folder, each with a game of its own.
TEST_F(LevelSetsTest, TwoCopiesQuittingInTurnKeepBothScores) {
    write("mine/tower.b3d", kOneLevel);
    write("zorvex.cfg", "levels.set=tower\n");
    GameSession other;
    LevelSets first(session, log, folders);
    LevelSets second(other, log, folders);
    // Both copies load before either saves, so each starts from an empty table and knows nothing
    // of the other's score.
    ASSERT_EQ(first.loadAtStartUp(""), 0);
    ASSERT_EQ(second.loadAtStartUp(""), 0);
    session.insertHighScore(300);
    other.insertHighScore(120);
    ASSERT_TRUE(first.saveScores());
    // The second save finds 300 in the file but has only 120 in memory. It must merge the two,
    // giving 120 300, since writing its own table would lose the 300.
    ASSERT_TRUE(second.saveScores());
    EXPECT_NE(config().find("levels.scores.tower=0 0 0 0 0 0 0 0 120 300\n"), std::string::npos) << config();
}

TEST_F(LevelSetsTest, AFileOfTheCommandLineKeepsItsTableUnderItsFullPath) {
    fs::create_directories(root / "other");
    write("levels/gentle.b3d", kOneLevel);
    write("other/gentle.b3d", kOneLevel);
    write("a=b.b3d", kOneLevel);
    // The shipped gentle has scores under its plain name. A file elsewhere with the same name must
    // start from zeros and leave this line alone.
    write("zorvex.cfg", "levels.scores.gentle=5 5 5 5 5 5 5 5 5 5\n");
    for (const std::string file : {"other/gentle.b3d", "a=b.b3d"}) {
        SCOPED_TRACE(file);
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp((root / file).string()), 0);
        EXPECT_EQ(session.highScores, std::vector<int>(10, 0));
        session.insertHighScore(42);
        ASSERT_TRUE(sets.saveScores());
        // The key is the normalised path passed through preferenceText, which is how a path with
        // an equals sign, barred from the listed sets, can still have a table.
        EXPECT_NE(config().find("levels.scores." + preferenceText((root / file).lexically_normal().string()) +
                                "=0 0 0 0 0 0 0 0 0 42\n"),
                  std::string::npos)
            << config();
    }
    EXPECT_NE(config().find("levels.scores.gentle=5 5 5 5 5 5 5 5 5 5\n"), std::string::npos);
}

TEST_F(LevelSetsTest, AChoiceThatCannotBeKeptIsPlayedAndSaysSo) {
    write("mine/tower.b3d", kOneLevel);
    // A folder in the settings file's place makes saving fail for every user, root included, which
    // file permissions would not.
    fs::create_directories(root / "zorvex.cfg");
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    std::string refusal;
    // The choice succeeds and the text still gets filled in. A caller that looks at it only after
    // false would miss the warning.
    EXPECT_TRUE(sets.choose(*findLevelSet(sets.entries(), "tower"), refusal));
    EXPECT_EQ(sets.nameInForce(), "tower");
    EXPECT_EQ(refusal, "Not kept: " + folders.config + ": not a regular file");
}

TEST_F(LevelSetsTest, SpecialFilesAndCapsAreRefusedByName) {
    write("neg.b3d", "numbricks -5\n");
    const std::string neg = (root / "neg.b3d").string();
    // Reading /dev/zero would never end, so the kind of file has to be checked before its
    // contents.
    EXPECT_EQ(checkLevelFile("/dev/zero"), "zorvex: /dev/zero: not a regular file");
    EXPECT_EQ(checkLevelFile(neg),
              "zorvex: " + neg + ": no complete level (reading stopped at line 1: negative brick count)");
    // The escape byte is printed as the four characters \x1b, so a file name cannot change the
    // terminal's colours.
    EXPECT_EQ(checkLevelFile(std::string("/tmp/\x1b[31mred")), "zorvex: /tmp/\\x1b[31mred: cannot be read");
    // Neither the folder nor the file exists yet; the check creates both, as the last test of this
    // group shows.
    EXPECT_EQ(checkEditFile((root / "new" / "set.b3d").string()), "");
    EXPECT_EQ(levelSetNameOf((root / "new" / "set.b3d").string()), "set");
    EXPECT_TRUE(fs::is_regular_file(root / "new" / "set.b3d"));
    // An ordinary file where a folder is needed makes creating the folder fail.
    write("blocker", "");
    EXPECT_EQ(checkEditFile((root / "blocker" / "set.b3d").string()),
              "zorvex: " + (root / "blocker" / "set.b3d").string() +
                  ": cannot be created (cannot create its folder)");
}

}  // namespace

// Each difficulty keeps tables of its own beside Normal's, which keep their keys
// and, for the shipped set in Classic, zorvex.dat.
TEST_F(LevelSetsTest, EachDifficultyKeepsItsOwnTablesAndNormalsStayWhereTheyWere) {
    write("zorvex.cfg", "hard.levels.scores.default=0 0 0 0 0 0 0 0 0 70\n");
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    const std::vector<int> shipped{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // True means that the table in force is the one zorvex.dat holds, not a line in zorvex.cfg:
    // the shipped set, Normal and Classic together.
    EXPECT_TRUE(sets.tableInSettingsFile());

    session.difficulty = Difficulty::Hard;
    // The session's difficulty is set first, then this call swaps the tables. It must come before
    // the next score, or that score would go into the old difficulty's table.
    sets.difficultyChanged();
    EXPECT_FALSE(sets.tableInSettingsFile());
    EXPECT_EQ(sets.tableKey(), "hard.levels.scores.default");
    EXPECT_EQ(session.highScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 70}));
    session.insertHighScore(90);
    EXPECT_EQ(sets.settingsFileScores(), shipped) << "zorvex.dat keeps Normal's table";
    // Changing the rules needs no such call: the session holds a Classic and an Arcade table side
    // by side, and the key follows the rules at once.
    session.rules = Rules::Arcade;
    EXPECT_EQ(sets.tableKey(), "hard.arcade.scores.default");
    session.insertHighScore(300);  // into Hard's Arcade table

    session.difficulty = Difficulty::Easy;
    sets.difficultyChanged();  // stores Hard's two tables
    EXPECT_EQ(sets.tableKey(), "easy.arcade.scores.default");
    EXPECT_EQ(session.arcadeHighScores, std::vector<int>(10, 0));
    session.difficulty = Difficulty::Normal;
    sets.difficultyChanged();
    EXPECT_EQ(session.highScores, shipped);
    EXPECT_EQ(sets.tableKey(), "arcade.scores.default");
    session.rules = Rules::Classic;
    EXPECT_TRUE(sets.tableInSettingsFile());

    const std::string text = config();
    // The stored 70 and the new 90 are both there, each having pushed out a zero.
    EXPECT_NE(text.find("hard.levels.scores.default=0 0 0 0 0 0 0 0 70 90"), std::string::npos) << text;
    EXPECT_NE(text.find("hard.arcade.scores.default=0 0 0 0 0 0 0 0 0 300"), std::string::npos) << text;
    EXPECT_EQ(text.find("easy."), std::string::npos) << "a table no game changed is not written";
    // Going line by line matters, because the hard. key contains levels.scores.default as well;
    // only a line that starts with it would be wrong.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_NE(line.rfind("levels.scores.default", 0), 0u)
            << "the shipped Normal table stays in zorvex.dat";
    }
}

// Endless is a choice beside the sets, kept as levels.endless=1, with tables of
// its own under every difficulty; choosing a set ends it, and a set given on
// the command line is played as given.
TEST_F(LevelSetsTest, EndlessIsKeptWithItsOwnTablesUntilASetIsChosen) {
    {
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        std::string refusal;
        sets.chooseEndless(refusal);
        EXPECT_TRUE(refusal.empty()) << refusal;
        EXPECT_TRUE(sets.endlessInForce());
        EXPECT_TRUE(session.endless);
        EXPECT_EQ(sets.tableKey(), "endless.scores");
        EXPECT_FALSE(sets.tableInSettingsFile());
        EXPECT_EQ(session.highScores, std::vector<int>(10, 0));
        session.insertHighScore(120);
        // As with a chosen set, the shipped table is put aside while endless is played, and the
        // 120 does not reach it.
        EXPECT_EQ(sets.settingsFileScores(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        session.difficulty = Difficulty::Hard;
        sets.difficultyChanged();
        EXPECT_EQ(sets.tableKey(), "hard.endless.scores");
        session.rules = Rules::Arcade;
        EXPECT_EQ(sets.tableKey(), "hard.endless.arcade.scores");
        session.rules = Rules::Classic;
        session.difficulty = Difficulty::Normal;
        sets.difficultyChanged();
        // Hard was visited without a score. Coming back must bring Normal's endless table with its
        // 120, not Hard's zeros.
        EXPECT_EQ(session.highScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 120}));
        EXPECT_TRUE(sets.saveScores());
    }
    EXPECT_NE(config().find("levels.endless=1"), std::string::npos) << config();
    EXPECT_NE(config().find("endless.scores=0 0 0 0 0 0 0 0 0 120"), std::string::npos) << config();
    {
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        EXPECT_TRUE(sets.endlessInForce()) << "kept across a restart";
        EXPECT_EQ(session.highScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 120}));
        std::string refusal;
        ASSERT_TRUE(sets.choose(*findLevelSet(sets.entries(), "default"), refusal));
        EXPECT_FALSE(sets.endlessInForce());
        EXPECT_FALSE(session.endless);
        EXPECT_TRUE(sets.tableInSettingsFile());
    }
    // Choosing a set turns the key to 0 instead of leaving the old 1, which would bring endless
    // back at the next start.
    EXPECT_NE(config().find("levels.endless=0"), std::string::npos) << config();
    write("zorvex.cfg", "levels.endless=1\n");
    write("mine/tower.b3d", kOneLevel);
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp((root / "mine" / "tower.b3d").string()), 0);
    EXPECT_FALSE(sets.endlessInForce()) << "the command line's set is played";
    EXPECT_FALSE(session.endless);
}
