// The menu's input step: show and hide, hover glow, clicks and what each page's
// clicks do; with the menu hidden, the paddle and the launch.

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "menu/MenuGlow.h"
#include "menu/MenuLatches.h"
#include "menu/MenuSystem.h"

namespace {

bool leftButtonDown(CL_DisplayWindow &window) {
    return window.get_ic()->get_mouse().get_keycode(CL_MOUSE_LEFT);
}

}  // namespace

void MenuSystem::handleMenuInput() {
    if (!screen.window) {
        return;
    }
    CL_DisplayWindow &window = *screen.window;

    // Read once: the glow, the click and the paddle all use this position.
    // It is -1,-1 until the pointer first moves over the window.
    CL_InputDevice &mouse = window.get_ic()->get_mouse();
    const int mouseX = mouse.get_x();
    const int mouseY = mouse.get_y();

    if (menuTogglePressed()) {
        session.menuVisible = !session.menuVisible;
    }

    // Until the pointer first moves over the window there is no position to
    // follow: the paddle stays where the game put it, in the middle.
    if (mouseX != -1 || mouseY != -1) {
        pointerSeen = true;
    }

    if (session.menuVisible) {
        updateGlow(mouseX, mouseY);
        if (leftButtonDown(window) && !clickLatch) {
            // Latched before the handler runs: a handler may hide the menu,
            // and the same press must not then launch a ball.
            clickLatch = true;
            const unsigned now = CL_System::get_time();
            if (!pageTurnGuard.ignores(now)) {
                noteClick(mouseX, mouseY);
                const int pageBefore = session.menuPage;
                clickPage(session.menuPage, mouseX, mouseY);
                if (session.menuPage != pageBefore) {
                    pageTurnGuard.pageTurned(now);
                }
            }
        }
    } else {
        if (pointerSeen) {
            session.paddle.followMouse(mouseX, mouseY, window.get_width(), window.get_height());
        }
        if (leftButtonDown(window) && !clickLatch) {
            session.launchHeldBalls();
            clickLatch = true;
        }
    }

    // Read again: a texture reload in a click pumps window events meanwhile.
    if (!leftButtonDown(window)) {
        clickLatch = false;
    }
}

bool MenuSystem::menuTogglePressed() {
    if (!screen.window) {
        return false;
    }
    CL_InputContext &input = *screen.window->get_ic();
    const bool down =
        input.get_keyboard().get_keycode(CL_KEY_ESCAPE) || input.get_mouse().get_keycode(CL_MOUSE_RIGHT);
    return latchedPress(down, toggleLatch);
}

void MenuSystem::updateGlow(int mouseX, int mouseY) {
    const float step = session.frameTimer ? session.frameTimer->step : 0.0f;
    noteHover(mouseX, mouseY);
    for (MenuItem *shown : menuPages[session.menuPage].items) {
        shown->highlight = nextGlow(shown->highlight, shown->contains(mouseX, mouseY), step);
    }
}

void MenuSystem::clickPage(int page, int x, int y) {
    switch (page) {
        case MainPage:
            clickMainPage(x, y);
            break;
        case GamePage:
            clickGamePage(x, y);
            break;
        case HighScoresPage:
        case HelpPage:
            clickInfoPage(x, y);
            break;
        case OptionsPage:
            clickOptionsPage(x, y);
            break;
        case GraphicsPage:
            clickGraphicsPage(x, y);
            break;
        case SoundsPage:
        case MusicPage:
            clickAudioPage(x, y);
            break;
        case ResolutionPage:
            clickResolutionPage(x, y);
            break;
        case ObjectDetailPage:
            clickObjectDetailPage(x, y);
            break;
        case TextureDetailPage:
            clickTextureDetailPage(x, y);
            break;
        case ThemeColorPage:
            clickThemeColorPage(x, y);
            break;
        case LevelSetsPage:
            clickLevelSetsPage(x, y);
            break;
        default:
            break;
    }
}

// Every handler tests all of its items in a fixed order and carries out each
// one that holds the point: in a small window with a large font neighbouring
// buttons overlap, and a click there does both.

void MenuSystem::backToGameOrMainPage() {
    session.menuPage = session.gameInProgress() ? GamePage : MainPage;
}

void MenuSystem::clickMainPage(int x, int y) {
    if (item(ItemNewGame).contains(x, y)) {
        session.menuPage = GamePage;
        session.menuVisible = false;
        session.enterPhase(PhaseNewGame);
    }
    if (item(ItemOptions).contains(x, y)) {
        session.menuPage = OptionsPage;
    }
    if (item(ItemHighScores).contains(x, y)) {
        session.menuPage = HighScoresPage;
    }
    if (item(ItemHelp).contains(x, y)) {
        session.menuPage = HelpPage;
    }
    if (item(ItemLevelSets).contains(x, y)) {
        openLevelSetsPage();
    }
    if (item(ItemLevelEditor).contains(x, y)) {
        actions.openLevelEditor();
    }
    if (item(ItemQuit).contains(x, y)) {
        session.menuVisible = false;
        session.enterPhase(PhaseQuit);
    }
}

void MenuSystem::clickGamePage(int x, int y) {
    if (item(ItemResumeGame).contains(x, y)) {
        session.menuVisible = false;
    }
    if (item(ItemOptions).contains(x, y)) {
        session.menuPage = OptionsPage;
    }
    if (item(ItemHighScores).contains(x, y)) {
        session.menuPage = HighScoresPage;
    }
    if (item(ItemHelp).contains(x, y)) {
        session.menuPage = HelpPage;
    }
    if (item(ItemEndGame).contains(x, y)) {
        // Game over records the score and opens the high scores; ending by
        // hand goes to the main page instead, menu still shown.
        session.enterPhase(PhaseGameOver);
        session.menuPage = MainPage;
    }
}

void MenuSystem::clickInfoPage(int x, int y) {
    if (item(ItemBack).contains(x, y)) {
        backToGameOrMainPage();
    }
}

void MenuSystem::clickOptionsPage(int x, int y) {
    if (item(ItemGraphics).contains(x, y)) {
        session.menuPage = GraphicsPage;
    }
    if (item(ItemSounds).contains(x, y)) {
        session.menuPage = SoundsPage;
    }
    if (item(ItemMusic).contains(x, y)) {
        session.menuPage = MusicPage;
    }
    if (item(ItemFpsCounter).contains(x, y)) {
        settings.fpsCounter = !settings.fpsCounter;
    }
    if (item(ItemThemeColor).contains(x, y)) {
        session.menuPage = ThemeColorPage;
    }
    if (item(ItemBack).contains(x, y)) {
        backToGameOrMainPage();
    }
}

void MenuSystem::clickGraphicsPage(int x, int y) {
    if (item(ItemScreenResolution).contains(x, y)) {
        session.menuPage = ResolutionPage;
    }
    if (item(ItemObjectDetailLevel).contains(x, y)) {
        session.menuPage = ObjectDetailPage;
    }
    if (item(ItemTextureDetail).contains(x, y)) {
        session.menuPage = TextureDetailPage;
    }
    // The graphics toggles switch off always, on only where the driver allows.
    if (item(ItemDynamicLighting).contains(x, y)) {
        settings.dynamicLighting = !settings.dynamicLighting && capabilities.dynamicLighting;
        renderPath = computeRenderPath(settings);
    }
    if (item(ItemDynamicShadows).contains(x, y)) {
        settings.dynamicShadows = !settings.dynamicShadows && capabilities.dynamicShadows;
        renderPath = computeRenderPath(settings);
    }
    if (item(ItemProgramableShaders).contains(x, y)) {
        settings.programmableShaders = !settings.programmableShaders && capabilities.programmableShaders;
        renderPath = computeRenderPath(settings);
    }
    if (item(ItemBack).contains(x, y)) {
        session.menuPage = OptionsPage;
    }
}

void MenuSystem::clickResolutionPage(int x, int y) {
    // setScreenMode rebuilds the pool, so each test below looks its item up
    // afresh and measures it against the new window size.
    static const MenuItemId kModes[] = {Item400x300, Item640x480, Item800x600, Item1024x768, Item1600x1200};
    for (int mode = 0; mode < 5; ++mode) {
        if (item(kModes[mode]).contains(x, y)) {
            // A window larger than the screen would hide its own menus.
            resolutionRefused = !actions.screenModeFits(mode);
            if (!resolutionRefused) {
                settings.screenResolution = mode;
                actions.setScreenMode();
            }
        }
    }
    if (item(ItemFullscreen).contains(x, y)) {
        resolutionRefused = false;
        settings.fullscreen = !settings.fullscreen;
        actions.setScreenMode();
    }
    if (item(ItemBack).contains(x, y)) {
        resolutionRefused = false;
        session.menuPage = GraphicsPage;
    }
}

void MenuSystem::clickObjectDetailPage(int x, int y) {
    static const MenuItemId kLevels[] = {ItemVeryLow, ItemLow,      ItemMedium,
                                         ItemHigh,    ItemVeryHigh, ItemUltraHigh};
    for (int level = 0; level < 6; ++level) {
        if (item(kLevels[level]).contains(x, y)) {
            settings.objectDetail = level;
            session.rebuildMeshes = true;
        }
    }
    if (item(ItemBack).contains(x, y)) {
        session.menuPage = GraphicsPage;
    }
}

void MenuSystem::clickTextureDetailPage(int x, int y) {
    static const MenuItemId kLevels[] = {ItemLow, ItemMedium, ItemHigh};
    for (int i = 0; i < 3; ++i) {
        if (item(kLevels[i]).contains(x, y)) {
            // Reloads even when the level is the one in use.
            settings.textureDetail = i + 1;
            actions.reloadTextures();
        }
    }
    if (item(ItemBack).contains(x, y)) {
        session.menuPage = GraphicsPage;
    }
}

void MenuSystem::clickThemeColorPage(int x, int y) {
    // The menu lists the colours with white before yellow; kThemeColours
    // keeps the settings file's order, which has them the other way round.
    static const struct {
        MenuItemId item;
        int colour;
    } kChoices[] = {{ItemBlue, 0},   {ItemCyan, 1},  {ItemGreen, 2}, {ItemRed, 3},
                    {ItemViolet, 4}, {ItemWhite, 6}, {ItemYellow, 5}};
    for (const auto &choice : kChoices) {
        if (item(choice.item).contains(x, y)) {
            themeColor = kThemeColours[choice.colour];
        }
    }
    if (item(ItemBack).contains(x, y)) {
        session.menuPage = OptionsPage;
    }
}
