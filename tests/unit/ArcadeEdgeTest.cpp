// The Arcade rules at the edge: the rules chosen and kept, the Arcade tables
// kept apart from the classic ones, and how each capsule kind looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "app/LevelSets.h"
#include "audio/synth/EffectSynth.h"
#include "audio/synth/Tone.h"
#include "render/CapsuleLook.h"
#include "store/PreferencesFile.h"
#include "store/RulesChoice.h"

namespace {

namespace fs = std::filesystem;

// One brick is enough: the tests using it look at score tables, so both level sets can share the
// same text.
const char *const kOneLevel = "numbricks 1\n green 2 0 0 16 7\n";
// Lowest first, as the tables are kept. The ten values differ, so a test can tell which entry a
// new score pushed out.
const std::vector<int> kClassic = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Gives each test a folder tree of its own with a shipped set, "default", and a player's set,
// "tower". Tests build LevelSets over the session, end games through gameOver, and compare the
// session's tables and the text of zorvex.cfg with what they expect.
class ArcadeTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run side by side out of each
        // other's files.
        root = fs::temp_directory_path() / ("zorvex-arcade-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name behind; a stale
        // zorvex.cfg in it would change the scores loaded.
        fs::remove_all(root);
        fs::create_directories(root / "levels");
        fs::create_directories(root / "mine");
        folders.shipped = (root / "levels").string();
        folders.own = (root / "mine").string();
        folders.config = (root / "zorvex.cfg").string();
        write("levels/default.b3d", kOneLevel);
        write("mine/tower.b3d", kOneLevel);
        session.highScores = kClassic;  // as zorvex.dat gave them
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream is closed at the end of the statement, so the text is on disk when
    // write returns. Earlier content is replaced, not added to.
    void write(const std::string &name, const std::string &text) { std::ofstream(root / name) << text; }
    // A file that is missing reads as an empty string, the same as an empty file.
    std::string config() {
        std::ifstream in(root / "zorvex.cfg");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A game over by the rules given, with this score.
    void gameOver(Rules rules, int score) {
        // Rules and score have to be in place first: entering the phase is what puts the score
        // into the table of those rules.
        session.rules = rules;
        session.scoreBoard.score = score;
        session.enterPhase(PhaseGameOver);
    }

    fs::path root;
    LevelSets::Folders folders;
    GameSession session;
    std::ostringstream log;
};

}  // namespace

TEST(RulesChoice, ReadsArcadeOnlyWhenWrittenSoAndWritesBothWords) {
    // The word has to match exactly apart from blanks around it: a capital letter or a number
    // falls back to Classic, as does no line at all. Of two lines for the same key the later one
    // counts.
    const struct {
        const char *text;
        Rules expected;
    } cases[] = {
        {"", Rules::Classic},
        {"game.rules=arcade\n", Rules::Arcade},
        {"game.rules = arcade \n", Rules::Arcade},
        {"game.rules=classic\n", Rules::Classic},
        {"game.rules=Arcade\n", Rules::Classic},
        {"game.rules=1\n", Rules::Classic},
        {"game.rules=arcade\ngame.rules=classic\n", Rules::Classic},
    };
    for (const auto &c : cases) {
        Preferences preferences;
        preferences.parse(c.text);
        EXPECT_EQ(readRulesChoice(preferences), c.expected) << c.text;
    }
    // Goes out through text and back through a second parse, so what is checked is what a file
    // would hold and not just what the first object remembers.
    for (Rules rules : {Rules::Arcade, Rules::Classic}) {
        Preferences preferences;
        preferences.parse("sound.music=1\n");
        storeRulesChoice(rules, preferences);
        Preferences again;
        again.parse(preferences.text());
        EXPECT_EQ(readRulesChoice(again), rules);
        EXPECT_EQ(again.getString("sound.music", ""), "1") << "other lines stay";
    }
}

TEST_F(ArcadeTablesTest, AnArcadeScoreGoesToItsOwnTableAndAClassicOneToTheClassicTable) {
    {
        // The inner block ends this LevelSets before the next run is set up, so that the second
        // one can know the score only from the file.
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        EXPECT_EQ(session.arcadeHighScores, std::vector<int>(10, 0));
        gameOver(Rules::Arcade, 770);
        EXPECT_EQ(session.highScores, kClassic) << "no Arcade score enters the classic table";
        gameOver(Rules::Classic, 8);
        EXPECT_EQ(session.arcadeHighScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 770}))
            << "nor a classic one the Arcade table";
        // The 8 pushes out the lowest entry, 1, and takes its place beside the 8 already there: 2
        // 3 4 5 6 7 8 8 9 10.
        EXPECT_EQ(sets.settingsFileScores(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 8, 9, 10}))
            << "zorvex.dat keeps the classic table with the classic score";
        ASSERT_TRUE(sets.saveScores());
    }
    // The whole file is compared, which also shows that the shipped set's classic table is not
    // written here.
    EXPECT_EQ(config(), "arcade.scores.default=0 0 0 0 0 0 0 0 0 770\n");

    // The next run reads it back for the shipped set.
    GameSession next;
    LevelSets sets(next, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    EXPECT_EQ(next.arcadeHighScores, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 770}));
}

TEST_F(ArcadeTablesTest, EverySetKeepsItsOwnArcadeTableAcrossAChoice) {
    // Has to be on disk before the sets are loaded, for tower's table comes from this line.
    write("zorvex.cfg", "arcade.scores.tower=5 5 5 5 5 5 5 5 5 5\n");
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    // Earned under the default set and not yet saved when tower is chosen, so the choice must keep
    // it until saveScores.
    gameOver(Rules::Arcade, 300);
    std::string refusal;
    // The lookup result is dereferenced unchecked; SetUp put tower.b3d in the player's folder, so
    // the entry exists.
    ASSERT_TRUE(sets.choose(*findLevelSet(sets.entries(), "tower"), refusal));
    EXPECT_EQ(session.arcadeHighScores, std::vector<int>(10, 5));
    // 40 beats every 5 in tower's table: one 5 drops out and 40 becomes the top entry, giving nine
    // fives and a 40.
    gameOver(Rules::Arcade, 40);
    ASSERT_TRUE(sets.saveScores());
    const std::string text = config();
    EXPECT_NE(text.find("arcade.scores.default=0 0 0 0 0 0 0 0 0 300\n"), std::string::npos) << text;
    EXPECT_NE(text.find("arcade.scores.tower=5 5 5 5 5 5 5 5 5 40\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("levels.scores.tower"), std::string::npos) << "no classic game was played there";
}

TEST_F(ArcadeTablesTest, ATableNoGameChangedIsNotWrittenAndTwoCopiesKeepBothScores) {
    const std::string stored = "arcade.scores.default=1 2 3 4 5 6 7 8 9 notanumber\n";
    write("zorvex.cfg", stored);
    {
        LevelSets sets(session, log, folders);
        ASSERT_EQ(sets.loadAtStartUp(""), 0);
        // Saving with nothing to save counts as success, and the line with the unreadable tenth
        // entry must come through unchanged.
        EXPECT_TRUE(sets.saveScores());
    }
    EXPECT_EQ(config(), stored) << "a table that does not read stays as it was";

    write("zorvex.cfg", "");
    GameSession other;
    // Two LevelSets with a session each stand for two running copies of the game. Both load the
    // empty file before either saves, so neither has the other's score in memory.
    LevelSets first(session, log, folders);
    LevelSets second(other, log, folders);
    ASSERT_EQ(first.loadAtStartUp(""), 0);
    ASSERT_EQ(second.loadAtStartUp(""), 0);
    gameOver(Rules::Arcade, 300);
    other.rules = Rules::Arcade;
    other.scoreBoard.score = 120;
    other.enterPhase(PhaseGameOver);
    ASSERT_TRUE(first.saveScores());
    // The second copy holds only its 120, so it must merge with the 300 already in the file;
    // writing its own table alone would lose the first copy's score.
    ASSERT_TRUE(second.saveScores());
    EXPECT_EQ(config(), "arcade.scores.default=0 0 0 0 0 0 0 0 120 300\n");
}

// What stops a write, whoever runs the tests: a folder where the file should be.
TEST_F(ArcadeTablesTest, AFailedSaveSaysWhyAndKeepsTheScoresForTheNextTry) {
    LevelSets sets(session, log, folders);
    ASSERT_EQ(sets.loadAtStartUp(""), 0);
    gameOver(Rules::Arcade, 990);
    fs::create_directories(root / "zorvex.cfg");
    EXPECT_FALSE(sets.saveScores());
    EXPECT_EQ(sets.problem(), folders.config + ": not a regular file");
    // The folder is empty, so a plain remove clears the way. No game is played in between: the 990
    // written next is the one the failed save had kept.
    fs::remove(root / "zorvex.cfg");
    EXPECT_TRUE(sets.saveScores());
    EXPECT_EQ(config(), "arcade.scores.default=0 0 0 0 0 0 0 0 0 990\n");
}

TEST(CapsuleLook, GoodKindsAreCoolBadOnesWarmWithAMarkAndNoTwoAlike) {
    // Looks are gathered in sets, where equal ones collapse into one. If two kinds shared an
    // outline or a colour, the set would end up smaller than the number of kinds.
    std::set<std::string> outlines;
    std::set<std::tuple<float, float, float>> colours;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const CapsuleKind kind = static_cast<CapsuleKind>(k);
        const CapsuleLook &look = capsuleLook(kind);
        SCOPED_TRACE(capsuleTraits(kind).name);
        const bool good = capsuleTraits(kind).good;
        // Both questions are asked because a hue can be neither cool nor warm, as 300 degrees is;
        // not being cool would not prove a bad capsule warm.
        EXPECT_EQ(coolColour(look.colour), good);
        EXPECT_EQ(warmColour(look.colour), !good);
        EXPECT_EQ(coolColour(look.glow), good) << "the glow tells it too";
        EXPECT_EQ(look.warningMark, !good);
        EXPECT_GT(look.pieceCount, 0);
        outlines.insert(look.outline);
        colours.insert({look.colour.x, look.colour.y, look.colour.z});
        // Every piece a convex, counter-clockwise outline (drawn as one polygon).
        for (int p = 0; p < look.pieceCount; ++p) {
            const OutlinePiece &piece = look.pieces[p];
            ASSERT_GE(piece.count, 3);
            for (int i = 0; i < piece.count; ++i) {
                // Takes three corners in a row, wrapping at the end, and the cross product of the
                // two edges between them. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1, a left
                // turn. Above zero at each corner means counter-clockwise and convex; three
                // corners in a line give zero and fail.
                const float ax = piece.xy[2 * i], ay = piece.xy[2 * i + 1];
                const int j = (i + 1) % piece.count, l = (i + 2) % piece.count;
                const float bx = piece.xy[2 * j], by = piece.xy[2 * j + 1];
                const float cx = piece.xy[2 * l], cy = piece.xy[2 * l + 1];
                EXPECT_GT((bx - ax) * (cy - by) - (by - ay) * (cx - bx), 0.0f)
                    << "piece " << p << " corner " << j;
            }
        }
    }
    EXPECT_EQ(outlines.size(), static_cast<size_t>(kCapsuleKindCount));
    EXPECT_EQ(colours.size(), static_cast<size_t>(kCapsuleKindCount));
}

TEST(CapsuleLook, HuesOfTheColourWheel) {
    // The cases put 120 to 240 degrees on the cool side, 0 to 60 and 330 on the warm side, and 300
    // on neither. Grey has no hue of its own; it is given 0 and so counts as warm.
    const struct {
        Vector3 colour;
        float hue;
        bool cool, warm;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f, false, true},   {{1.0f, 1.0f, 0.0f}, 60.0f, false, true},
        {{0.0f, 1.0f, 0.0f}, 120.0f, true, false}, {{0.0f, 1.0f, 1.0f}, 180.0f, true, false},
        {{0.0f, 0.0f, 1.0f}, 240.0f, true, false}, {{1.0f, 0.0f, 1.0f}, 300.0f, false, false},
        {{1.0f, 0.0f, 0.5f}, 330.0f, false, true}, {{0.5f, 0.5f, 0.5f}, 0.0f, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(hueDegrees(c.colour), c.hue);
        EXPECT_EQ(coolColour(c.colour), c.cool) << c.hue;
        EXPECT_EQ(warmColour(c.colour), c.warm) << c.hue;
    }
}

TEST(EffectTimers, ListTheRunningTimedEffectsInKindOrderWithTheirTimeLeft) {
    GameSession session;
    session.rules = Rules::Arcade;
    // Has room for every kind at once. The return value says how many entries at the front are
    // filled, and only those are read.
    std::array<EffectTimer, kCapsuleKindCount> timers;
    EXPECT_EQ(runningEffects(session.arcade, timers), 0);

    // Lights Out is caught before Wide Paddle but must be listed after it: the order is that of
    // the kinds, not of the catches.
    session.catchCapsule(CapsuleKind::LightsOut);
    session.catchCapsule(CapsuleKind::Split);      // at once: no timer
    session.catchCapsule(CapsuleKind::ExtraLife);  // at once: no timer
    session.catchCapsule(CapsuleKind::WidePaddle);
    // Four seconds off the wide paddle's 15 leave 11; Lights Out runs for 10, so 6 of 10 remain,
    // the 0.6 below.
    session.advanceArcade(4.0f);
    ASSERT_EQ(runningEffects(session.arcade, timers), 2);
    EXPECT_EQ(timers[0].kind, CapsuleKind::WidePaddle);
    EXPECT_FLOAT_EQ(timers[0].secondsLeft, 11.0f);
    EXPECT_FLOAT_EQ(timers[0].fractionLeft, 11.0f / 15.0f);
    EXPECT_EQ(timers[1].kind, CapsuleKind::LightsOut);
    EXPECT_FLOAT_EQ(timers[1].fractionLeft, 0.6f);

    session.catchCapsule(CapsuleKind::NarrowPaddle);  // cancels the wide paddle: neither runs
    ASSERT_EQ(runningEffects(session.arcade, timers), 1);
    EXPECT_EQ(timers[0].kind, CapsuleKind::LightsOut);
}

TEST(EffectTimers, SecondsShownRoundUpSoThatOneShowsUntilTheEnd) {
    // Rounded up, so 1.01 shows 2 and 0.01 still shows 1. Time at or below zero shows 0 and not a
    // negative number.
    const struct {
        float left;
        int shown;
    } cases[] = {{0.0f, 0}, {-1.0f, 0}, {0.01f, 1}, {1.0f, 1}, {1.01f, 2}, {14.5f, 15}, {15.0f, 15}};
    for (const auto &c : cases) {
        EXPECT_EQ(shownSeconds(c.left), c.shown) << c.left;
    }
}

// Each kind caught is heard as its own: a short sound at the effects' peak,
// ending on silence, different from every other kind's and the same every run.
TEST(CapsuleSounds, EveryKindHasASoundOfItsOwn) {
    // Holds the sounds of the kinds already done, so each new one is compared with all before it
    // and every pair is covered once.
    std::vector<std::vector<float>> sounds;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const CapsuleKind kind = static_cast<CapsuleKind>(k);
        SCOPED_TRACE(capsuleTraits(kind).name);
        const std::vector<float> samples = renderCapsuleCaught(kind);
        const float seconds = static_cast<float>(samples.size()) / tone::kSampleRate;
        EXPECT_GE(seconds, 0.15f);
        EXPECT_LE(seconds, 1.5f);
        float peak = 0.0f;
        double sum = 0.0;
        for (float s : samples) {
            peak = std::max(peak, std::fabs(s));
            sum += static_cast<double>(s) * s;
        }
        EXPECT_NEAR(peak, kEffectPeak, 1e-4f);
        // The root mean square asks for some loudness over the whole length; a single click at
        // full peak would pass the peak check alone.
        EXPECT_GT(std::sqrt(sum / static_cast<double>(samples.size())), 0.02);
        // Exactly zero at the end, so playback does not stop on a step that would be heard as a
        // click.
        EXPECT_EQ(samples.back(), 0.0f);
        EXPECT_EQ(samples, renderCapsuleCaught(kind));
        for (const std::vector<float> &other : sounds) {
            EXPECT_NE(samples, other);
        }
        sounds.push_back(samples);
    }
}
