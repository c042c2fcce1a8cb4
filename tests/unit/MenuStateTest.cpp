/*
 * Drives a MenuState by hand and checks what is left in it: whether the menus are visible, which
 * page is up, and what a press reports back. One table feeds it the phase before and after a game
 * update, another feeds it runs of show/hide presses. The last test first puts a question with
 * ask() and then presses twice, since the same press means something else while the question is
 * up.
 */
#include <gtest/gtest.h>

#include "menu/MenuState.h"

// The menus follow what the rules' update did: the frame's phase before the
// update and after it.
TEST(MenuState, FollowsTheGameAfterEachUpdate) {
    // The pair of phases decides, not the current one alone. The first and fourth rows both end in
    // attract, but the menu rises only where the frame also began there; the second and third both
    // end in game over, but only the step out of play changes the page.
    const struct {
        const char *what;
        int before, now;
        MenuState given, expected;
    } cases[] = {
        {"the attract phase raises the menu",
         PhaseAttract,
         PhaseAttract,
         {false, MainPage},
         {true, MainPage}},
        {"a game lost in play opens the high scores, menu still hidden",
         PhasePlay,
         PhaseGameOver,
         {false, GamePage},
         {false, HighScoresPage}},
        {"a game ended from the menu keeps the main page",
         PhaseGameOver,
         PhaseGameOver,
         {true, MainPage},
         {true, MainPage}},
        {"back in attract, the menu rises with attract's own first update",
         PhaseGameOver,
         PhaseAttract,
         {false, HighScoresPage},
         {false, HighScoresPage}},
        {"play goes on behind a hidden menu", PhasePlay, PhasePlay, {false, GamePage}, {false, GamePage}},
        {"play goes on behind a shown menu", PhasePlay, PhasePlay, {true, OptionsPage}, {true, OptionsPage}},
    };
    for (const auto &c : cases) {
        // followGame() changes the state in place, so each row works on a copy and the table stays
        // as given.
        MenuState menu = c.given;
        menu.followGame(c.before, c.now);
        EXPECT_EQ(menu.visible, c.expected.visible) << c.what;
        EXPECT_EQ(menu.page, c.expected.page) << c.what;
    }
}

// Escape and the right button, press by press: on the confirmation page they
// answer No; elsewhere they show and hide the menus, which open on the game
// page during a game whatever page they were hidden on.
TEST(MenuState, EachShowHidePressActs) {
    // Hiding leaves the page as it was, as the Graphics row shows; the move to the game page comes
    // with the next showing, and only while a game is in progress.
    const struct {
        const char *what;
        MenuState given;
        bool gameInProgress;
        int presses;
        bool visible;
        int page;
        bool hidLast;
    } cases[] = {
        {"in play the menus open on the game page, not on Options where they were hidden",
         {false, OptionsPage},
         true,
         1,
         true,
         GamePage,
         false},
        {"shown in play, a press hides them and resumes",
         {true, GraphicsPage},
         true,
         1,
         false,
         GraphicsPage,
         true},
        {"without a game they open where they were",
         {false, HighScoresPage},
         false,
         1,
         true,
         HighScoresPage,
         false},
        {"three taps in one frame: shown, hidden, shown", {false, HelpPage}, true, 3, true, GamePage, false},
        {"two taps in one frame: shown and hidden again", {false, HelpPage}, true, 2, false, GamePage, true},
    };
    for (const auto &c : cases) {
        MenuState menu = c.given;
        // Overwritten by each press, so only the last answer is compared. Three taps from hidden
        // give false, true, false, and the row therefore expects false.
        bool hid = false;
        for (int i = 0; i < c.presses; ++i) {
            hid = menu.togglePressed(c.gameInProgress);
        }
        EXPECT_EQ(menu.visible, c.visible) << c.what;
        EXPECT_EQ(menu.page, c.page) << c.what;
        EXPECT_EQ(hid, c.hidLast) << c.what;
    }
}

TEST(MenuState, ShowHideOnTheQuestionAnswersNoAndKeepsTheMenusUp) {
    for (const MenuQuestion question : {MenuQuestion::EndGame, MenuQuestion::Quit}) {
        MenuState menu{true, GamePage};
        menu.ask(question);
        EXPECT_EQ(menu.page, ConfirmPage);
        EXPECT_EQ(menu.question, question);
        EXPECT_FALSE(menu.togglePressed(true)) << "the question is cancelled, the game stays paused";
        EXPECT_TRUE(menu.visible);
        EXPECT_EQ(menu.page, GamePage) << "back where it was asked";
        // With the question gone the menus are still up on the game page, so this press is an
        // ordinary one and reports that it hid them.
        EXPECT_TRUE(menu.togglePressed(true)) << "the next press hides the menus";
        EXPECT_FALSE(menu.visible);
    }
}
