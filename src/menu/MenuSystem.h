#pragma once

#include <iosfwd>

#include "game/GameSession.h"
#include "game/Settings.h"
#include "render/TextureSet.h"

class CL_DisplayWindow;

// What a menu click can ask of the application beyond the session and the
// settings: a new screen mode and a reload of the pictures.
class MenuActions {
public:
    virtual ~MenuActions() = default;
    // Applies settings.screenResolution and settings.fullscreen; ends by
    // setting the menus up again for the new window size.
    virtual int setScreenMode() = 0;
    // Unloads every picture and loads the set of settings.textureDetail.
    virtual void reloadTextures() = 0;
};

// The menu pages: their items, the mouse input that works them and the
// paddle while they are hidden, and their drawing over the frame.
class MenuSystem {
public:
    MenuSystem(GameSession &session, Settings &settings, const Settings &capabilities, int &renderPath,
               TextureSet &textures, std::ostream &log, MenuActions &actions);

    // Builds the item pool and the pages; logs its two lines.
    int setUpMenus();
    // Gives the item geometry its window (read anew at every call).
    void attachWindow(CL_DisplayWindow *window);

    void handleMenuInput();
    void drawMenus();

private:
    GameSession &session;
    Settings &settings;
    const Settings &capabilities;
    int &renderPath;
    TextureSet &textures;
    std::ostream &log;
    MenuActions &actions;
    CL_DisplayWindow *window = nullptr;
};
