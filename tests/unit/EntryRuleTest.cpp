// The one rule over every file the game keeps and every key family in them:
// an entry that does not read is kept exactly as it stood, and never costs an
// entry that does. Each row stores a file with one bad entry beside good ones,
// reads it through the store, saves a change as the game would, and checks
// both what was read and what the file holds afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "app/LevelSets.h"
#include "editor/model/LevelWriter.h"
#include "game/GameSession.h"
#include "store/ArcadeScores.h"
#include "store/EditedFile.h"
#include "store/EntryRule.h"
#include "store/PreferencesFile.h"
#include "store/RulesChoice.h"
#include "store/ScoreNamesLine.h"
#include "store/ScoreTable.h"
#include "store/SettingsFile.h"

namespace {

using Scores = std::vector<int>;

class EntryRule : public ScratchDir {
public:
    // For the rows, which read and save through the folder.
    using ScratchDir::at;
    using ScratchDir::slurp;

protected:
    EntryRule() : ScratchDir("zorvex-entry-rule-") {}
    // ScratchDir::SetUp comes first because the lines after it write under dir. The two level
    // files are made once for the test, not once for each row.
    void SetUp() override {
        ScratchDir::SetUp();
        std::filesystem::create_directories(dir / "levels");
        std::filesystem::create_directories(dir / "mylevels");
        spit(at("levels/default.b3d"), "numbricks 1\n green 2 0 0 16 7\n");
        spit(at("mylevels/tower.b3d"), "numbricks 1\n red 2 0 0 16 7\n");
    }

public:
    // Each call reads the file again, so a row sees what is stored at that moment.
    Preferences config() const {
        Preferences read;
        readPreferencesFile(at("zorvex.cfg"), read);
        return read;
    }
};

struct Row {
    const char *family;
    const char *file;    // the file, as it lies in the folder
    std::string stored;  // its text, one bad entry among good ones
    // Reads the file through the store, checks what read, saves a change.
    std::function<void(EntryRule &, const std::string &folder)> readAndSave;
    std::vector<std::string> keptAfter;  // lines the file holds after the save
};

TEST_F(EntryRule, ABadEntryIsKeptAndCostsNoGoodOne) {
    const std::vector<Row> rows = {
        {"settings: sound",
         "zorvex.cfg",
         "sound.effectsVolume=loud\nsound.musicVolume=40\n",
         [](EntryRule &, const std::string &folder) {
             Preferences read;
             readPreferencesFile(folder + "/zorvex.cfg", read);
             Settings before;
             readStoredChoices(read, before);
             // The good volume after the bad line is still read, while "loud" leaves the effects
             // volume at its default.
             EXPECT_EQ(before.sound.musicVolume, 40);
             EXPECT_EQ(before.sound.effectsVolume, SoundSettings().effectsVolume);
             Settings now = before;
             // Only the music volume differs between before and now, and both go to storeChoices.
             // The effects volume is the same default in the two, so its line must stay "loud" and
             // not be replaced by that default.
             now.sound.musicVolume = 55;
             std::string problem;
             ASSERT_TRUE(updatePreferencesFile(
                 folder + "/zorvex.cfg", [&](Preferences &p) { storeChoices(now, p, &before); }, problem));
         },
         {"sound.effectsVolume=loud", "sound.musicVolume=55"}},
        {"settings: display and input",
         "zorvex.cfg",
         "display.fpsCounter=yes\ninput.mouseSpeed=4\n",
         [](EntryRule &, const std::string &folder) {
             Preferences read;
             readPreferencesFile(folder + "/zorvex.cfg", read);
             Settings before;
             readStoredChoices(read, before);
             EXPECT_EQ(before.mouseSpeed, 4);
             Settings now = before;
             // The shake is flipped, not set, so the expected display.cameraShake=0 holds only
             // while its default is on.
             now.cameraShake = !now.cameraShake;
             std::string problem;
             ASSERT_TRUE(updatePreferencesFile(
                 folder + "/zorvex.cfg", [&](Preferences &p) { storeChoices(now, p, &before); }, problem));
         },
         {"display.fpsCounter=yes", "input.mouseSpeed=4", "display.cameraShake=0"}},
        {"settings: rules",
         "zorvex.cfg",
         "game.rules=chess\n",
         [](EntryRule &, const std::string &folder) {
             Preferences read;
             readPreferencesFile(folder + "/zorvex.cfg", read);
             // An unknown rules word plays as Classic, but the save below sets a different key, so
             // "chess" must still be in the file and not be replaced by the fallback.
             EXPECT_EQ(readRulesChoice(read), Rules::Classic);
             std::string problem;
             ASSERT_TRUE(updatePreferencesFile(
                 folder + "/zorvex.cfg", [](Preferences &p) { p.setString("levels.set", "tower"); },
                 problem));
         },
         {"game.rules=chess", "levels.set=tower"}},
        {"a set's table",
         "zorvex.cfg",
         "levels.set=tower\nlevels.scores.tower=5 4 3 2 1 99999999999 7 8 9 10\n",
         [](EntryRule &test, const std::string &) {
             GameSession session;
             std::ostringstream log;
             LevelSets::Folders folders{test.at("levels"), test.at("mylevels"), test.at("zorvex.cfg")};
             LevelSets sets(session, log, folders);
             ASSERT_EQ(sets.loadAtStartUp(""), 0);
             // 99999999999 does not fit in a 32-bit int and is not read. The nine good scores are
             // sorted upwards and a 0 fills the tenth place. Inserting 140 then pushes out that 0,
             // and the unread number is written after the ten scores.
             EXPECT_EQ(session.highScores, (Scores{0, 1, 2, 3, 4, 5, 7, 8, 9, 10}));
             session.insertHighScore(140);
             EXPECT_TRUE(sets.saveScores()) << sets.problem();
         },
         {"levels.scores.tower=1 2 3 4 5 7 8 9 10 140 99999999999"}},
        {"an Arcade table",
         "zorvex.cfg",
         "arcade.scores.tower=1 2 3 4 5 6 7 8 9 10 11 -3\n",
         [](EntryRule &test, const std::string &) {
             Scores table;
             const std::string configPath = test.at("zorvex.cfg");  // held by reference
             ArcadeScores arcade(table, configPath);
             arcade.take(ArcadeScores::keyOf("tower"));
             // Twelve entries are stored: -3 is not read, and of the eleven good ones the lowest,
             // 1, falls out of a table of ten.
             EXPECT_EQ(table, (Scores{2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "the best ten";
             // The table is shared with arcade: take fills it and save writes what it holds by
             // then. This assignment plays the part of a game that scores 140 and pushes out the
             // 2.
             table = {3, 4, 5, 6, 7, 8, 9, 10, 11, 140};
             std::string problem;
             EXPECT_TRUE(arcade.save(problem)) << problem;
         },
         {"arcade.scores.tower=3 4 5 6 7 8 9 10 11 140 -3"}},
        {"names",
         "zorvex.cfg",
         "names.levels.scores.tower=0: 0: 0: 0: 0: 0: 10:Ann 20:abcdefghijklmn 30:Cy 40:Di x:y\n",
         [](EntryRule &test, const std::string &) {
             // Names are matched to scores, so this table has to hold the scores in the stored
             // line. The entries for 20 and x:y do not read, which leaves the place of 20 without
             // a name.
             const Scores table{0, 0, 0, 0, 0, 0, 10, 20, 30, 40};
             const Preferences read = test.config();
             NamedScores names = namesBeside(read.getString("names.levels.scores.tower", ""), table);
             EXPECT_EQ(names.names,
                       (std::vector<std::string>{"", "", "", "", "", "", "Ann", "", "Cy", "Di"}));
             // Names move with their scores to the new table: Ann goes from index 6 to 5 and Cy
             // from 8 to 7. Index 8 is the new score 35, still unnamed, and becomes Eve. When
             // written, the unread entry for 20 keeps its place beside that score, while x:y,
             // which belongs to no score, goes last.
             names = carryNames(names, {0, 0, 0, 0, 0, 10, 20, 30, 35, 40});
             names.names[8] = "Eve";
             std::string problem;
             ASSERT_TRUE(updatePreferencesFile(
                 test.at("zorvex.cfg"),
                 [&](Preferences &p) { p.setString("names.levels.scores.tower", formatScoreNames(names)); },
                 problem));
         },
         {"names.levels.scores.tower=0: 0: 0: 0: 0: 10:Ann 20:abcdefghijklmn 30:Cy 35:Eve 40:Di x:y"}},
        {"the last name",
         "zorvex.cfg",
         "names.last=%ZZ\n",
         [](EntryRule &test, const std::string &) {
             std::string name = "unchanged";
             // The stored name is refused, and the save that follows touches only levels.set, so
             // the line must come through unchanged.
             EXPECT_FALSE(readStoredName(test.config().getString("names.last", ""), name));
             std::string problem;
             ASSERT_TRUE(updatePreferencesFile(
                 test.at("zorvex.cfg"), [](Preferences &p) { p.setString("levels.set", "default"); },
                 problem));
         },
         {"names.last=%ZZ"}},
        {"scores and settings",
         "zorvex.dat",
         "1\n2\nthree\n4\n5\n6\n7\n8\n9\n10\n0\n9\n1\n3\n3\n0\n6\n",
         [](EntryRule &test, const std::string &) {
             Settings settings;
             Scores scores;
             Vector3 theme;
             bool whole = true;
             // Entries in this file are known only by their line: ten scores, then seven settings.
             // A bad one must still use up its line, or every value after it would shift by one.
             // Without "three" there are nine scores, and a 0 fills the table.
             readSettingsFile(test.at("zorvex.dat"), settings, scores, theme, &whole);
             EXPECT_FALSE(whole);
             EXPECT_EQ(scores, (Scores{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
             EXPECT_TRUE(settings.dynamicShadows) << "the 9 keeps its default";
             EXPECT_TRUE(settings.fullscreen) << "and costs none after it";
             EXPECT_EQ(settings.screenResolution, 0);
             std::string notice;
             Scores now = scores;
             now = {1, 2, 4, 5, 6, 7, 8, 9, 10, 50};
             // The save gets the scores as read and as they are now; the new 50 has replaced the
             // filler 0.
             EXPECT_TRUE(saveSettingsFile(test.at("zorvex.dat"), settings, scores, now, theme, notice));
             // The 17-line format has no room for "three": the old file is kept whole beside it.
             EXPECT_EQ(test.slurp(test.at("zorvex.dat.bad")),
                       "1\n2\nthree\n4\n5\n6\n7\n8\n9\n10\n0\n9\n1\n3\n3\n0\n6\n");
         },
         {"1", "50", "0", "3", "6"}},
        {"a level file the editor saves",
         "mylevels/tower.b3d",
         "numbricks 1\n red 2 0 0 16 7\nnumbricks 1\n blue 2 0 0 oops 7\n",
         [](EntryRule &test, const std::string &) {
             EditedFile file;
             file.open(test.at("mylevels/tower.b3d"), test.at("mylevels/tower.b3d"));
             // The second level has "oops" where its z should be, so only the first is offered for
             // editing. Saving with an empty level added must still write the bad brick's line
             // back, leading space included.
             EXPECT_EQ(file.levels().size(), 1u);
             std::vector<Level> levels = file.levels();
             levels.push_back(Level());
             std::string status;
             EXPECT_EQ(file.save(levels, status), EditedFile::Save::Saved) << status;
         },
         {" blue 2 0 0 oops 7"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.family);
        spit(at(row.file), row.stored);
        // A .bad copy left by an earlier row must not be taken for one made by this row.
        std::remove(at("zorvex.dat.bad").c_str());
        // A failed ASSERT inside a row leaves only its function, so the file is still checked
        // below and the later rows still run.
        row.readAndSave(*this, dir.string());
        const std::string after = slurp(at(row.file));
        std::istringstream lines(after);
        std::vector<std::string> held;
        for (std::string line; std::getline(lines, line);) {
            held.push_back(line);
        }
        for (const std::string &line : row.keptAfter) {
            // Whole lines are compared, wherever they stand, so the order in the file is not
            // checked.
            EXPECT_NE(std::find(held.begin(), held.end(), line), held.end()) << line << " in\n" << after;
        }
        // The editor's row removes tower.b3d here, and SetUp does not run again to restore it. A
        // row that loads the tower set has to come before that one.
        std::remove(at(row.file).c_str());
    }
}

// The rule itself: entries offered in order, the unread ones back as they stood.
TEST(EntryRuleLine, UnreadEntriesComeBackAsTheyStood) {
    std::vector<std::string> taken;
    // Spaces, tabs and the carriage return all separate entries. The function is offered 1, x, 2,
    // -0 and 3 in turn; each one it returns false for is kept, joined by single spaces. Here -0 is
    // refused for its minus sign.
    const std::string kept = takeEntries("  1 x\t2  -0 3\r", [&taken](std::string_view entry) {
        if (entry.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        taken.emplace_back(entry);
        return true;
    });
    EXPECT_EQ(taken, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(kept, "x -0");
    EXPECT_EQ(formatScoreLine({1, 2}, kept), "1 2 x -0");
    // The score reader must refuse -0 as well. Read as a number it would become 0, and the entry
    // would be lost at the next save.
    EXPECT_EQ(readScoreLine(formatScoreLine({1, 2}, kept)).kept, kept) << "kept again, unchanged";
}

}  // namespace
