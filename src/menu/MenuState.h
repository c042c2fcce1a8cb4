#pragma once

#include "game/GameSession.h"

enum MenuPage {
    MainPage,
    GamePage,
    HighScoresPage,
    OptionsPage,
    HelpPage,
    GraphicsPage,
    SoundsPage,
    MusicPage,
    ResolutionPage,
    ObjectDetailPage,
    TextureDetailPage,
    ThemeColorPage,
    LevelSetsPage,
    ConfirmPage,  // "End this game?" or "Quit Zorvex?", with Yes and No
    RulesPage,    // Classic or Arcade, for the games to come
    MouseSpeedPage,
    CapsulesPage,  // the help's page of the Arcade capsules
    RenderScalePage,
    LanguagePage,  // System and every language by its own name
    MenuPageCount
};

// What the confirmation page asks.
enum class MenuQuestion { EndGame, Quit };

// Whether the menus are up and which page they show. The menus own it; the
// rules learn of it only as the pause it puts on the game.
struct MenuState {
    bool visible = false;
    int page = MainPage;
    // On the confirmation page: its question, and the page No goes back to.
    MenuQuestion question = MenuQuestion::Quit;
    int askedFrom = MainPage;

    void ask(MenuQuestion asked) {
        question = asked;
        askedFrom = page;
        page = ConfirmPage;
    }

    // One press of Escape or the right button. On the confirmation page it
    // answers No and the menus stay up; elsewhere it shows or hides them.
    // Opened during a game they start on the game page, never on a sub-page
    // they were hidden on. Returns true when it hid them.
    bool togglePressed(bool gameInProgress) {
        if (visible && page == ConfirmPage) {
            page = askedFrom;
            return false;
        }
        visible = !visible;
        if (visible && gameInProgress) {
            page = GamePage;
        }
        return !visible;
    }

    // After the rules' update: the attract phase keeps the menus up, and a
    // game lost in play opens the high scores (ended from the menu, it does not).
    void followGame(int phaseBefore, int phaseNow) {
        if (phaseBefore == PhaseAttract) {
            visible = true;
        }
        if (phaseNow == PhaseGameOver && phaseBefore != PhaseGameOver) {
            page = HighScoresPage;
        }
    }
};

// The rules' step of a frame: the game stands still while the menus cover
// it, and the menus follow what the game did.
inline void updateUnderMenus(GameSession &session, MenuState &menu) {
    const int phaseBefore = session.phase;
    session.update(menu.visible);
    menu.followGame(phaseBefore, session.phase);
    // Messages age only while they can be seen, not behind the menu; last, so
    // that one posted this frame has aged once when it is first drawn.
    if (!menu.visible) {
        session.ageMessages(session.frameTimer->step);
    }
}
