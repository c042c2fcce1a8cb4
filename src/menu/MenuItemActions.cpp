// What the items do, each told the page it was clicked on and its own
// argument from the item table.

#include "menu/MenuSystem.h"

void MenuSystem::showPage(int, int target) {
    state.page = target;
}

void MenuSystem::startNewGame(int, int) {
    state.page = GamePage;
    state.visible = false;
    seedNewGame();
    session.enterPhase(PhaseNewGame);
}

void MenuSystem::resumeGame(int, int) {
    state.visible = false;
    if (session.gameInProgress()) {
        bringPointerToPaddle();
    }
}

// A game in progress is not thrown away by one click: End Game and Quit ask
// first. With none, Quit quits at once.

void MenuSystem::endGame(int, int) {
    if (session.gameInProgress()) {
        state.ask(MenuQuestion::EndGame);
    } else {
        endGameNow();
    }
}

void MenuSystem::quit(int, int) {
    if (session.gameInProgress()) {
        state.ask(MenuQuestion::Quit);
    } else {
        quitNow();
    }
}

void MenuSystem::answerYes(int, int) {
    if (state.question == MenuQuestion::EndGame) {
        endGameNow();
    } else {
        quitNow();
    }
}

void MenuSystem::endGameNow() {
    // Game over records the score and, in play, opens the high scores; ending
    // by hand goes to the main page instead, menu still shown.
    session.enterPhase(PhaseGameOver);
    state.page = MainPage;
}

void MenuSystem::quitNow() {
    state.visible = false;
    session.enterPhase(PhaseQuit);
}

void MenuSystem::answerNo(int, int) {
    state.page = state.askedFrom;
}

void MenuSystem::openLevelSets(int, int) {
    openLevelSetsPage();
}

void MenuSystem::openLevelEditor(int, int) {
    actions.openLevelEditor();
}

void MenuSystem::toggleFpsCounter(int, int) {
    settings.fpsCounter = !settings.fpsCounter;
}

// The graphics toggles switch off always, on only where the driver allows.

void MenuSystem::toggleDynamicLighting(int, int) {
    settings.dynamicLighting = !settings.dynamicLighting && capabilities.dynamicLighting;
    renderPath = computeRenderPath(settings);
}

void MenuSystem::toggleDynamicShadows(int, int) {
    settings.dynamicShadows = !settings.dynamicShadows && capabilities.dynamicShadows;
    renderPath = computeRenderPath(settings);
}

void MenuSystem::toggleProgrammableShaders(int, int) {
    settings.programmableShaders = !settings.programmableShaders && capabilities.programmableShaders;
    renderPath = computeRenderPath(settings);
}

void MenuSystem::toggleCameraShake(int, int) {
    settings.cameraShake = !settings.cameraShake;
}

void MenuSystem::chooseScreenMode(int, int mode) {
    // A window larger than the screen would hide its own menus.
    resolutionRefused = !actions.screenModeFits(mode);
    if (!resolutionRefused) {
        settings.screenResolution = mode;
        actions.setScreenMode();
    }
}

void MenuSystem::toggleFullscreen(int, int) {
    resolutionRefused = false;
    settings.fullscreen = !settings.fullscreen;
    actions.setScreenMode();
}

void MenuSystem::chooseDetailLevel(int page, int level) {
    if (page == ObjectDetailPage) {
        settings.objectDetail = level;
        rebuildMeshes = true;
    } else if (page == TextureDetailPage) {
        // Reloads even when the level is the one in use.
        settings.textureDetail = level;
        actions.reloadTextures();
    }
}

void MenuSystem::chooseThemeColour(int, int colour) {
    themeColor = kThemeColours[colour];
}

void MenuSystem::chooseRenderScale(int, int choice) {
    settings.renderScale = choice;
}

void MenuSystem::drawRenderScaleMarker() {
    drawDetailMarker(itemOnPage(&MenuSystem::chooseRenderScale, settings.renderScale));
}
