// A name through the whole way on real files: the game over keeps the score at
// once, the question waits for the high scores page, the answer is stored
// beside its score, and the next run shows it and offers it again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "app/HighScoreNames.h"
#include "app/LevelSets.h"
#include "game/GameSession.h"
#include "menu/MenuState.h"
#include "menu/NamePrompt.h"
#include "store/PreferencesFile.h"

namespace {

// Past the name question's quiet first moment (opened at 0 in these tests).
constexpr unsigned kLater = NamePrompt::kQuietMilliseconds;

class HighScoreNamesTest : public ScratchDir {
protected:
    HighScoreNamesTest() : ScratchDir("zorvex-names-") {}

    void SetUp() override {
        ScratchDir::SetUp();
        std::filesystem::create_directories(dir / "levels");
        std::filesystem::create_directories(dir / "mine");
        spit(at("levels/default.b3d"), "numbricks 1\n green 2 0 0 16 7\n");
        spit(at("mine/tower.b3d"), "numbricks 1\n red 2 0 0 16 7\nnumbricks 0\n");
        folders.shipped = at("levels");
        folders.own = at("mine");
        folders.config = at("zorvex.cfg");
    }

    // One run of the game on the folder: its level sets, the menus' state and the names.
    struct Run {
        Run(HighScoreNamesTest &test)
            : sets(session, log, test.folders), names(session, sets, menu, prompt, [this] {
                  ++keeps;
                  sets.saveScores();
              }) {
            names.named = [this](const std::string &name) { given.push_back(name); };
            names.configPath = test.at("zorvex.cfg");
            names.settingsPath = test.at("zorvex.dat");
            sets.loadAtStartUp("");
        }
        GameSession session;
        std::ostringstream log;
        LevelSets sets;
        MenuState menu;
        NamePrompt prompt;
        int keeps = 0;
        std::vector<std::string> given;  // the names told on, for the kept score's replay
        HighScoreNames names;
    };

    std::string stored(const std::string &key) {
        Preferences config;
        readPreferencesFile(at("zorvex.cfg"), config);
        return config.getString(key, "(none)");
    }

    LevelSets::Folders folders;
};

TEST_F(HighScoreNamesTest, ANameIsAskedForAfterTheScoreIsKeptAndShownInTheNextRun) {
    spit(at("zorvex.cfg"),
         "levels.set=tower\n"
         "levels.scores.tower=0 0 0 0 0 0 0 0 10 20\n"
         "names.levels.scores.tower=0: 0: 0: 0: 0: 0: 0: 0: 10:Ann 20:Bob\n"
         "names.last=Bob\n");
    {
        Run run(*this);
        run.names.afterFrame();
        EXPECT_EQ(run.prompt.shown.names[8], "Ann");
        EXPECT_EQ(run.names.lastName(), "Bob");

        run.session.scoreBoard.score = 15;
        run.session.enterPhase(PhaseGameOver);
        run.names.afterFrame();
        EXPECT_EQ(run.keeps, 1);
        EXPECT_EQ(stored("levels.scores.tower"), "0 0 0 0 0 0 0 10 15 20") << "kept before the question";
        EXPECT_EQ(stored("names.levels.scores.tower"), "0: 0: 0: 0: 0: 0: 0: 10:Ann 15: 20:Bob")
            << "the names follow their scores";
        EXPECT_FALSE(run.prompt.isOpen()) << "not over \"Game Over!\"";

        run.session.enterPhase(PhaseAttract);
        run.names.afterFrame();
        ASSERT_TRUE(run.prompt.isOpen());
        EXPECT_TRUE(run.menu.visible);
        EXPECT_EQ(run.menu.page, HighScoresPage);
        EXPECT_EQ(run.prompt.place(), 8);
        EXPECT_EQ(run.prompt.name().name(), "Bob") << "the last name offered";
        EXPECT_TRUE(run.given.empty()) << "no name before the answer";

        run.prompt.take(PressedKey{0x63, false, "C"}, kLater);
        run.prompt.take(PressedKey{0x20, false, " "}, kLater);
        run.prompt.take(PressedKey{0x79, false, "y"}, kLater);
        run.prompt.take(PressedKey{0xff0d, false, "\r"}, kLater);
        run.names.afterFrame();
        EXPECT_FALSE(run.prompt.isOpen());
        EXPECT_EQ(run.keeps, 1);
        EXPECT_EQ(run.given, std::vector<std::string>{"C y"}) << "told once, after it was stored";
        run.names.afterFrame();
        EXPECT_EQ(run.given.size(), 1u);
    }
    EXPECT_EQ(stored("names.levels.scores.tower"), "0: 0: 0: 0: 0: 0: 0: 10:Ann 15:C%20y 20:Bob");
    EXPECT_EQ(stored("names.last"), "C%20y");

    Run next(*this);
    next.names.afterFrame();
    EXPECT_EQ(next.prompt.shown.names,
              (std::vector<std::string>{"", "", "", "", "", "", "", "Ann", "C y", "Bob"}));
    EXPECT_EQ(next.names.lastName(), "C y");
}

TEST_F(HighScoreNamesTest, NoQuestionWithoutANewEntryNorInATestPlay) {
    spit(at("zorvex.cfg"), "levels.set=tower\nlevels.scores.tower=5 5 5 5 5 5 5 5 5 5\n");
    Run run(*this);
    run.names.afterFrame();
    for (const bool testPlay : {false, true}) {
        run.session.scoresKept = !testPlay;
        run.session.scoreBoard.score = testPlay ? 50 : 5;  // a tie with the lowest changes nothing
        run.session.enterPhase(PhaseGameOver);
        run.names.afterFrame();
        run.session.enterPhase(PhaseAttract);
        run.names.afterFrame();
        EXPECT_FALSE(run.prompt.isOpen()) << testPlay;
        EXPECT_EQ(run.keeps, 0) << testPlay;
        EXPECT_TRUE(run.given.empty()) << testPlay;
    }
}

// Two copies in one folder: the other one keeps a new score (and its table
// and names lines) while this one runs. This one's page still shows every
// name beside its score, and its own next score keeps the other's name.
TEST_F(HighScoreNamesTest, NamesStayWithTheirScoresAfterAnotherCopyMergedItsScore) {
    spit(at("zorvex.cfg"),
         "levels.set=tower\n"
         "levels.scores.tower=0 0 0 0 0 0 0 0 10 20\n"
         "names.levels.scores.tower=0: 0: 0: 0: 0: 0: 0: 0: 10:Ann 20:Bob\n");
    Run run(*this);
    run.names.afterFrame();
    spit(at("zorvex.cfg"),
         "levels.set=tower\n"
         "levels.scores.tower=0 0 0 0 0 0 0 10 20 30\n"
         "names.levels.scores.tower=0: 0: 0: 0: 0: 0: 0: 10:Ann 20:Bob 30:Cat\n");
    run.session.scoreBoard.score = 15;
    run.session.enterPhase(PhaseGameOver);
    run.names.afterFrame();
    EXPECT_EQ(stored("levels.scores.tower"), "0 0 0 0 0 0 10 15 20 30");
    EXPECT_EQ(stored("names.levels.scores.tower"), "0: 0: 0: 0: 0: 0: 10:Ann 15: 20:Bob 30:Cat");
    run.session.enterPhase(PhaseAttract);
    run.names.afterFrame();
    ASSERT_TRUE(run.prompt.isOpen());
    EXPECT_EQ(run.prompt.shown.scores, run.session.highScores);
    EXPECT_EQ(run.prompt.shown.names,
              (std::vector<std::string>{"", "", "", "", "", "", "", "Ann", "", "Bob"}))
        << "this copy's table, each name beside its own score";
}

}  // namespace
