#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/LevelSetCatalog.h"
#include "game/Settings.h"
#include "menu/MenuItem.h"
#include "menu/PageTurnGuard.h"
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
    // Whether a window of the mode, with its frame, has room on the screen.
    virtual bool screenModeFits(int screenResolution) = 0;
    // Unloads every picture and loads the set of settings.textureDetail.
    virtual void reloadTextures() = 0;

    // Reads the level set folders again.
    virtual void refreshLevelSets() {}
    // The level sets as last read.
    virtual const std::vector<LevelSetEntry> &levelSetEntries() {
        static const std::vector<LevelSetEntry> none;
        return none;
    }
    // Puts the set in force, or leaves everything and says why not.
    virtual bool chooseLevelSet(const LevelSetEntry &set, std::string &refusal) {
        (void)set;
        refusal.clear();
        return false;
    }
    virtual const std::string &levelSetInForce() const {
        static const std::string none;
        return none;
    }
    // Leaves the menus for the level editor on the set in force.
    virtual void openLevelEditor() {}
};

// The item pool, by position. A click handler recognises its items by these.
enum MenuItemId {
    Item400x300,
    Item640x480,
    Item800x600,
    Item1024x768,
    Item1600x1200,
    ItemVeryLow,
    ItemLow,
    ItemMedium,
    ItemHigh,
    ItemVeryHigh,
    ItemUltraHigh,
    ItemBlue,
    ItemCyan,
    ItemGreen,
    ItemRed,
    ItemViolet,
    ItemWhite,
    ItemYellow,
    ItemBack,
    ItemEndGame,
    ItemFpsCounter,
    ItemFullscreen,
    ItemProgramableShaders,
    ItemGraphics,
    ItemHelp,
    ItemHighScores,
    ItemDynamicLighting,
    ItemMusic,
    ItemNewGame,
    ItemObjectDetailLevel,
    ItemOptions,
    ItemQuit,
    ItemScreenResolution,
    ItemResumeGame,
    ItemDynamicShadows,
    ItemSounds,
    ItemTextureDetail,
    ItemThemeColor,
    // Beyond the original pool: the level sets and the editor.
    ItemLevelSets,
    ItemLevelEditor,
    ItemLevelSet1,
    ItemLevelSet2,
    ItemLevelSet3,
    ItemLevelSet4,
    ItemLevelSet5,
    ItemNextPage,
    // The sound pages: a switch at the top, five volumes shared by both.
    ItemSoundEffects,
    ItemMusicSwitch,
    ItemVolume20,
    ItemVolume40,
    ItemVolume60,
    ItemVolume80,
    ItemVolume100,
    MenuItemCount
};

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

// The help page's text, drawn word-wrapped into the middle of the window.
extern const char kHelpText[];
// Shown on the resolution page after a mode too large for the screen was refused.
extern const char kModeRefusedText[];

// The menu pages: their items, the mouse input that works them and the
// paddle while they are hidden, and their drawing over the frame.
class MenuSystem {
public:
    MenuSystem(GameSession &session, Settings &settings, const Settings &capabilities, int &renderPath,
               TextureSet &textures, std::ostream &log, MenuActions &actions);
    MenuSystem(const MenuSystem &) = delete;
    MenuSystem &operator=(const MenuSystem &) = delete;

    // Builds the item pool and the pages from empty (every glow back to 0);
    // logs its two lines. Leaves the page shown and the visibility alone.
    int setUpMenus();
    // Gives the item geometry and the input its window (read anew at every call).
    void attachWindow(CL_DisplayWindow *window);

    MenuItem &item(MenuItemId id) { return menuItems[id]; }
    const MenuItem &item(MenuItemId id) const { return menuItems[id]; }

    // Input, once per frame (MenuInput.cpp).
    void handleMenuInput();
    bool menuTogglePressed();
    void updateGlow(int mouseX, int mouseY);
    void clickPage(int page, int x, int y);
    void clickMainPage(int x, int y);
    void clickGamePage(int x, int y);
    void clickInfoPage(int x, int y);
    void clickOptionsPage(int x, int y);
    void clickGraphicsPage(int x, int y);
    void clickAudioPage(int x, int y);
    void clickResolutionPage(int x, int y);
    void clickObjectDetailPage(int x, int y);
    void clickTextureDetailPage(int x, int y);
    void clickThemeColorPage(int x, int y);
    void clickLevelSetsPage(int x, int y);  // MenuLevelSets.cpp
    // The menu's own sounds, recorded in the session's events: a hover when
    // the pointer comes onto an item, a click on one (MenuSound.cpp).
    void noteHover(int mouseX, int mouseY);
    void noteClick(int mouseX, int mouseY);

    // Drawing over the finished frame (MenuDrawing.cpp).
    void drawMenus();
    void drawHighScores();
    void drawHelp();
    void drawLightingLamp();
    void drawObjectDetailMarker();
    void drawTextureDetailMarker();
    void drawResolutionNotice();
    void drawLevelSetsPage();  // MenuLevelSets.cpp

    // Opens the level sets page at its first five sets.
    void openLevelSetsPage();
    static constexpr int kLevelSetsPerPage = 5;
    // The volume marker, and "No sound device" when none opened.
    void drawSoundPage();

    std::vector<MenuItem> menuItems;  // the pool, MenuItemCount items in MenuItemId order
    std::array<Menu, MenuPageCount> menuPages;
    // The last mode chosen on the resolution page was refused; cleared by the
    // page's next accepted choice and on the way back.
    bool resolutionRefused = false;

private:
    void backToGameOrMainPage();
    void drawDetailMarker(const MenuItem *marked);
    void drawToggleLamp(const MenuItem &toggle, bool on);
    void drawBelowButton(const MenuItem &above, const std::string &text);
    void drawNumber(int x, int y, int value);

    GameSession &session;
    Settings &settings;
    const Settings &capabilities;
    int &renderPath;
    TextureSet &textures;
    std::ostream &log;
    MenuActions &actions;
    MenuScreen screen;
    std::string numberText;  // reused for every number drawn, so the menus allocate nothing per frame
    PageTurnGuard pageTurnGuard;
    bool pointerSeen = false;  // the pointer has moved over the window at least once

    // The level sets page: the first set shown, and why the last choice was refused.
    void layOutLevelSetsPage();
    int firstLevelSetShown = 0;
    std::string levelSetRefusal;
    const MenuItem *hoveredItem = nullptr;
};
