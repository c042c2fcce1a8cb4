#include <gtest/gtest.h>

#include "menu/MenuState.h"

// The menus follow what the rules' update did: the frame's phase before the
// update and after it.
TEST(MenuState, FollowsTheGameAfterEachUpdate) {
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
        MenuState menu = c.given;
        menu.followGame(c.before, c.now);
        EXPECT_EQ(menu.visible, c.expected.visible) << c.what;
        EXPECT_EQ(menu.page, c.expected.page) << c.what;
    }
}
