#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "game/GameEvents.h"
#include "game/GameSession.h"
#include "game/KeySteering.h"
#include "game/LevelSetCatalog.h"
#include "game/Settings.h"
#include "menu/LevelSetChoices.h"
#include "menu/MenuItem.h"
#include "menu/MenuState.h"
#include "menu/NamePrompt.h"
#include "menu/PageTurnGuard.h"
#include "menu/PressedKeys.h"
#include "render/TextureSet.h"

class CL_DisplayWindow;
class PressListener;

// What a menu click can ask of the application beyond the session, the
// settings and the level sets: a new screen mode, a reload of the pictures
// and the level editor.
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
    // Leaves the menus for the level editor on the set in force.
    virtual void openLevelEditor() {}
    // Keeps the rules chosen for the next games in the player's settings.
    virtual void keepRules(Rules) {}
    // Keeps the difficulty chosen and puts the tables of the set in force under it in force.
    virtual void keepDifficulty(Difficulty) {}
    // The High Scores page: whether the entry at `row` of the table in force
    // (as session.keptScores() orders it) has a recorded game, and watching it.
    virtual bool entryHasReplay(int) { return false; }
    virtual void watchEntry(int) {}
    // Puts settings.language in force for every text, loading the font its letters need.
    virtual void applyLanguageSetting() {}
};

// The rules' and the difficulties' names, untranslated, as their buttons say them.
const char *rulesName(Rules rules);
const char *difficultyName(Difficulty difficulty);

// The item pool: every button of every page, each one object (an item on
// several pages keeps its glow from page to page).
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
    // The confirmation page's answers.
    ItemYes,
    ItemNo,
    // Graphics: the view's kick, for players who would rather keep it still.
    ItemCameraShake,
    // The rules page: which rules the next game is played by.
    ItemRules,
    ItemClassic,
    ItemArcade,
    // The mouse speed: its page on the options page, its five steps.
    ItemMouseSpeed,
    ItemMouseSlowest,
    ItemMouseSlow,
    ItemMouseNormal,
    ItemMouseFast,
    ItemMouseFastest,
    // The help's way to its page of capsules.
    ItemCapsules,
    // The render scale: its page on the graphics page, its four choices.
    ItemRenderScale,
    ItemScale100,
    ItemScale75,
    ItemScale50,
    ItemScaleAuto,
    // The language: its page on the options page, System and each language by its own name.
    ItemLanguage,
    ItemLanguageSystem,
    ItemLanguage1,
    ItemLanguage2,
    ItemLanguage3,
    ItemLanguage4,
    ItemLanguage5,
    ItemLanguage6,
    ItemLanguage7,
    ItemLanguage8,
    ItemLanguage9,
    ItemLanguage10,
    // The rules page's difficulties, below the rules.
    ItemEasy,
    ItemNormalDifficulty,
    ItemHard,
    // The level sets page's way to levels without end, above the sets.
    ItemEndless,
    MenuItemCount
};

// The help page's text, drawn word-wrapped into the middle of the window.
extern const char kHelpText[];
extern const char kHelpReplaysText[];
// Shown on the resolution page after a mode too large for the screen was refused.
extern const char kModeRefusedText[];
// The confirmation page's questions.
extern const char kEndGameQuestion[];
extern const char kQuitQuestion[];

// The menu pages: their items, the mouse input that works them and the
// paddle while they are hidden, and their drawing over the frame.
class MenuSystem {
public:
    MenuSystem(GameSession &session, Settings &settings, const Settings &capabilities, int &renderPath,
               TextureSet &textures, std::ostream &log, MenuActions &actions, LevelSetChoices &levelSets);
    ~MenuSystem();
    MenuSystem(const MenuSystem &) = delete;
    MenuSystem &operator=(const MenuSystem &) = delete;

    // Builds the item pool and the pages from empty (every glow back to 0);
    // logs its two lines. Leaves the page shown and the visibility alone.
    int setUpMenus();
    // Gives the item geometry and the input its window (read anew at every
    // call), and starts hearing its key and mouse button presses.
    void attachWindow(CL_DisplayWindow *window);

    MenuItem &item(MenuItemId id) { return menuItems[id]; }
    const MenuItem &item(MenuItemId id) const { return menuItems[id]; }

    // Input, once per frame (MenuInput.cpp).
    void handleMenuInput();
    // One press of this frame's: Escape and the right button show and hide
    // the menus (or answer No), Return answers Yes.
    void handlePress(const PressedKey &press);
    void updateGlow(int mouseX, int mouseY);
    // Carries out the action of every item of the page that holds the point,
    // top to bottom: in a small window with a large font neighbouring buttons
    // overlap, and a click there does both.
    void clickPage(int page, int x, int y);
    // The menu's own sounds, into `sounds`: a hover when the pointer comes
    // onto an item, a click on one (MenuSound.cpp).
    void noteHover(int mouseX, int mouseY);
    void noteClick(int mouseX, int mouseY);

    // Drawing over the finished frame (MenuDrawing.cpp).
    void drawMenus();
    void drawHighScores();
    // The High Scores page's row under the pointer (as keptScores() orders it), or -1.
    int highScoreRowAt(int x, int y) const;
    void drawKeyRowFrame(int y, int step);
    void drawScoreName(int x, int y, int row);
    void drawNamePromptHint();
    void drawHelp();
    void drawLightingLamp();
    void drawObjectDetailMarker();
    void drawTextureDetailMarker();
    void drawResolutionNotice();
    void drawLevelSetsPage();  // MenuLevelSets.cpp
    void drawRulesPage();      // MenuRules.cpp
    void drawCapsulesPage();   // MenuCapsules.cpp
    void drawInForceLine();    // MenuRules.cpp: the main page's line of the rules and set in force

    // Opens the level sets page at its first five sets.
    void openLevelSetsPage();
    static constexpr int kLevelSetsPerPage = 5;
    // The volume marker, and "No sound device" when none opened.
    void drawSoundPage();
    void drawMouseSpeedMarker();
    void drawRenderScaleMarker();
    void drawLanguageMarker();  // MenuLanguage.cpp

    MenuState state;  // shown or not, and the page
    // The names beside the high scores, and the question for a new one (MenuHighScoreNames.cpp).
    NamePrompt namePrompt;
    // The keys and mouse buttons pressed since the last input step, oldest
    // first; the step hands each to handlePress and empties it, so every
    // press is handled once.
    PressedKeys presses;
    // What the menus made heard this frame; the app plays and clears it with
    // the rules' events.
    GameEventQueue sounds;
    // An object detail choice waits for the frame to build new meshes.
    bool rebuildMeshes = false;
    // A frame that reads `presses` itself (a replay watched) keeps them
    // coming, as the input step would.
    void pressesRead();
    // Why the replay picked on the High Scores page could not be watched; in glyphs.
    std::string replayProblem;
    // The pad's d-pad and stick, set by the app before each input step; its
    // buttons come into `presses` as the keys they stand for.
    PadSteering padSteering;

    std::vector<MenuItem> menuItems;  // the pool, MenuItemCount items in MenuItemId order
    std::array<Menu, MenuPageCount> menuPages;
    // The last mode chosen on the resolution page was refused; cleared by the
    // page's next accepted choice and on the way back.
    bool resolutionRefused = false;

private:
    // The pool and the pages as tables (MenuSystem.cpp).
    struct ItemRow {
        MenuItemId id;
        const char *label;
        float yFraction;
        MenuItem::Action action;
        int argument = 0;
    };
    static const ItemRow kItemRows[];
    struct PageRow {
        MenuPage page;
        int backTo;  // where its Back leads; kGameOrMainPage for the first pages below the top
        std::vector<MenuItemId> items;  // top to bottom
    };
    static const PageRow kPageRows[];
    static constexpr int kGameOrMainPage = -1;

    // What the items do (MenuItemActions.cpp, MenuLevelSets.cpp, MenuSound.cpp).
    // Each is told the page it was clicked on, which an earlier item's action
    // may already have turned, and its row's argument.
    void showPage(int page, int target);
    void startNewGame(int page, int);
    void resumeGame(int page, int);
    void endGame(int page, int);
    void quit(int page, int);
    void answerYes(int page, int);
    void answerNo(int page, int);
    void endGameNow();
    void quitNow();
    void goBack(int page, int);
    void openLevelSets(int page, int);
    void openLevelEditor(int page, int);
    void toggleFpsCounter(int page, int);
    void toggleDynamicLighting(int page, int);
    void toggleDynamicShadows(int page, int);
    void toggleProgrammableShaders(int page, int);
    void toggleCameraShake(int page, int);
    void chooseScreenMode(int page, int mode);
    void toggleFullscreen(int page, int);
    void chooseDetailLevel(int page, int level);
    void chooseThemeColour(int page, int colour);
    void chooseLevelSet(int page, int slot);
    void chooseEndless(int page, int);
    // What the levels in force are called: a set's name, or Endless in the language in force.
    std::string levelsInForceName() const;
    void showNextLevelSets(int page, int);
    void toggleSoundEffects(int page, int);
    void toggleMusic(int page, int);
    void chooseVolume(int page, int choice);
    void chooseRules(int page, int rules);            // MenuRules.cpp
    void chooseDifficulty(int page, int difficulty);  // MenuRules.cpp
    void seedNewGame();
    void chooseMouseSpeed(int page, int step);  // MenuKeys.cpp
    void chooseRenderScale(int page, int choice);
    void chooseLanguage(int page, int choice);  // MenuLanguage.cpp: 0 System, else a language
    void nameLanguages();                       // MenuLanguage.cpp

    void drawDetailMarker(const MenuItem *marked);
    void drawChoiceMark(const MenuItem *marked);
    void drawNotesBelow(const MenuItem &above, const std::vector<std::string> &lines, int roomBottom);
    void drawToggleLamp(const MenuItem &toggle, bool on, float alpha = 1.0f);
    void drawConfirmPage();
    void drawResolutionMarker();
    void drawThemeMarker();
    void drawBeside(const MenuItem &item, const std::string &text);
    void drawCentred(float yFraction, const std::string &text);
    const MenuItem *itemOnPage(MenuItem::Action action, int argument) const;
    void drawBelowButton(const MenuItem &above, const std::string &text);
    void drawNumber(int x, int y, int value);

    GameSession &session;
    Settings &settings;
    const Settings &capabilities;
    int &renderPath;
    TextureSet &textures;
    std::ostream &log;
    MenuActions &actions;
    LevelSetChoices &levelSets;
    MenuScreen screen;
    std::string numberText;  // reused for every number drawn, so the menus allocate nothing per frame
    std::vector<MenuItem *> clickedItems;  // the page as it stood when clicked
    PageTurnGuard pageTurnGuard;
    bool pointerSeen = false;  // the pointer has moved over the window at least once

    // Hiding the menus brings the pointer to the paddle (MenuInput.cpp); the
    // paddle waits while the position read is still the one from before.
    void bringPointerToPaddle();
    int frameMouseX = -1;  // the position read at the start of the input step
    int frameMouseY = -1;
    bool paddleWaits = false;
    int waitMouseX = -1;
    int waitMouseY = -1;

    // The SDK's key-down signals into `presses` (PressListener.h).
    std::unique_ptr<PressListener> pressListener;

    // The level sets page: the first set shown, and why the last choice was refused.
    void layOutLevelSetsPage();
    int firstLevelSetShown = 0;
    std::string levelSetRefusal;
    // The high scores' title: the set in force as the font draws it.
    struct {
        std::string name;
        int windowWidth = 0;
        Rules rules = Rules::Classic;
        Difficulty difficulty = Difficulty::Normal;
        std::string glyphs;
    } highScoresTitle;
    // The main page's line, made anew only when what it says or its size changes.
    struct {
        std::string name;
        Rules rules = Rules::Classic;
        Difficulty difficulty = Difficulty::Normal;
        int windowWidth = 0;
        float scale = 0.0f;
        std::string glyphs;
    } inForceLine;
    // Page Up/Down, the wheel and a letter move through the sets.
    void turnLevelSetsPage(const PressedKey &press);
    const MenuItem *hoveredItem = nullptr;

    // The keyboard (MenuKeys.cpp): the arrows walk the page, Return picks,
    // Escape goes back; in play the arrows and W A S D steer, Space launches.
    bool handleKeyPress(const PressedKey &press);
    void moveKeyFocus(int by);
    void pickKeyFocus();
    // The High Scores page: the arrows walk its rows that have a game to watch
    // as well as its button, and Return, Space (the pad's A) watch the row lit.
    void moveScoresFocus(int by);
    bool keyRowShown() const;
    bool pageHasBack(int page) const;
    bool focusShown(const MenuItem *shown) const;
    void steerPaddle(int mouseX, int mouseY);
    // The item the keys point at, while the keyboard leads: from an arrow
    // press until the pointer moves again. Then the hover glows instead.
    MenuItem *keyFocus = nullptr;
    // The High Scores row the keys point at instead of an item, or -1; shown
    // while the keyboard leads, no name is asked and the row has its game.
    int keyRow = -1;
    bool keyboardLeads = false;
    int leadMouseX = -1;  // the pointer where the keyboard took the lead
    int leadMouseY = -1;
    // The steering keys pressed this frame (they may be up by the poll).
    KeySteering::Input steeringPresses;
    KeySteering keySteering;
    // The keys took the paddle from the pointer, which is not followed until
    // it moves; when they let go the pointer is brought over the paddle.
    bool keysHavePaddle = false;
    bool keysSteered = false;
    int keysMouseX = -1;
    int keysMouseY = -1;
    int warpX = -1;  // where bringPointerToPaddle last sent the pointer
    int warpY = -1;
};
