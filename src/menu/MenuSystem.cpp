#include "menu/MenuSystem.h"

#include <ostream>

#include "game/RenderScale.h"
#include "game/Translate.h"
#include "menu/PressListener.h"

// Every item: what it is, its label, its height as a fraction of the window's,
// and what a click on it does. Grouped by the page that first shows it.
const MenuSystem::ItemRow MenuSystem::kItemRows[] = {
    // The main page, and the game page in its place while a game is under way.
    {ItemNewGame, N_("New Game"), 0.2f, &MenuSystem::startNewGame},
    {ItemResumeGame, N_("Resume Game"), 0.2f, &MenuSystem::resumeGame},
    {ItemOptions, N_("Options"), 0.3f, &MenuSystem::showPage, OptionsPage},
    {ItemHighScores, N_("High Scores"), 0.4f, &MenuSystem::showPage, HighScoresPage},
    {ItemHelp, N_("Help"), 0.5f, &MenuSystem::showPage, HelpPage},
    {ItemLevelSets, N_("Level Sets"), 0.6f, &MenuSystem::openLevelSets},
    {ItemLevelEditor, N_("Level Editor"), 0.7f, &MenuSystem::openLevelEditor},
    {ItemQuit, N_("Quit"), 0.85f, &MenuSystem::quit},
    {ItemEndGame, N_("End Game"), 0.85f, &MenuSystem::endGame},
    {ItemBack, N_("Back"), 0.85f, &MenuSystem::goBack},
    // Options.
    {ItemGraphics, N_("Graphics"), 0.2f, &MenuSystem::showPage, GraphicsPage},
    {ItemSounds, N_("Sounds"), 0.3f, &MenuSystem::showPage, SoundsPage},
    {ItemMusic, N_("Music"), 0.4f, &MenuSystem::showPage, MusicPage},
    {ItemFpsCounter, N_("FPS Counter"), 0.5f, &MenuSystem::toggleFpsCounter},
    {ItemThemeColor, N_("Theme Color"), 0.6f, &MenuSystem::showPage, ThemeColorPage},
    // Graphics.
    {ItemScreenResolution, N_("Screen Resolution"), 0.2f, &MenuSystem::showPage, ResolutionPage},
    {ItemObjectDetailLevel, N_("Object Detail Level"), 0.3f, &MenuSystem::showPage, ObjectDetailPage},
    {ItemTextureDetail, N_("Texture Detail"), 0.4f, &MenuSystem::showPage, TextureDetailPage},
    {ItemDynamicLighting, N_("Dynamic Lighting"), 0.5f, &MenuSystem::toggleDynamicLighting},
    {ItemDynamicShadows, N_("Dynamic Shadows"), 0.6f, &MenuSystem::toggleDynamicShadows},
    {ItemProgramableShaders, N_("Programable Shaders"), 0.7f, &MenuSystem::toggleProgrammableShaders},
    // Above the page's own items, where nothing stands.
    {ItemCameraShake, N_("Camera Shake"), 0.1f, &MenuSystem::toggleCameraShake},
    // Screen resolution: the argument is the screen mode.
    {Item400x300, "400 x 300", 0.2f, &MenuSystem::chooseScreenMode, 0},
    {Item640x480, "640 x 480", 0.3f, &MenuSystem::chooseScreenMode, 1},
    {Item800x600, "800 x 600", 0.4f, &MenuSystem::chooseScreenMode, 2},
    {Item1024x768, "1024 x 768", 0.5f, &MenuSystem::chooseScreenMode, 3},
    {Item1600x1200, "1600 x 1200", 0.6f, &MenuSystem::chooseScreenMode, 4},
    {ItemFullscreen, N_("Fullscreen"), 0.7f, &MenuSystem::toggleFullscreen},
    // Object detail, and Low to High also texture detail: the argument is the level.
    {ItemVeryLow, N_("Very Low"), 0.2f, &MenuSystem::chooseDetailLevel, 0},
    {ItemLow, N_("Low"), 0.3f, &MenuSystem::chooseDetailLevel, 1},
    {ItemMedium, N_("Medium"), 0.4f, &MenuSystem::chooseDetailLevel, 2},
    {ItemHigh, N_("High"), 0.5f, &MenuSystem::chooseDetailLevel, 3},
    {ItemVeryHigh, N_("Very High"), 0.6f, &MenuSystem::chooseDetailLevel, 4},
    {ItemUltraHigh, N_("Ultra High"), 0.7f, &MenuSystem::chooseDetailLevel, 5},
    // Theme colour: the argument indexes kThemeColours, which keeps the
    // settings file's order, yellow before white; the menu lists white first.
    {ItemBlue, N_("Blue"), 0.1f, &MenuSystem::chooseThemeColour, 0},
    {ItemCyan, N_("Cyan"), 0.2f, &MenuSystem::chooseThemeColour, 1},
    {ItemGreen, N_("Green"), 0.3f, &MenuSystem::chooseThemeColour, 2},
    {ItemRed, N_("Red"), 0.4f, &MenuSystem::chooseThemeColour, 3},
    {ItemViolet, N_("Violet"), 0.5f, &MenuSystem::chooseThemeColour, 4},
    {ItemWhite, N_("White"), 0.6f, &MenuSystem::chooseThemeColour, 6},
    {ItemYellow, N_("Yellow"), 0.7f, &MenuSystem::chooseThemeColour, 5},
    // Level sets: five slots named after the sets on show, the argument the slot.
    {ItemLevelSet1, "", 0.2f, &MenuSystem::chooseLevelSet, 0},
    {ItemLevelSet2, "", 0.3f, &MenuSystem::chooseLevelSet, 1},
    {ItemLevelSet3, "", 0.4f, &MenuSystem::chooseLevelSet, 2},
    {ItemLevelSet4, "", 0.5f, &MenuSystem::chooseLevelSet, 3},
    {ItemLevelSet5, "", 0.6f, &MenuSystem::chooseLevelSet, 4},
    {ItemNextPage, N_("Next Page"), 0.7f, &MenuSystem::showNextLevelSets},
    // Sounds and Music: a switch each, and the volumes they share, the
    // argument indexing SoundSettings::kVolumeChoices.
    {ItemSoundEffects, N_("Sound Effects"), 0.2f, &MenuSystem::toggleSoundEffects},
    {ItemMusicSwitch, N_("Music"), 0.2f, &MenuSystem::toggleMusic},
    {ItemVolume20, "20%", 0.3f, &MenuSystem::chooseVolume, 0},
    {ItemVolume40, "40%", 0.4f, &MenuSystem::chooseVolume, 1},
    {ItemVolume60, "60%", 0.5f, &MenuSystem::chooseVolume, 2},
    {ItemVolume80, "80%", 0.6f, &MenuSystem::chooseVolume, 3},
    {ItemVolume100, "100%", 0.7f, &MenuSystem::chooseVolume, 4},
    // The confirmation page, its question above. Nothing where End Game, Quit
    // and Back stand, so the second press of a double-click finds no answer.
    {ItemYes, N_("Yes"), 0.5f, &MenuSystem::answerYes},
    {ItemNo, N_("No"), 0.6f, &MenuSystem::answerNo},
    // The rules, above New Game on the main page: the argument is the Rules value.
    {ItemRules, N_("Rules"), 0.1f, &MenuSystem::showPage, RulesPage},
    {ItemClassic, N_("Classic"), 0.2f, &MenuSystem::chooseRules, static_cast<int>(Rules::Classic)},
    {ItemArcade, N_("Arcade"), 0.4f, &MenuSystem::chooseRules, static_cast<int>(Rules::Arcade)},
    // Mouse speed, below the options' own items: the argument is the step.
    {ItemMouseSpeed, N_("Mouse Speed"), 0.7f, &MenuSystem::showPage, MouseSpeedPage},
    {ItemMouseSlowest, N_("Slowest"), 0.2f, &MenuSystem::chooseMouseSpeed, 0},
    {ItemMouseSlow, N_("Slow"), 0.3f, &MenuSystem::chooseMouseSpeed, 1},
    {ItemMouseNormal, N_("Normal"), 0.4f, &MenuSystem::chooseMouseSpeed, 2},
    {ItemMouseFast, N_("Fast"), 0.5f, &MenuSystem::chooseMouseSpeed, 3},
    {ItemMouseFastest, N_("Fastest"), 0.6f, &MenuSystem::chooseMouseSpeed, 4},
    // Help: between its text and Back.
    {ItemCapsules, N_("Capsules"), 0.75f, &MenuSystem::showPage, CapsulesPage},
    // Render scale: below Back, the one free place on the graphics page (the
    // page's list keeps Back last all the same, as every page does); the
    // argument is the percentage, or kRenderScaleAuto.
    {ItemRenderScale, N_("Render Scale"), 0.95f, &MenuSystem::showPage, RenderScalePage},
    {ItemScale100, "100%", 0.2f, &MenuSystem::chooseRenderScale, 100},
    {ItemScale75, "75%", 0.3f, &MenuSystem::chooseRenderScale, 75},
    {ItemScale50, "50%", 0.4f, &MenuSystem::chooseRenderScale, 50},
    // TRANSLATORS: the render scale chosen by the game from the frame rate.
    {ItemScaleAuto, N_("Auto"), 0.5f, &MenuSystem::chooseRenderScale, kRenderScaleAuto},
    // Language, above the options' own items; its page lists eleven, closer together than
    // other pages (0.07 apart, where buttons just touch) so that all stand above Back. The
    // languages' rows are named from languageChoices() at set-up.
    {ItemLanguage, N_("Language"), 0.1f, &MenuSystem::showPage, LanguagePage},
    // TRANSLATORS: the Language page's first choice: the language of the desktop.
    {ItemLanguageSystem, N_("System"), 0.08f, &MenuSystem::chooseLanguage, 0},
    {ItemLanguage1, "", 0.15f, &MenuSystem::chooseLanguage, 1},
    {ItemLanguage2, "", 0.22f, &MenuSystem::chooseLanguage, 2},
    {ItemLanguage3, "", 0.29f, &MenuSystem::chooseLanguage, 3},
    {ItemLanguage4, "", 0.36f, &MenuSystem::chooseLanguage, 4},
    {ItemLanguage5, "", 0.43f, &MenuSystem::chooseLanguage, 5},
    {ItemLanguage6, "", 0.5f, &MenuSystem::chooseLanguage, 6},
    {ItemLanguage7, "", 0.57f, &MenuSystem::chooseLanguage, 7},
    {ItemLanguage8, "", 0.64f, &MenuSystem::chooseLanguage, 8},
    {ItemLanguage9, "", 0.71f, &MenuSystem::chooseLanguage, 9},
    {ItemLanguage10, "", 0.78f, &MenuSystem::chooseLanguage, 10},
    // Difficulty, below Arcade's lines, closer together than other pages' buttons but with
    // room for the frame that marks one, and a line under Hard: the argument
    // is the Difficulty value.
    {ItemEasy, N_("Easy"), 0.59f, &MenuSystem::chooseDifficulty, static_cast<int>(Difficulty::Easy)},
    // TRANSLATORS: the middle difficulty, between Easy and Hard.
    {ItemNormalDifficulty, N_("Normal"), 0.67f, &MenuSystem::chooseDifficulty,
     static_cast<int>(Difficulty::Normal)},
    {ItemHard, N_("Hard"), 0.75f, &MenuSystem::chooseDifficulty, static_cast<int>(Difficulty::Hard)},
    // TRANSLATORS: levels made without end from each game's seed, instead of a level set's.
    {ItemEndless, N_("Endless"), 0.1f, &MenuSystem::chooseEndless},
};

// Every page: where its Back leads and its items, top to bottom.
const MenuSystem::PageRow MenuSystem::kPageRows[] = {
    {MainPage,
     MainPage,
     {ItemRules, ItemNewGame, ItemOptions, ItemHighScores, ItemHelp, ItemLevelSets, ItemLevelEditor,
      ItemQuit}},
    {GamePage, GamePage, {ItemResumeGame, ItemOptions, ItemHighScores, ItemHelp, ItemEndGame}},
    {HighScoresPage, kGameOrMainPage, {ItemBack}},
    {HelpPage, kGameOrMainPage, {ItemCapsules, ItemBack}},
    {OptionsPage,
     kGameOrMainPage,
     {ItemLanguage, ItemGraphics, ItemSounds, ItemMusic, ItemFpsCounter, ItemThemeColor, ItemMouseSpeed,
      ItemBack}},
    {GraphicsPage,
     OptionsPage,
     {ItemCameraShake, ItemScreenResolution, ItemObjectDetailLevel, ItemTextureDetail, ItemDynamicLighting,
      ItemDynamicShadows, ItemProgramableShaders, ItemRenderScale, ItemBack}},
    {SoundsPage,
     OptionsPage,
     {ItemSoundEffects, ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100, ItemBack}},
    {MusicPage,
     OptionsPage,
     {ItemMusicSwitch, ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100, ItemBack}},
    {ThemeColorPage,
     OptionsPage,
     {ItemBlue, ItemCyan, ItemGreen, ItemRed, ItemViolet, ItemWhite, ItemYellow, ItemBack}},
    {ResolutionPage,
     GraphicsPage,
     {Item400x300, Item640x480, Item800x600, Item1024x768, Item1600x1200, ItemFullscreen, ItemBack}},
    {ObjectDetailPage,
     GraphicsPage,
     {ItemVeryLow, ItemLow, ItemMedium, ItemHigh, ItemVeryHigh, ItemUltraHigh, ItemBack}},
    {TextureDetailPage, GraphicsPage, {ItemLow, ItemMedium, ItemHigh, ItemBack}},
    // Laid out with the sets on show whenever the page opens or turns.
    {LevelSetsPage, MainPage, {ItemBack}},
    // No Back: No, Escape and the right button go back where it was asked.
    {ConfirmPage, MainPage, {ItemYes, ItemNo}},
    {RulesPage, MainPage, {ItemClassic, ItemArcade, ItemEasy, ItemNormalDifficulty, ItemHard, ItemBack}},
    {MouseSpeedPage,
     OptionsPage,
     {ItemMouseSlowest, ItemMouseSlow, ItemMouseNormal, ItemMouseFast, ItemMouseFastest, ItemBack}},
    {CapsulesPage, HelpPage, {ItemBack}},
    {RenderScalePage, GraphicsPage, {ItemScale100, ItemScale75, ItemScale50, ItemScaleAuto, ItemBack}},
    {LanguagePage,
     OptionsPage,
     {ItemLanguageSystem, ItemLanguage1, ItemLanguage2, ItemLanguage3, ItemLanguage4, ItemLanguage5,
      ItemLanguage6, ItemLanguage7, ItemLanguage8, ItemLanguage9, ItemLanguage10, ItemBack}},
};

// Back leads where the page's row says; from the resolution page it also
// forgets a refused mode.
void MenuSystem::goBack(int page, int) {
    if (page == ResolutionPage) {
        resolutionRefused = false;
    }
    for (const PageRow &row : kPageRows) {
        if (row.page == page) {
            state.page = row.backTo != kGameOrMainPage ? row.backTo
                         : session.gameInProgress()    ? GamePage
                                                       : MainPage;
        }
    }
}

MenuSystem::MenuSystem(GameSession &session_, Settings &settings_, const Settings &capabilities_,
                       int &renderPath_, TextureSet &textures_, std::ostream &log_, MenuActions &actions_,
                       LevelSetChoices &levelSets_)
    : session(session_),
      settings(settings_),
      capabilities(capabilities_),
      renderPath(renderPath_),
      textures(textures_),
      log(log_),
      actions(actions_),
      levelSets(levelSets_) {
    screen.textures = &textures;
    // Capacity for the whole pool up front: the pages point into it, and a
    // rebuild puts every item back at its own address.
    menuItems.reserve(MenuItemCount);
    numberText.reserve(16);
}

MenuSystem::~MenuSystem() = default;

int MenuSystem::setUpMenus() {
    static_assert(sizeof kItemRows / sizeof kItemRows[0] == MenuItemCount, "one row per item");
    static_assert(sizeof kPageRows / sizeof kPageRows[0] == MenuPageCount, "one row per page");
    log << "     Setting up menus." << std::endl;

    for (Menu &page : menuPages) {
        page.items.clear();
    }
    menuItems.clear();

    menuItems.assign(MenuItemCount, MenuItem(screen, 0.0f, std::string()));
    for (const ItemRow &row : kItemRows) {
        menuItems[row.id] = MenuItem(screen, row.yFraction, row.label, row.action, row.argument);
    }
    // The pages point into the pool, so they are filled only now that it is complete.
    for (const PageRow &row : kPageRows) {
        std::vector<MenuItem *> &items = menuPages[row.page].items;
        for (const MenuItemId id : row.items) {
            items.push_back(&menuItems[id]);
        }
    }

    // Sizes and percentages read the same in every language.
    for (const MenuItemId id :
         {Item400x300, Item640x480, Item800x600, Item1024x768, Item1600x1200, ItemVolume20, ItemVolume40,
          ItemVolume60, ItemVolume80, ItemVolume100, ItemScale100, ItemScale75, ItemScale50}) {
        menuItems[id].labelKind = MenuItem::LabelKind::Glyphs;
    }
    layOutLevelSetsPage();
    nameLanguages();

    log << "  :: Menus correctly set up." << std::endl;
    log << std::endl;
    return 0;
}
