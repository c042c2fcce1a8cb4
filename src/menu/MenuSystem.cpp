#include "menu/MenuSystem.h"

#include <ostream>

namespace {

struct PoolEntry {
    const char *label;
    float yFraction;
};

// The pool in MenuItemId order.
const PoolEntry kPool[MenuItemCount] = {
    {"400 x 300", 0.2f},
    {"640 x 480", 0.3f},
    {"800 x 600", 0.4f},
    {"1024 x 768", 0.5f},
    {"1600 x 1200", 0.6f},
    {"Very Low", 0.2f},
    {"Low", 0.3f},
    {"Medium", 0.4f},
    {"High", 0.5f},
    {"Very High", 0.6f},
    {"Ultra High", 0.7f},
    {"Blue", 0.1f},
    {"Cyan", 0.2f},
    {"Green", 0.3f},
    {"Red", 0.4f},
    {"Violet", 0.5f},
    {"White", 0.6f},
    {"Yellow", 0.7f},
    {"Back", 0.85f},
    {"End Game", 0.85f},
    {"FPS Counter", 0.5f},
    {"Fullscreen", 0.7f},
    {"Programable Shaders", 0.7f},
    {"Graphics", 0.2f},
    {"Help", 0.5f},
    {"High Scores", 0.4f},
    {"Dynamic Lighting", 0.5f},
    {"Music", 0.4f},
    {"New Game", 0.2f},
    {"Object Detail Level", 0.3f},
    {"Options", 0.3f},
    {"Quit", 0.85f},
    {"Screen Resolution", 0.2f},
    {"Resume Game", 0.2f},
    {"Dynamic Shadows", 0.6f},
    {"Sounds", 0.3f},
    {"Texture Detail", 0.4f},
    {"Theme Color", 0.6f},
    {"Level Sets", 0.6f},
    {"Level Editor", 0.7f},
    {"", 0.2f},
    {"", 0.3f},
    {"", 0.4f},
    {"", 0.5f},
    {"", 0.6f},
    {"Next Page", 0.7f},
    {"Sound Effects", 0.2f},
    {"Music", 0.2f},
    {"20%", 0.3f},
    {"40%", 0.4f},
    {"60%", 0.5f},
    {"80%", 0.6f},
    {"100%", 0.7f},
};

constexpr int kMostItemsOnAPage = 8;

struct PageEntry {
    int count;
    MenuItemId items[kMostItemsOnAPage];
};

// The pages in MenuPage order, items top to bottom.
const PageEntry kPages[MenuPageCount] = {
    {7, {ItemNewGame, ItemOptions, ItemHighScores, ItemHelp, ItemLevelSets, ItemLevelEditor, ItemQuit}},
    {5, {ItemResumeGame, ItemOptions, ItemHighScores, ItemHelp, ItemEndGame}},
    {1, {ItemBack}},
    {6, {ItemGraphics, ItemSounds, ItemMusic, ItemFpsCounter, ItemThemeColor, ItemBack}},
    {1, {ItemBack}},
    {7,
     {ItemScreenResolution, ItemObjectDetailLevel, ItemTextureDetail, ItemDynamicLighting, ItemDynamicShadows,
      ItemProgramableShaders, ItemBack}},
    {7, {ItemSoundEffects, ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100, ItemBack}},
    {7, {ItemMusicSwitch, ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100, ItemBack}},
    {7, {Item400x300, Item640x480, Item800x600, Item1024x768, Item1600x1200, ItemFullscreen, ItemBack}},
    {7, {ItemVeryLow, ItemLow, ItemMedium, ItemHigh, ItemVeryHigh, ItemUltraHigh, ItemBack}},
    {4, {ItemLow, ItemMedium, ItemHigh, ItemBack}},
    {8, {ItemBlue, ItemCyan, ItemGreen, ItemRed, ItemViolet, ItemWhite, ItemYellow, ItemBack}},
    // Filled with the sets on show whenever the page opens or turns.
    {1, {ItemBack}},
};

}  // namespace

MenuSystem::MenuSystem(GameSession &session_, Settings &settings_, const Settings &capabilities_,
                       int &renderPath_, TextureSet &textures_, std::ostream &log_, MenuActions &actions_)
    : session(session_),
      settings(settings_),
      capabilities(capabilities_),
      renderPath(renderPath_),
      textures(textures_),
      log(log_),
      actions(actions_) {
    screen.textures = &textures;
    // Capacity for the whole pool up front: the pages point into it.
    menuItems.reserve(MenuItemCount);
    for (Menu &page : menuPages) {
        page.items.reserve(kMostItemsOnAPage);
    }
    numberText.reserve(16);
}

int MenuSystem::setUpMenus() {
    log << "     Setting up menus." << std::endl;

    for (Menu &page : menuPages) {
        page.items.clear();
    }
    menuItems.clear();

    for (const PoolEntry &entry : kPool) {
        menuItems.emplace_back(screen, entry.yFraction, entry.label);
    }
    // The pages point into the pool, so they are filled only now that it is complete.
    for (int page = 0; page < MenuPageCount; ++page) {
        for (int i = 0; i < kPages[page].count; ++i) {
            menuPages[page].items.push_back(&menuItems[kPages[page].items[i]]);
        }
    }

    layOutLevelSetsPage();

    log << "  :: Menus correctly set up." << std::endl;
    log << std::endl;
    return 0;
}

void MenuSystem::attachWindow(CL_DisplayWindow *window_) {
    screen.window = window_;
}
