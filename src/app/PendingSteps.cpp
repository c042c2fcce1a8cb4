#include <GL/gl.h>

#include "app/GameApp.h"

// Frame steps whose real bodies belong to the renderer and the menus. Until
// those land they keep the frame loop's shape: an empty black frame, no input.

void GameApp::handleMenuInput() {}

void GameApp::drawFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GameApp::drawMenus() {}

int GameApp::setUpMenus() {
    logLine("     Setting up menus.");
    logLine("  :: Menus correctly set up.");
    logBlankLine();
    return 0;
}
