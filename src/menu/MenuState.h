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
    MenuPageCount
};

// Whether the menus are up and which page they show. The menus own it; the
// rules learn of it only as the pause it puts on the game.
struct MenuState {
    bool visible = false;
    int page = MainPage;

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
