#pragma once

#include <string>

#include "app/GameApp.h"

// The real game, started once for the whole GL test run in a fresh working
// directory holding copies of the shipped levels and textures. The SDK allows
// one window per process, so every GL test shares it.
GameApp &testApp();

// Directory the GL tests write their screenshots to (for people to look at).
std::string screenshotDir();

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// One pixel of the back buffer, in window coordinates (origin top left).
Rgb readPixel(int x, int y);

// The back buffer as a PNG, for looking at what a test drew.
void saveBackBuffer(const std::string &fileName);

// Runs the game's frame steps once without presenting, so the back buffer
// holds exactly one frame: update, mesh rebuild if asked, the scene; the
// messages only while the app's menus are hidden.
void drawOneFrame(GameApp &app, bool update = true);

// Pumps the window's events until the SDK reads the pointer at (x, y), as it
// does once the window system has moved it; false if it never comes.
bool pumpUntilPointerAt(int x, int y);

// New meshes for settings.objectDetail now, rather than at the next frame.
void buildMeshes(GameApp &app);
