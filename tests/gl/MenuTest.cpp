/*
 * Drives the shared game's real menus inside a GL window and checks what they do. A test puts the
 * menus on a page, clicks an item's centre or queues a key press, and then looks at the page,
 * phase and settings, or draws a frame on black and counts bright pixels where a button, marker,
 * lamp or text should be. Expected labels and positions stand in two tables ordered like the item
 * and page numbers. Since one game object serves all tests, the fixture copies its settings, theme
 * and scores before a test and puts them back after; other state a test touches, such as the rules
 * or the font's scale, it must reset itself.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "RenderTestSupport.h"
#include "game/RenderScale.h"
#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"
#include "render/CapsuleLook.h"
#include "render/HudLayout.h"

namespace {

// A window position in whole pixels, with y counted downwards from the top edge.
struct Point {
    int x, y;
};

// Measures the button at the time of the call, so a point taken before a change of window size or
// font no longer fits afterwards. The halves are whole numbers: edges at 301 and 500 give 400.
Point centreOf(const MenuItem &item) {
    const PixelRect box = item.buttonRect();
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Flushes the game's own stream first, because the file is read through a second handle that sees
// only what has been written out. The path is relative to the working directory, and a file that
// cannot be opened gives an empty string. The log grows across tests, so callers note its length
// before an action and search only from there.
std::string logText() {
    testApp().logFile.flush();
    std::ifstream in("log.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The plain sum of the channels, 0 to 765. The thresholds in the tests rest on this: a pure yellow
// pixel reaches only 510, so a limit of 600 accepts nearly white text and no saturated button
// colour.
int brightness(const Rgb &c) {
    return c.r + c.g + c.b;
}

// The weights add up to 10000, so white stays 255 and no floating point is needed. Full green
// gives 182 and full blue only 18, although both have the same brightness above.
int luma(const Rgb &c) {
    return (2126 * c.r + 7152 * c.g + 722 * c.b) / 10000;
}

// Every test leaves the shared game as it found it: the attract phase on the
// main page, default settings and theme, the 800 x 600 window.
class MenuTest : public ::testing::Test {
protected:
    // The copies are taken before anything is assigned, so that TearDown returns to the state the
    // previous test left. The phase is set directly here, without going through enterPhase.
    void SetUp() override {
        GameApp &app = testApp();
        savedSettings = app.settings;
        savedCapabilities = app.capabilities;
        savedTheme = themeColor;
        savedScores = app.session.highScores;
        savedRenderPath = app.renderPath;
        app.session.phase = PhaseAttract;
        app.menus.state.page = MainPage;
        app.menus.state.visible = true;
        // A rebuild that is still pending is done now, so that it does not fall into the middle of
        // a test. Building meshes makes GL calls, for which the game's own GL state has to be the
        // active one.
        if (app.menus.rebuildMeshes) {
            app.openGLState->set_active();
            buildMeshes(app);
        }
    }

    void TearDown() override {
        GameApp &app = testApp();
        // Both comparisons must come before the settings are overwritten below; afterwards the two
        // sides would be equal and a changed window or texture set would stay for the next test.
        const bool modeChanged = app.settings.screenResolution != savedSettings.screenResolution ||
                                 app.settings.fullscreen != savedSettings.fullscreen;
        // A test that writes textureDetail without loading the textures should put the value back
        // itself, or this difference causes a full reload.
        const bool texturesChanged = app.settings.textureDetail != savedSettings.textureDetail;
        // Goes back before the calls below, which take no arguments and so have to find the wanted
        // mode and detail in the settings.
        app.settings = savedSettings;
        app.capabilities = savedCapabilities;
        if (modeChanged)
            app.setScreenMode();
        if (texturesChanged)
            app.reloadTextures();
        themeColor = savedTheme;
        app.session.highScores = savedScores;
        app.renderPath = savedRenderPath;
        // The phase is entered properly here, not just assigned, since a test may have left a game
        // under way, over or quitting.
        app.session.enterPhase(PhaseAttract);
        app.menus.state.page = MainPage;
        app.menus.state.visible = true;
        // Choosing an object detail only raises this request. The test that does so draws nothing,
        // so the meshes still fit the restored setting and the request can be dropped.
        app.menus.rebuildMeshes = false;
        // Goes through the pool and not the pages, which reaches an item whichever page it is
        // shown on.
        for (MenuItem &item : app.menus.menuItems)
            item.highlight = 0.0f;
    }

    static MenuSystem &menus() { return testApp().menus; }
    static GameSession &session() { return testApp().session; }

    // Clicks the centre of an item on a page, as the input step would.
    static void click(int page, MenuItemId id) {
        // The page is set as well as passed on, so a test need not walk through the menus to reach
        // it. The centre is worked out at this moment, which keeps the click right after a resize.
        menus().state.page = page;
        const Point p = centreOf(menus().item(id));
        // Goes straight to the page's click handling: neither the queue of presses nor the real
        // pointer takes part.
        menus().clickPage(page, p.x, p.y);
    }

    // One frame's menu over a black screen, so the pixels show only the menu.
    // The 3D frame is drawn first all the same: the menus rely on the GL state
    // it leaves behind, as in the frame loop.
    static void drawMenuOnBlack() {
        GameApp &app = testApp();
        drawOneFrame(app, false);
        // Colour and depth are both cleared. Left-over colour would count as menu pixels, and
        // left-over depth could hide parts of the menu from the depth test.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        app.menus.drawMenus();
        // Drawing still held back in the graphic context has to reach the back buffer before a
        // test reads pixels from it. After that the game's GL state is made active again for the
        // GL calls that follow.
        app.graphicContext->flush();
        app.openGLState->set_active();
    }

    // The scene and the menu, as the frame loop draws them, into a PNG.
    static void screenshotPage(int page, const std::string &file) {
        GameApp &app = testApp();
        app.menus.state.page = page;
        drawOneFrame(app, true);
        app.menus.drawMenus();
        // The picture is taken from the back buffer, so it has to be saved after the menus are
        // drawn and before anything else is drawn over them.
        saveBackBuffer(file);
        app.openGLState->set_active();
    }

    // What SetUp copied and TearDown puts back. The capabilities have the same type as the
    // settings, which lets the toggle tests use one member pointer on both.
    Settings savedSettings, savedCapabilities;
    Vector3 savedTheme;
    std::vector<int> savedScores;
    int savedRenderPath = 0;
};

// One row for each item, at the index of its MenuItemId, so a new item needs its row at the same
// place. Labels may repeat: "Music", "Normal" and "100%" each belong to two different items, and
// only the index tells them apart.
const struct {
    // Written as UTF-8 bytes. A literal is split after an escape where the next letter is a hex
    // digit: without the split, the a of "ais" would be read as part of the escape before it.
    const char *label;
    // Where the button's middle stands, as a share of the window's height: 0.5 is row 384 of 768,
    // and 0.7 is row 840 of 1200.
    float yFraction;
} kExpectedPool[MenuItemCount] = {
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
    // The five set slots take the names of the sets on show.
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
    {"Yes", 0.5f},
    {"No", 0.6f},
    {"Camera Shake", 0.1f},
    {"Rules", 0.1f},
    {"Classic", 0.2f},
    {"Arcade", 0.4f},
    {"Mouse Speed", 0.7f},
    {"Slowest", 0.2f},
    {"Slow", 0.3f},
    {"Normal", 0.4f},
    {"Fast", 0.5f},
    {"Fastest", 0.6f},
    {"Capsules", 0.75f},
    {"Render Scale", 0.95f},
    {"100%", 0.2f},
    {"75%", 0.3f},
    {"50%", 0.4f},
    {"Auto", 0.5f},
    {"Language", 0.1f},
    {"System", 0.08f},
    {"English", 0.15f},
    {"Deutsch", 0.22f},
    {"Fran\xc3\xa7"
     "ais",
     0.29f},
    {"Espa\xc3\xb1ol", 0.36f},
    {"Italiano", 0.43f},
    {"Portugu\xc3\xaas", 0.5f},
    {"Nederlands", 0.57f},
    {"Polski", 0.64f},
    {"\xc4\x8c"
     "e\xc5\xa1tina",
     0.71f},
    {"\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", 0.78f},
    {"Easy", 0.59f},
    {"Normal", 0.67f},
    {"Hard", 0.75f},
    {"Endless", 0.1f},
};

// Relies on the five slots having consecutive ids. Their labels come from the level sets found at
// run time, so the fixed table cannot say what they are.
bool isLevelSetSlot(int item) {
    return item >= ItemLevelSet1 && item <= ItemLevelSet5;
}

// The labels of each page from first to last, indexed by page number. The order counts, since the
// lists are compared as a whole, and a shared item such as Back or Low appears in several rows.
const std::vector<std::string> kExpectedPages[MenuPageCount] = {
    {"Rules", "New Game", "Options", "High Scores", "Help", "Level Sets", "Level Editor", "Quit"},
    {"Resume Game", "Options", "High Scores", "Help", "End Game"},
    {"Back"},
    {"Language", "Graphics", "Sounds", "Music", "FPS Counter", "Theme Color", "Mouse Speed", "Back"},
    {"Capsules", "Back"},
    {"Camera Shake", "Screen Resolution", "Object Detail Level", "Texture Detail", "Dynamic Lighting",
     "Dynamic Shadows", "Programable Shaders", "Render Scale", "Back"},
    {"Sound Effects", "20%", "40%", "60%", "80%", "100%", "Back"},
    {"Music", "20%", "40%", "60%", "80%", "100%", "Back"},
    {"400 x 300", "640 x 480", "800 x 600", "1024 x 768", "1600 x 1200", "Fullscreen", "Back"},
    {"Very Low", "Low", "Medium", "High", "Very High", "Ultra High", "Back"},
    {"Low", "Medium", "High", "Back"},
    {"Blue", "Cyan", "Green", "Red", "Violet", "White", "Yellow", "Back"},
    {},  // the level sets page: the shipped sets, worked out below
    {"Yes", "No"},
    {"Classic", "Arcade", "Easy", "Normal", "Hard", "Back"},
    {"Slowest", "Slow", "Normal", "Fast", "Fastest", "Back"},
    {"Back"},
    {"100%", "75%", "50%", "Auto", "Back"},
    {"System", "English", "Deutsch",
     "Fran\xc3\xa7"
     "ais",
     "Espa\xc3\xb1ol", "Italiano", "Portugu\xc3\xaas", "Nederlands", "Polski",
     "\xc4\x8c"
     "e\xc5\xa1tina",
     "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "Back"},
};

}  // namespace

// Runs the set-up a second time on menus that already exist. The glow and the page given first are
// the evidence: the glow must be gone afterwards, while the page shown must still be the same.
TEST_F(MenuTest, SetUpBuildsThePoolAndThePagesFromEmpty) {
    menus().item(ItemBack).highlight = 0.4f;
    menus().state.page = ResolutionPage;
    const size_t logBefore = logText().size();

    EXPECT_EQ(menus().setUpMenus(), 0);

    // The whole text added since the call is compared, so one extra line in the log fails the test
    // as surely as a missing one.
    EXPECT_EQ(logText().substr(logBefore), "     Setting up menus.\n  :: Menus correctly set up.\n\n");
    EXPECT_EQ(menus().state.page, ResolutionPage) << "a rebuild leaves the page shown alone";
    ASSERT_EQ(menus().menuItems.size(), static_cast<size_t>(MenuItemCount));
    for (int i = 0; i < MenuItemCount; ++i) {
        const MenuItem &item = menus().menuItems[i];
        if (!isLevelSetSlot(i)) {
            EXPECT_EQ(item.label, kExpectedPool[i].label) << "item " << i;
        }
        // Exact comparison of floats is fine here, since both sides are expected to come from the
        // same literal with no arithmetic in between.
        EXPECT_EQ(item.yFraction, kExpectedPool[i].yFraction) << item.label;
        EXPECT_EQ(item.highlight, 0.0f) << item.label;
    }
    for (int page = 0; page < MenuPageCount; ++page) {
        std::vector<std::string> labels;
        // The pages hold plain pointers into the pool's vector. The pool therefore has to keep its
        // size once the pages are filled, because growth could move the items and leave the
        // pointers dangling.
        for (const MenuItem *item : menus().menuPages[page].items) {
            // Each entry refers into the pool, not to a copy.
            EXPECT_TRUE(item >= &menus().menuItems.front() && item <= &menus().menuItems.back());
            labels.push_back(item->label);
        }
        if (page != LevelSetsPage) {
            EXPECT_EQ(labels, kExpectedPages[page]) << "page " << page;
        }
    }
    // The sets page offers Endless, lists the first five sets by name, then Next Page and Back.
    std::vector<std::string> sets{"Endless"};
    // The list starts with Endless in it, so the limit of six lets in five names. Seven sets give
    // Endless, five names, Next Page and Back; three sets give Endless, three names and Back.
    for (const LevelSetEntry &set : testApp().levelSets.entries()) {
        if (sets.size() < 6)
            sets.push_back(set.name);
    }
    if (testApp().levelSets.entries().size() > 5)
        sets.push_back("Next Page");
    sets.push_back("Back");
    std::vector<std::string> labels;
    for (const MenuItem *item : menus().menuPages[LevelSetsPage].items)
        labels.push_back(item->label);
    EXPECT_EQ(labels, sets);
    // Index 1 is the first set after Endless, so the set named "default" has to head the list of
    // entries.
    EXPECT_EQ(labels[1], "default");
    // Shared items are one object, so their glow carries over between pages.
    EXPECT_EQ(menus().menuPages[MainPage].items[2], menus().menuPages[GamePage].items[1]);
    // Compares addresses, not labels: Low is second on the object detail page and first on the
    // texture page, and both entries must be the same object.
    EXPECT_EQ(menus().menuPages[ObjectDetailPage].items[1], menus().menuPages[TextureDetailPage].items[0]);
    // Every page below the first two ends with Back, but the question, whose No leads back.
    for (int page = HighScoresPage; page < MenuPageCount; ++page) {
        if (page == ConfirmPage)
            continue;
        // Checks for the very Back item of the pool; another item that merely had the same label
        // would fail.
        EXPECT_EQ(menus().menuPages[page].items.back(), &menus().item(ItemBack)) << "page " << page;
    }
}

// Works out each box anew from the window size, the font's measure of the label and the item's
// height fraction, and expects the item to arrive at the same edges.
TEST_F(MenuTest, GeometryMeasuresWithTheWindowAndTheFontAsTheyAreNow) {
    GameApp &app = testApp();
    CL_Font &font = *app.textures.gameFont;
    for (const MenuItem &item : menus().menuItems) {
        // As drawn: the label in the language in force, in the font's glyphs.
        const CL_Size size = font.get_size(item.shownLabel());
        const PixelRect want = menuButtonBox(800, 600, size.width, size.height, item.yFraction);
        const CL_Rect got = item.buttonBox();
        EXPECT_EQ(got.left, want.left) << item.label;
        EXPECT_EQ(got.top, want.top) << item.label;
        EXPECT_EQ(got.right, want.right) << item.label;
        EXPECT_EQ(got.bottom, want.bottom) << item.label;
        const Point centre = centreOf(item);
        EXPECT_TRUE(item.contains(centre.x, centre.y)) << item.label;
        // The clickable button is narrower than its layout box: the box's left edge is already
        // outside it, while the centre is inside.
        EXPECT_FALSE(item.contains(got.left, centre.y)) << item.label;
    }

    // A larger font scale shows at the next call: nothing is cached.
    const MenuItem &quit = menus().item(ItemQuit);
    // Measured at the normal scale first, to have something to compare with once the font is
    // enlarged.
    const int halfScaleWidth = quit.textBox().get_width();
    font.set_scale(1.0f, 1.0f);
    const int fullScaleWidth = quit.textBox().get_width();
    // The font is shared by all tests and TearDown does not reset its scale, so it goes back here.
    // Index 2 is the entry for the 800 x 600 mode.
    font.set_scale(app.fontScale[2], app.fontScale[2]);
    // Asks for more than one and a half times the width: a text 40 pixels wide before must now
    // exceed 60. A cached width would stay at 40 and fail.
    EXPECT_GT(fullScaleWidth, halfScaleWidth + halfScaleWidth / 2);
    EXPECT_EQ(quit.textBox().get_width(), halfScaleWidth);
}

// Each row names the page and phase to start from, the item clicked, and the page and visibility
// expected. The phase matters for Back on the pages open to both menus, which leads to the game
// page only during countdown, play or a completed level.
TEST_F(MenuTest, ClicksMoveBetweenThePages) {
    const struct {
        int page;
        int phase;
        MenuItemId item;
        // Equal to the starting page where the click only hides the menus, as Resume Game does.
        int toPage;
        bool visible;
    } cases[] = {
        {MainPage, PhaseAttract, ItemOptions, OptionsPage, true},
        {MainPage, PhaseAttract, ItemHighScores, HighScoresPage, true},
        {MainPage, PhaseAttract, ItemHelp, HelpPage, true},
        {GamePage, PhasePlay, ItemResumeGame, GamePage, false},
        {GamePage, PhasePlay, ItemOptions, OptionsPage, true},
        {GamePage, PhasePlay, ItemHighScores, HighScoresPage, true},
        {GamePage, PhasePlay, ItemHelp, HelpPage, true},
        // Back from the info and options pages: the game page while a game is under way.
        {HighScoresPage, PhaseAttract, ItemBack, MainPage, true},
        {HighScoresPage, PhaseGameOver, ItemBack, MainPage, true},
        {HighScoresPage, PhasePlay, ItemBack, GamePage, true},
        {HelpPage, PhaseCountdown, ItemBack, GamePage, true},
        {HelpPage, PhaseLevelComplete, ItemBack, GamePage, true},
        {HelpPage, PhaseNewGame, ItemBack, MainPage, true},
        {HelpPage, PhasePlay, ItemCapsules, CapsulesPage, true},
        {CapsulesPage, PhasePlay, ItemBack, HelpPage, true},
        {CapsulesPage, PhaseAttract, ItemBack, HelpPage, true},
        {OptionsPage, PhasePlay, ItemBack, GamePage, true},
        {OptionsPage, PhaseAttract, ItemBack, MainPage, true},
        {OptionsPage, PhaseAttract, ItemGraphics, GraphicsPage, true},
        {OptionsPage, PhaseAttract, ItemSounds, SoundsPage, true},
        {OptionsPage, PhaseAttract, ItemMusic, MusicPage, true},
        {OptionsPage, PhaseAttract, ItemThemeColor, ThemeColorPage, true},
        {OptionsPage, PhaseAttract, ItemMouseSpeed, MouseSpeedPage, true},
        {MouseSpeedPage, PhasePlay, ItemBack, OptionsPage, true},
        {GraphicsPage, PhaseAttract, ItemScreenResolution, ResolutionPage, true},
        {GraphicsPage, PhasePlay, ItemRenderScale, RenderScalePage, true},
        {RenderScalePage, PhasePlay, ItemBack, GraphicsPage, true},
        {GraphicsPage, PhaseAttract, ItemObjectDetailLevel, ObjectDetailPage, true},
        {GraphicsPage, PhaseAttract, ItemTextureDetail, TextureDetailPage, true},
        {GraphicsPage, PhasePlay, ItemBack, OptionsPage, true},
        {SoundsPage, PhaseAttract, ItemBack, OptionsPage, true},
        {MusicPage, PhaseAttract, ItemBack, OptionsPage, true},
        {ThemeColorPage, PhaseAttract, ItemBack, OptionsPage, true},
        {ResolutionPage, PhaseAttract, ItemBack, GraphicsPage, true},
        {ObjectDetailPage, PhaseAttract, ItemBack, GraphicsPage, true},
        {TextureDetailPage, PhaseAttract, ItemBack, GraphicsPage, true},
    };
    for (const auto &c : cases) {
        // Assigned directly, so that a row can begin in any phase without playing a game up to it.
        session().phase = c.phase;
        // Set again for each row, because the Resume Game row leaves the menus hidden.
        menus().state.visible = true;
        click(c.page, c.item);
        EXPECT_EQ(menus().state.page, c.toPage) << menus().item(c.item).label << " on page " << c.page;
        EXPECT_EQ(menus().state.visible, c.visible) << menus().item(c.item).label << " on page " << c.page;
        EXPECT_EQ(session().phase, c.phase) << "a page link leaves the game alone";
    }
}

// Follows one game through the menus. New Game already moves to the game page while hiding the
// menus, so that they open on that page when called up during play.
TEST_F(MenuTest, NewGameEndGameAndQuit) {
    click(MainPage, ItemNewGame);
    EXPECT_EQ(menus().state.page, GamePage);
    EXPECT_FALSE(menus().state.visible);
    EXPECT_EQ(session().phase, PhaseNewGame);

    session().phase = PhasePlay;
    menus().state.visible = true;
    // Chosen to be higher than the scores in the table. The table is kept in rising order, so the
    // best score is its last element, and that is where the check below looks for it.
    session().scoreBoard.score = 123450;
    click(GamePage, ItemEndGame);
    EXPECT_EQ(menus().state.page, ConfirmPage) << "a game in progress is ended only when the player says Yes";
    EXPECT_EQ(session().phase, PhasePlay);
    click(ConfirmPage, ItemYes);
    EXPECT_EQ(session().phase, PhaseGameOver);
    EXPECT_EQ(menus().state.page, MainPage) << "the main page, not the high scores that game over opens";
    EXPECT_TRUE(menus().state.visible);
    EXPECT_EQ(session().highScores.back(), 123450) << "the score went into the table";
    // TearDown restores the table but not the current score, so it is cleared here.
    session().scoreBoard.score = 0;

    // Quit acts at once only when no game is on. In play it would open the question, and the phase
    // would not change yet.
    session().phase = PhaseAttract;
    click(MainPage, ItemQuit);
    EXPECT_EQ(session().phase, PhaseQuit);
    EXPECT_FALSE(menus().state.visible);
}

TEST_F(MenuTest, AClickOnNoItemChangesNothing) {
    GameApp &app = testApp();
    for (int page = 0; page < MenuPageCount; ++page) {
        // One point outside the window, one in the top left corner, and one in the middle just
        // above the bottom edge, below the lowest buttons.
        for (const Point p : {Point{-1, -1}, Point{5, 5}, Point{400, 595}}) {
            menus().state.page = page;
            // Copied afresh for each point, so a change made by one click is not hidden by
            // comparing with a state that already contains it.
            const Settings before = app.settings;
            menus().clickPage(page, p.x, p.y);
            EXPECT_EQ(menus().state.page, page);
            EXPECT_TRUE(menus().state.visible);
            EXPECT_EQ(session().phase, PhaseAttract);
            EXPECT_EQ(app.settings.fpsCounter, before.fpsCounter);
            EXPECT_EQ(app.settings.objectDetail, before.objectDetail);
            EXPECT_EQ(app.settings.dynamicLighting, before.dynamicLighting);
            EXPECT_FALSE(menus().rebuildMeshes);
        }
    }
}

// A toggle may go on only if the matching capability is there. Settings and capabilities share a
// type, so one member pointer picks the same field from both.
TEST_F(MenuTest, GraphicsTogglesObeyTheCapabilitiesAndRecomputeTheRenderPath) {
    GameApp &app = testApp();
    const struct {
        MenuItemId item;
        bool Settings::*member;
    } toggles[] = {{ItemDynamicLighting, &Settings::dynamicLighting},
                   {ItemDynamicShadows, &Settings::dynamicShadows},
                   {ItemProgramableShaders, &Settings::programmableShaders}};
    for (const auto &t : toggles) {
        for (const bool capable : {true, false}) {
            app.capabilities.*t.member = capable;
            const bool start = app.settings.*t.member;
            // Three clicks show on, off and on again, or the reverse. With the capability, a
            // setting that starts off is expected to be on, off, on; without it, every click must
            // leave it off.
            for (int n = 1; n <= 3; ++n) {
                // A value the click has to replace. If the handler did not work out the path
                // again, the -1 would remain and the comparison below would fail.
                app.renderPath = -1;
                click(GraphicsPage, t.item);
                // Odd clicks give the opposite of the starting value and even clicks give it back.
                // Starting from on, the first click makes (true != true), which is off.
                const bool want = capable ? ((n % 2 == 1) != start) : false;
                EXPECT_EQ(app.settings.*t.member, want)
                    << menus().item(t.item).label << (capable ? " capable" : " not capable") << ", click "
                    << n;
                EXPECT_EQ(app.renderPath, computeRenderPath(app.settings)) << menus().item(t.item).label;
                EXPECT_EQ(menus().state.page, GraphicsPage);
            }
        }
        // An odd number of clicks leaves a capable setting flipped. The render path depends on the
        // settings as a whole, so the next toggle starts from the saved ones again.
        app.capabilities = savedCapabilities;
        app.settings = savedSettings;
    }
    // With the driver's own capability the click switches shaders on where
    // the light shader runs, and nothing can switch them on where it does not.
    app.settings.programmableShaders = false;
    click(GraphicsPage, ItemProgramableShaders);
    // One comparison covers both kinds of machine: it expects on where the capability is true and
    // off where it is false.
    EXPECT_EQ(app.settings.programmableShaders, app.capabilities.programmableShaders);
    app.settings = savedSettings;

    // Expects the counter to be off in the saved settings, so the first click switches it on and
    // the second off.
    click(OptionsPage, ItemFpsCounter);
    EXPECT_TRUE(app.settings.fpsCounter);
    click(OptionsPage, ItemFpsCounter);
    EXPECT_FALSE(app.settings.fpsCounter);
}

TEST_F(MenuTest, ObjectDetailChoicesAskForAMeshRebuild) {
    // The index in this list is the value stored in the settings: Very Low is 0 and Ultra High is
    // 5.
    const MenuItemId levels[] = {ItemVeryLow, ItemLow, ItemMedium, ItemHigh, ItemVeryHigh, ItemUltraHigh};
    for (int level = 5; level >= 0; --level) {
        // Cleared before every click. Otherwise the request left by the previous level would make
        // the check pass for a click that raised none.
        menus().rebuildMeshes = false;
        click(ObjectDetailPage, levels[level]);
        EXPECT_EQ(testApp().settings.objectDetail, level);
        EXPECT_TRUE(menus().rebuildMeshes) << level;
        EXPECT_EQ(menus().state.page, ObjectDetailPage);
    }
}

// Each render scale sets the choice the frame reads, the marker stands beside
// it alone, and the page stays open.
TEST_F(MenuTest, RenderScaleChoicesSetTheSceneShareAndMarkIt) {
    GameApp &app = testApp();
    // Runs in step with the choices below: the item at an index must store the value at the same
    // index.
    const MenuItemId items[] = {ItemScale100, ItemScale75, ItemScale50, ItemScaleAuto};
    const int choices[] = {100, 75, 50, kRenderScaleAuto};
    // Reads a single pixel where the marker's middle would be, half a button height left of the
    // button. A button from y 280 to 320 with its left edge at 300 is sampled at (280, 300). It is
    // only meaningful after a frame has been drawn.
    auto markerAt = [&](MenuItemId id) {
        const PixelRect button = menus().item(id).buttonRect();
        const int d = button.bottom - button.top;
        return brightness(readPixel(button.left - d / 2, (button.top + button.bottom) / 2)) > 150;
    };
    for (int k : {3, 2, 1, 0}) {
        click(RenderScalePage, items[k]);
        EXPECT_EQ(app.settings.renderScale, choices[k]) << menus().item(items[k]).label;
        EXPECT_EQ(menus().state.page, RenderScalePage);
        drawMenuOnBlack();
        // All four places are read after each choice, so a marker that failed to leave its old
        // place is caught as well as one that failed to appear.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(markerAt(items[j]), j == k) << "chosen " << choices[k] << ", beside " << choices[j];
        }
    }
    app.settings.renderScale = savedSettings.renderScale;
}

// A choice takes effect at once in the shared theme colour, from which the items derive their own.
TEST_F(MenuTest, ThemeChoicesSetTheButtonColour) {
    const struct {
        MenuItemId item;
        Vector3 colour;
    } cases[] = {{ItemBlue, {0, 0, 1}},  {ItemCyan, {0, 1, 1}},   {ItemGreen, {0, 1, 0}},
                 {ItemRed, {1, 0, 0}},   {ItemViolet, {1, 0, 1}}, {ItemWhite, {1, 1, 1}},
                 {ItemYellow, {1, 1, 0}}};
    for (const auto &c : cases) {
        click(ThemeColorPage, c.item);
        EXPECT_EQ(themeColor, c.colour) << menus().item(c.item).label;
        // Violet (1, 0, 1) must give (0.5, 0, 0.5). Halves of 0 and 1 are exact in binary, so no
        // tolerance is needed.
        EXPECT_EQ(menus().item(c.item).color(), c.colour * splat(0.5f)) << "at rest: half the colour";
    }
}

// Goes through a larger window, a repeat of the same mode, full screen and back, and ends at 800 x
// 600. The order matters: leaving full screen must return to the 1024 x 768 chosen before it.
TEST_F(MenuTest, ResolutionChoicesChangeTheModeInPlaceAndRebuildTheMenus) {
    GameApp &app = testApp();
    // Kept to compare addresses. The mode has to change on the existing window, since a new one
    // would leave this pointer and others like it without an object.
    CL_DisplayWindow *window = app.displayWindow.get();
    menus().item(ItemBack).highlight = 0.5f;
    const size_t logBefore = logText().size();

    click(ResolutionPage, Item1024x768);
    EXPECT_EQ(app.displayWindow.get(), window) << "the same window";
    EXPECT_EQ(window->get_width(), 1024);
    EXPECT_EQ(window->get_height(), 768);
    // The settings store the mode's index, not its width: 400 x 300 is 0, 800 x 600 is 2 and 1024
    // x 768 is 3.
    EXPECT_EQ(app.settings.screenResolution, 3);
    EXPECT_EQ(menus().state.page, ResolutionPage);
    EXPECT_EQ(menus().item(ItemBack).highlight, 0.0f) << "the rebuild unlights every item";
    const std::string logged = logText().substr(logBefore);
    // The two messages must follow each other directly, which shows that the menus are set up
    // again right after the mode change. A search is used so that other lines may stand around the
    // pair.
    EXPECT_NE(logged.find("     Setting new screen mode.\n  :: Screen mode successfully set.\n"
                          "     Setting up menus.\n  :: Menus correctly set up.\n"),
              std::string::npos)
        << logged;
    // Laid out for 768 pixels of height now.
    EXPECT_EQ(centreOf(menus().item(Item1024x768)).y, 384);

    // The same mode again still goes through the change.
    const size_t logAgain = logText().size();
    click(ResolutionPage, Item1024x768);
    EXPECT_NE(logText().find("     Setting new screen mode.", logAgain), std::string::npos);

    // Full screen is the window at the screen's own size (the tests' screen
    // is 1600 x 1200), never the SDK's change of the display's mode.
    click(ResolutionPage, ItemFullscreen);
    EXPECT_TRUE(app.settings.fullscreen);
    EXPECT_EQ(app.displayWindow.get(), window) << "the same window";
    EXPECT_EQ(window->get_width(), 1600);
    EXPECT_EQ(window->get_height(), 1200);
    EXPECT_FALSE(window->is_fullscreen());
    // 0.7 of 1200 is 840; one pixel is allowed for rounding in the button's edges.
    EXPECT_NEAR(centreOf(menus().item(ItemFullscreen)).y, 840, 1) << "laid out for the screen";
    click(ResolutionPage, ItemFullscreen);
    EXPECT_FALSE(app.settings.fullscreen);
    // The full screen switch leaves the chosen resolution alone, and that is how the window finds
    // its way back to 1024 x 768.
    EXPECT_EQ(window->get_width(), 1024) << "back to the windowed mode";
    EXPECT_EQ(window->get_height(), 768);

    click(ResolutionPage, Item800x600);
    EXPECT_EQ(window->get_width(), 800);
    EXPECT_EQ(window->get_height(), 600);
    EXPECT_EQ(app.settings.screenResolution, 2);
}

TEST_F(MenuTest, TextureChoicesReloadAndTheMenusMeasureWithTheNewFont) {
    GameApp &app = testApp();
    // Only its address is used later. After the reload the object may be gone, so it must not be
    // read through this pointer.
    const CL_Font *oldFont = app.textures.gameFont.get();
    const size_t logBefore = logText().size();

    click(TextureDetailPage, ItemLow);
    EXPECT_EQ(app.settings.textureDetail, 1);
    EXPECT_NE(logText().find("     Unloading resources.", logBefore), std::string::npos);
    EXPECT_NE(logText().find("  :: Creating Resources from file low.xml.", logBefore), std::string::npos);
    // Stops the test if no font was loaded, because the next lines use it.
    ASSERT_TRUE(app.textures.gameFont);
    EXPECT_NE(app.textures.gameFont.get(), oldFont) << "a reload makes a new font";
    const CL_Size size = app.textures.gameFont->get_size("Medium");
    // The text box takes half the width to each side, rounded down, with one more pixel per side.
    // Widths of 60 and 61 both give 62.
    EXPECT_EQ(menus().item(ItemMedium).textBox().get_width(), 2 * (size.width / 2) + 2);

    // The level already in use reloads too.
    const size_t logAgain = logText().size();
    click(TextureDetailPage, ItemLow);
    EXPECT_NE(logText().find("  :: Creating Resources from file low.xml.", logAgain), std::string::npos);

    // Loads level 2 again, so that setting and textures agree when the test ends.
    click(TextureDetailPage, ItemMedium);
    EXPECT_EQ(app.settings.textureDetail, 2);
    EXPECT_EQ(menus().state.page, TextureDetailPage);
}

// Hovering raises the glow by 1.5 per second and leaving lowers it by 0.25 per second, as the
// numbers below work out. Only the page on show is updated.
TEST_F(MenuTest, GlowRisesOnTheHoveredItemAndFadesOnTheOthersOfThePageShown) {
    GameApp &app = testApp();
    // An eighth of a second is exact in binary, and so are the glows of Options and Quit derived
    // from it. That is why they can be compared without a tolerance.
    app.session.frameTimer->step = 0.125f;
    menus().state.page = MainPage;
    menus().item(ItemQuit).highlight = 0.25f;
    menus().item(ItemResumeGame).highlight = 0.3f;  // only on the game page
    const Point options = centreOf(menus().item(ItemOptions));

    menus().updateGlow(options.x, options.y);
    // From 0, one step adds 1.5 x 0.125 = 0.1875.
    EXPECT_EQ(menus().item(ItemOptions).highlight, 0.1875f);
    // One step takes off 0.25 x 0.125 = 0.03125, which brings 0.25 down to 0.21875.
    EXPECT_EQ(menus().item(ItemQuit).highlight, 0.21875f);
    // An item without glow stays at zero and does not fall below it.
    EXPECT_EQ(menus().item(ItemNewGame).highlight, 0.0f);
    EXPECT_EQ(menus().item(ItemResumeGame).highlight, 0.3f) << "items of other pages keep their glow";

    // Options is on the game page too: its glow is there when that page shows.
    menus().state.page = GamePage;
    const Point away{5, 5};
    menus().updateGlow(away.x, away.y);
    // The 0.1875 gained on the main page, less one step of 0.03125. The glow belongs to the item,
    // not to the page.
    EXPECT_EQ(menus().item(ItemOptions).highlight, 0.15625f);
}

// Draws the same pixel with the glow at 0 and at 0.5 and compares channel by channel, so neither
// the texture's own grey nor the theme has to be known exactly.
TEST_F(MenuTest, AButtonAtRestIsDrawnAtHalfTheThemeColour) {
    const MenuItem &quit = menus().item(ItemQuit);
    // Between the button's left edge and the label, clear of the bevel.
    const PixelRect button = quit.buttonRect();
    const PixelRect text = quit.textRect();
    const int x = (button.left + text.left) / 2;
    const int y = (button.top + button.bottom) / 2;
    for (const Vector3 theme : {Vector3(0, 1, 1), Vector3(1, 0, 0), Vector3(1, 1, 1)}) {
        themeColor = theme;
        menus().item(ItemQuit).highlight = 0.0f;
        drawMenuOnBlack();
        const Rgb rest = readPixel(x, y);
        menus().item(ItemQuit).highlight = 0.5f;
        drawMenuOnBlack();
        const Rgb full = readPixel(x, y);

        const int fullChannels[3] = {full.r, full.g, full.b};
        const int restChannels[3] = {rest.r, rest.g, rest.b};
        const float themeChannels[3] = {theme.x, theme.y, theme.z};
        for (int ch = 0; ch < 3; ++ch) {
            // A channel missing from the theme must stay dark whatever the glow; two steps are
            // allowed for rounding.
            if (themeChannels[ch] == 0.0f) {
                EXPECT_LE(fullChannels[ch], 2) << "channel " << ch;
                EXPECT_LE(restChannels[ch], 2) << "channel " << ch;
            } else {
                EXPECT_GT(fullChannels[ch], 150) << "the grey button face at full tint, channel " << ch;
                // A full value of 200 must come down to between 97 and 103 at rest.
                EXPECT_NEAR(restChannels[ch], fullChannels[ch] / 2.0, 3.0) << "channel " << ch;
            }
        }
    }
}

TEST_F(MenuTest, EveryOnOffItemHasALampThatShowsItsState) {
    GameApp &app = testApp();
    // Without the capability the shader lamp might never be drawn lit, whatever the setting says.
    app.capabilities.programmableShaders = true;  // so that it can be drawn on
    const struct {
        int page;
        MenuItemId item;
        bool Settings::*setting;
    } toggles[] = {
        {OptionsPage, ItemFpsCounter, &Settings::fpsCounter},
        {GraphicsPage, ItemDynamicLighting, &Settings::dynamicLighting},
        {GraphicsPage, ItemDynamicShadows, &Settings::dynamicShadows},
        {GraphicsPage, ItemProgramableShaders, &Settings::programmableShaders},
        {GraphicsPage, ItemCameraShake, &Settings::cameraShake},
        {ResolutionPage, ItemFullscreen, &Settings::fullscreen},
    };
    for (const auto &toggle : toggles) {
        menus().state.page = toggle.page;
        const PixelRect button = menus().item(toggle.item).buttonRect();
        const int d = button.bottom - button.top;
        // Draws a frame and adds up every second pixel in a square two button heights wide, just
        // left of the button and centred on it. For a height of 40 it reaches from 78 to 3 pixels
        // left of the button. Comparing two such sums needs no knowledge of the lamp's picture.
        auto lampBrightness = [&] {
            drawMenuOnBlack();
            int sum = 0;
            for (int y = button.top - d / 2 + 2; y < button.bottom + d / 2 - 2; y += 2) {
                for (int x = button.left - 2 * d + 2; x < button.left - 2; x += 2)
                    sum += brightness(readPixel(x, y));
            }
            return sum;
        };
        const std::string &label = menus().item(toggle.item).label;
        // Shadows are drawn only with the lighting: only then does their lamp show their state.
        if (toggle.item == ItemDynamicShadows)
            app.settings.dynamicLighting = true;
        // The settings are written directly, not clicked, so the test covers the drawing alone and
        // needs no mode change for full screen.
        app.settings.*toggle.setting = true;
        const int lit = lampBrightness();
        app.settings.*toggle.setting = false;
        const int unlit = lampBrightness();
        EXPECT_GT(unlit, 0) << label << ": a lamp is drawn either way";
        EXPECT_GT(lit, unlit) << label << ": the lit lamp is the brighter";
        // Nothing beyond the lamp's left edge.
        EXPECT_EQ(brightness(readPixel(button.left - 2 * d - 3, (button.top + button.bottom) / 2)), 0)
            << label;
    }
}

// The shake is the player's to switch, on any system, and the picture's path stays.
TEST_F(MenuTest, CameraShakeSwitchesOnAndOffAndStaysOnItsPage) {
    GameApp &app = testApp();
    ASSERT_TRUE(app.settings.cameraShake) << "on by default";
    // Taken before the clicks: unlike the other graphics toggles, this one must leave the render
    // path as it is.
    const int path = app.renderPath;
    // Starts from on, so the first click is expected to switch it off.
    for (const bool want : {false, true, false}) {
        click(GraphicsPage, ItemCameraShake);
        EXPECT_EQ(app.settings.cameraShake, want);
        EXPECT_EQ(menus().state.page, GraphicsPage);
        EXPECT_EQ(app.renderPath, path);
    }
}

TEST_F(MenuTest, AnOptionThisSystemCannotSwitchOnSaysSo) {
    GameApp &app = testApp();
    menus().state.page = GraphicsPage;
    const PixelRect button = menus().item(ItemProgramableShaders).buttonRect();
    const PixelRect next = menus().item(ItemBack).buttonRect();
    // Counts bright pixels in the gap between the button and Back, within the button's own width
    // and in every second column. The area has to be otherwise empty, or the zero expected at the
    // end would not hold.
    auto textUnderTheButton = [&] {
        drawMenuOnBlack();
        int lit = 0;
        // Under the button only: the lamp beside it reaches lower too.
        for (int y = button.bottom + 1; y < next.top; ++y) {
            for (int x = button.left; x < button.right; x += 2)
                lit += brightness(readPixel(x, y)) > 200 ? 1 : 0;
        }
        return lit;
    };
    app.capabilities.programmableShaders = false;
    EXPECT_GT(textUnderTheButton(), 20) << "a note under the button";
    // The same area without the note. This also proves that the pixels counted before were the
    // note and nothing else on the page.
    app.capabilities.programmableShaders = true;
    EXPECT_EQ(textUnderTheButton(), 0) << "no note where it can be switched on";
}

// Has to run before the pointer is first moved. The test that sets the mouse position is declared
// further down, and tests run in the order of declaration by default.
TEST_F(MenuTest, BeforeThePointerFirstMovesThePaddleStaysInTheMiddle) {
    GameApp &app = testApp();
    // Nothing in this process moves the pointer: the SDK has no position yet.
    ASSERT_EQ(app.displayWindow->get_ic()->get_mouse().get_x(), -1);
    app.session.enterPhase(PhaseNewGame);
    app.menus.state.visible = false;
    // One update carries the new game into its countdown, a phase in which the input step could
    // already move the paddle.
    app.frame.run(GameFrame::Update);
    ASSERT_EQ(app.session.phase, PhaseCountdown);
    menus().handleMenuInput();
    EXPECT_EQ(app.session.paddle.position, Vector3()) << "not pinned in a corner by the position -1, -1";
}

// The texture and object pages each have their own setting, so most rows give the two different
// values: a marker drawn from the wrong one then stands beside the wrong button.
TEST_F(MenuTest, DetailMarkersStandBesideTheCurrentLevel) {
    GameApp &app = testApp();
    // The ball picture's middle, a square of the button's height left of the button.
    auto markerAt = [&](MenuItemId id) {
        const PixelRect button = menus().item(id).buttonRect();
        const int d = button.bottom - button.top;
        return brightness(readPixel(button.left - d / 2, (button.top + button.bottom) / 2)) > 150;
    };
    const struct {
        int page;
        int objectDetail, textureDetail;
        MenuItemId marked;
    } cases[] = {
        {ObjectDetailPage, 0, 2, ItemVeryLow},
        {ObjectDetailPage, 3, 2, ItemHigh},
        {ObjectDetailPage, 5, 2, ItemUltraHigh},
        {TextureDetailPage, 1, 1, ItemLow},
        {TextureDetailPage, 1, 3, ItemHigh},
        // Level 5 comes only from the settings file: beside Ultra High's place, no button there.
        {TextureDetailPage, 1, 5, ItemUltraHigh},
    };
    // All six levels are tried on both pages. An item can be measured even on a page that does not
    // list it, which shows that no marker stands in an empty place.
    const MenuItemId candidates[] = {ItemVeryLow, ItemLow, ItemMedium, ItemHigh, ItemVeryHigh, ItemUltraHigh};
    for (const auto &c : cases) {
        // Written directly, with no reload and no mesh rebuild, since only the marker's place is
        // of interest.
        app.settings.objectDetail = c.objectDetail;
        app.settings.textureDetail = c.textureDetail;
        menus().state.page = c.page;
        drawMenuOnBlack();
        for (MenuItemId id : candidates) {
            // True for the marked item alone, so a missing marker and a second one both fail.
            EXPECT_EQ(markerAt(id), id == c.marked)
                << "page " << c.page << ", detail " << c.objectDetail << "/" << c.textureDetail << ", beside "
                << menus().item(id).label;
        }
    }
    // Without this, TearDown would find a changed detail and load the textures again for nothing.
    app.settings.textureDetail = savedSettings.textureDetail;  // never reloaded here
}

TEST_F(MenuTest, HighScoresStandInRowsFromTheBottomUp) {
    GameApp &app = testApp();
    // In rising order, as the table is kept; the last one is the best.
    app.session.highScores = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    menus().state.page = HighScoresPage;
    drawMenuOnBlack();
    // At 800 x 600 the rows are 30 pixels apart, place 10 at y 390 up to place 1 at y 120,
    // place numbers from x 340 and scores from x 400.
    auto rowHasText = [](int x0, int top) {
        for (int y = top; y < top + 24; ++y) {
            for (int x = x0; x < x0 + 30; ++x) {
                if (brightness(readPixel(x, y)) > 300)
                    return true;
            }
        }
        return false;
    };
    for (int place = 1; place <= 10; ++place) {
        // Place 1 gives 120 and place 10 gives 390.
        const int top = 90 + 30 * place;
        EXPECT_TRUE(rowHasText(340, top)) << "place number " << place;
        EXPECT_TRUE(rowHasText(400, top)) << "score of place " << place;
    }
    // 420 is one row below place 10, and 90, used next, is one row above place 1.
    EXPECT_FALSE(rowHasText(340, 420)) << "nothing below place 10";
    EXPECT_FALSE(rowHasText(400, 90)) << "nothing above place 1";
    EXPECT_FALSE(rowHasText(300, 120)) << "nothing left of the place numbers";
}

TEST_F(MenuTest, HelpTextFillsTheMiddleOfTheWindow) {
    menus().state.page = HelpPage;
    drawMenuOnBlack();
    const PixelRect back = menus().item(ItemBack).buttonRect();
    // Every third pixel in both directions is enough to tell text from black, and the glow of
    // bright letters inside Back's button is left out of the count.
    int inside = 0, outside = 0;
    for (int y = 0; y < 600; y += 3) {
        for (int x = 0; x < 800; x += 3) {
            if (brightness(readPixel(x, y)) < 300 || pixelRectContains(back, x, y))
                continue;
            // The middle three quarters of an 800 x 600 window in each direction.
            const bool inHelp = x >= 100 && x < 700 && y >= 75 && y < 525;
            (inHelp ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(MenuTest, ScreenshotsOfThePagesForPeopleToLookAt) {
    GameApp &app = testApp();
    // Scores from one to five digits, so the pictures show how the columns line up.
    app.session.highScores = {0, 0, 120, 340, 560, 1200, 2500, 3990, 10250, 42000};
    screenshotPage(MainPage, "menu-main.png");
    // Lights one button, so that the graphics page shows a glowing item beside those at rest.
    menus().item(ItemTextureDetail).highlight = 0.5f;
    screenshotPage(GraphicsPage, "menu-graphics.png");
    screenshotPage(HighScoresPage, "menu-high-scores.png");
    screenshotPage(HelpPage, "menu-help.png");
    screenshotPage(CapsulesPage, "menu-capsules.png");
    screenshotPage(RulesPage, "menu-rules.png");
    screenshotPage(TextureDetailPage, "menu-texture-detail.png");
    app.settings.fpsCounter = true;
    screenshotPage(OptionsPage, "menu-options-fps-on.png");
    app.settings.fullscreen = false;
    screenshotPage(ResolutionPage, "menu-resolution.png");
    themeColor = Vector3(1, 1, 0);
    screenshotPage(ThemeColorPage, "menu-theme-yellow.png");
    for (const char *file : {"menu-main.png", "menu-graphics.png", "menu-high-scores.png", "menu-help.png",
                             "menu-capsules.png", "menu-rules.png", "menu-texture-detail.png",
                             "menu-theme-yellow.png", "menu-options-fps-on.png", "menu-resolution.png"}) {
        // Opened at the end, so the position is the file's size. A file that could not be opened
        // gives -1 and fails the check too.
        std::ifstream shot(screenshotDir() + "/" + file, std::ios::binary | std::ios::ate);
        EXPECT_GT(static_cast<long>(shot.tellg()), 1000L) << file << " in " << screenshotDir();
    }
}

// The sound pages share their volume items; the page decides which choice a
// click changes and which one the marker shows.
TEST_F(MenuTest, SoundPagesSwitchAndSetTheirOwnVolume) {
    GameApp &app = testApp();
    // A reference to the live settings, so the clicks below show up in it without reading it
    // again.
    SoundSettings &sound = app.settings.sound;
    // Starts from the defaults, in which both switches are on; the first click on either is
    // therefore expected to switch it off.
    sound = SoundSettings();
    click(SoundsPage, ItemSoundEffects);
    EXPECT_FALSE(sound.effects);
    EXPECT_TRUE(sound.music);
    click(SoundsPage, ItemVolume40);
    EXPECT_EQ(sound.effectsVolume, 40);
    // The volume items are the same objects on both pages, so the choice that was not meant must
    // be shown to be untouched.
    EXPECT_EQ(sound.musicVolume, SoundSettings().musicVolume);
    click(MusicPage, ItemMusicSwitch);
    EXPECT_FALSE(sound.music);
    click(MusicPage, ItemVolume100);
    EXPECT_EQ(sound.musicVolume, 100);
    EXPECT_EQ(sound.effectsVolume, 40);
    click(SoundsPage, ItemSoundEffects);
    EXPECT_TRUE(sound.effects);
    EXPECT_EQ(menus().state.page, SoundsPage);

    auto markerAt = [&](MenuItemId id) {
        const PixelRect button = menus().item(id).buttonRect();
        const int d = button.bottom - button.top;
        return brightness(readPixel(button.left - d / 2, (button.top + button.bottom) / 2)) > 150;
    };
    const MenuItemId volumes[] = {ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100};
    for (int page : {SoundsPage, MusicPage}) {
        // The settings now hold 40 for effects and 100 for music. The same five items must
        // therefore be marked differently depending on the page alone.
        menus().state.page = page;
        drawMenuOnBlack();
        const MenuItemId marked = page == SoundsPage ? ItemVolume40 : ItemVolume100;
        for (MenuItemId id : volumes) {
            EXPECT_EQ(markerAt(id), id == marked) << "page " << page << ", " << menus().item(id).label;
        }
    }
    sound = savedSettings.sound;
}

// Clicks and hovers on items are recorded for the sound system; a click
// beside every button is not.
TEST_F(MenuTest, ClicksAndHoversOnItemsAreHeard) {
    // The list is shared and earlier tests may have left entries in it, which would upset the
    // counts.
    menus().sounds.clear();
    menus().state.page = OptionsPage;
    const Point graphics = centreOf(menus().item(ItemGraphics));
    // Three steps: coming onto the item, staying on it and leaving it for an empty corner. Only
    // the first may add an entry.
    menus().updateGlow(graphics.x, graphics.y);
    menus().updateGlow(graphics.x, graphics.y);
    menus().updateGlow(2, 2);
    ASSERT_EQ(menus().sounds.size(), 1u) << "one hover for coming onto an item, none for staying or leaving";
    EXPECT_EQ(menus().sounds[0].kind, GameEventKind::MenuHover);

    menus().sounds.clear();
    // Noting a click is separate from carrying it out, so the page does not change here and the
    // same point can be judged twice.
    menus().noteClick(graphics.x, graphics.y);
    menus().noteClick(2, 2);
    ASSERT_EQ(menus().sounds.size(), 1u);
    EXPECT_EQ(menus().sounds[0].kind, GameEventKind::MenuClick);
    menus().sounds.clear();
}

// ---- the mends of a new player's first hour ----

namespace {

// The edges at right and bottom do not belong to a box, so boxes that merely touch do not overlap:
// one ending at x 100 and one starting at x 100 give false.
bool boxesOverlap(const PixelRect &a, const PixelRect &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// The rows cover both items in phases with and without a game at stake. A row that asks is
// answered twice, first with No and then with Yes.
TEST_F(MenuTest, EndGameAndQuitAskWhileAGameIsOnAndOnlyYesActs) {
    const struct {
        int page;
        MenuItemId item;
        int phase;
        bool asks;
    } cases[] = {
        {GamePage, ItemEndGame, PhasePlay, true},
        {GamePage, ItemEndGame, PhaseCountdown, true},
        {GamePage, ItemEndGame, PhaseLevelComplete, true},
        {MainPage, ItemQuit, PhasePlay, true},
        {MainPage, ItemQuit, PhaseCountdown, true},
        // The game is already over: nothing to lose.
        {GamePage, ItemEndGame, PhaseGameOver, false},
        {MainPage, ItemQuit, PhaseGameOver, false},
        {MainPage, ItemQuit, PhaseAttract, false},
    };
    for (const auto &c : cases) {
        session().phase = c.phase;
        menus().state.visible = true;
        click(c.page, c.item);
        const std::string what = menus().item(c.item).label + " in phase " + std::to_string(c.phase);
        // The phase the item leads to once it acts, whether at once or after Yes.
        const int ended = c.item == ItemEndGame ? PhaseGameOver : PhaseQuit;
        if (!c.asks) {
            EXPECT_EQ(session().phase, ended) << what << ": acts at once";
            EXPECT_NE(menus().state.page, ConfirmPage) << what;
            continue;
        }
        EXPECT_EQ(menus().state.page, ConfirmPage) << what;
        EXPECT_EQ(session().phase, c.phase) << what << ": nothing ended yet";
        EXPECT_TRUE(menus().state.visible) << what;
        click(ConfirmPage, ItemNo);
        EXPECT_EQ(menus().state.page, c.page) << what << ": No goes back where it was asked";
        EXPECT_EQ(session().phase, c.phase) << what;

        // No has closed the question, so it has to be asked again before Yes can be given.
        click(c.page, c.item);
        click(ConfirmPage, ItemYes);
        EXPECT_EQ(session().phase, ended) << what << ": Yes";
    }
}

// The keys on the question: Escape and the right button answer No and keep
// the game paused; Return answers Yes; elsewhere Return does nothing.
TEST_F(MenuTest, EscapeCancelsTheQuestionAndReturnConfirmsIt) {
    session().phase = PhasePlay;
    menus().state.visible = true;
    menus().state.page = OptionsPage;
    // Puts a press into the queue as if the window had reported it: the code, whether it is a
    // mouse button, and the text it typed. Nothing happens until handleMenuInput reads the queue.
    menus().presses.add(CL_KEY_RETURN, false, "\r");
    menus().handleMenuInput();
    EXPECT_EQ(menus().state.page, OptionsPage) << "Return does nothing off the question";
    EXPECT_TRUE(menus().state.visible);

    for (const PressedKey &no :
         {PressedKey{CL_KEY_ESCAPE, false, ""}, PressedKey{CL_MOUSE_RIGHT, true, ""}}) {
        // Asks anew in each round, since the answer before has closed the question.
        click(GamePage, ItemEndGame);
        ASSERT_EQ(menus().state.page, ConfirmPage);
        menus().presses.add(no.id, no.mouse, no.text);
        menus().handleMenuInput();
        EXPECT_TRUE(menus().state.visible) << "the menus stay up: no resume" << no.id;
        EXPECT_EQ(menus().state.page, GamePage) << no.id;
        EXPECT_EQ(session().phase, PhasePlay) << no.id;
        // A press left in the queue would be handled again in the next frame, this time on the
        // game page.
        EXPECT_TRUE(menus().presses.empty()) << "each press is handled once";
    }

    click(GamePage, ItemEndGame);
    // The keypad's Enter has a code of its own but must answer like Return.
    menus().presses.add(XK_KP_Enter, false, "\r");
    menus().handleMenuInput();
    EXPECT_EQ(session().phase, PhaseGameOver);
    EXPECT_EQ(menus().state.page, MainPage);
    EXPECT_TRUE(menus().state.visible);
}

// "Yes" must lie where no double-click can reach it: not on End Game, Quit or
// Back, whose second press would land on it, at any window size.
TEST_F(MenuTest, YesStandsApartFromEndGameQuitAndBack) {
    GameApp &app = testApp();
    CL_Font &font = *app.textures.gameFont;
    // Changed for every shape below, so the scale in use is remembered and put back at the end.
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    // Works out a button's box for any window size without changing the window. The font's scale
    // has to be set for that size beforehand, since the text's measure goes into the box.
    auto boxOf = [&](MenuItemId id, int width, int height) {
        const MenuItem &item = menus().item(id);
        const CL_Size size = font.get_size(item.label);
        return menuButtonBox(width, height, size.width, size.height, item.yFraction);
    };
    struct Shape {
        int width, height;
        float scale;
    };
    std::vector<Shape> shapes;
    for (int mode = 0; mode < kScreenModeCount; ++mode) {
        const ScreenSize size = screenModeSize(mode);
        shapes.push_back({size.width, size.height, app.fontScale[mode]});
    }
    // Wide windows have no entry in the table of modes. Their font scale follows from a width in
    // which 1600 means full size, so 1200 would give 0.75.
    for (const ScreenSize wide : {ScreenSize{1920, 1080}, ScreenSize{2560, 1080}, ScreenSize{1366, 768}})
        shapes.push_back({wide.width, wide.height, fourThirdsWidth(wide) / 1600.0f});
    for (const Shape &shape : shapes) {
        font.set_scale(shape.scale, shape.scale);
        const PixelRect yes = boxOf(ItemYes, shape.width, shape.height);
        for (const MenuItemId there : {ItemEndGame, ItemQuit, ItemBack}) {
            EXPECT_FALSE(boxesOverlap(yes, boxOf(there, shape.width, shape.height)))
                << shape.width << "x" << shape.height << ": Yes on " << menus().item(there).label;
        }
    }
    font.set_scale(scaleX, scaleY);
}

// The first half clicks through the colours. The second writes sizes into the settings without
// applying them, to separate the size chosen from the size the window really has.
TEST_F(MenuTest, MarkersShowTheSizeAndTheColourInForce) {
    GameApp &app = testApp();
    auto markerAt = [&](MenuItemId id) {
        const PixelRect button = menus().item(id).buttonRect();
        const int d = button.bottom - button.top;
        return brightness(readPixel(button.left - d / 2, (button.top + button.bottom) / 2)) > 150;
    };
    const MenuItemId colours[] = {ItemBlue, ItemCyan, ItemGreen, ItemRed, ItemViolet, ItemWhite, ItemYellow};
    for (const MenuItemId inForce : colours) {
        click(ThemeColorPage, inForce);
        drawMenuOnBlack();
        for (const MenuItemId id : colours)
            EXPECT_EQ(markerAt(id), id == inForce)
                << "theme " << menus().item(inForce).label << ", beside " << menus().item(id).label;
    }

    const MenuItemId sizes[] = {Item400x300, Item640x480, Item800x600, Item1024x768, Item1600x1200};
    // In a window the marker follows the real size, so a choice of 1600 x 1200 that was not
    // reached still marks 800 x 600. In full screen the window has the screen's size, and the
    // marker shows the choice that leaving it would return to.
    const struct {
        const char *what;
        int chosen;
        bool fullscreen;
        MenuItemId marked;
    } cases[] = {
        {"the window's own size", 2, false, Item800x600},
        {"a choice the screen had no room for: the size the window has", 4, false, Item800x600},
        {"in full screen, the size chosen for the window", 1, true, Item640x480},
    };
    menus().state.page = ResolutionPage;
    for (const auto &c : cases) {
        app.settings.screenResolution = c.chosen;  // not applied: the window stays 800 x 600
        app.settings.fullscreen = c.fullscreen;
        drawMenuOnBlack();
        for (const MenuItemId id : sizes)
            EXPECT_EQ(markerAt(id), id == c.marked) << c.what << ", beside " << menus().item(id).label;
    }
}

TEST_F(MenuTest, WithoutTheLightingTheShadowsLampIsDimmedAndSaysWhy) {
    GameApp &app = testApp();
    // With both capabilities present, a note can only come from the lighting being off and not
    // from a system unable to do it.
    app.capabilities.dynamicLighting = app.capabilities.dynamicShadows = true;
    menus().state.page = GraphicsPage;
    const PixelRect button = menus().item(ItemDynamicShadows).buttonRect();
    const int d = button.bottom - button.top;
    // Draws with the two settings given and measures twice in the same frame: the summed
    // brightness of the lamp's square left of the button, and the number of bright pixels from the
    // button's right edge to the window's.
    auto lampAndNote = [&](bool lighting, bool shadows, int &lamp, int &note) {
        app.settings.dynamicLighting = lighting;
        app.settings.dynamicShadows = shadows;
        drawMenuOnBlack();
        // The whole frame is read once, which saves a separate read for each of the many pixels
        // below.
        const Frame frame = readFrame();
        lamp = note = 0;
        for (int y = button.top - d / 2 + 2; y < button.bottom + d / 2 - 2; y += 2) {
            for (int x = button.left - 2 * d + 2; x < button.left - 2; x += 2)
                lamp += brightness(frame.at(x, y));
        }
        for (int y = button.top; y < button.bottom; ++y) {
            for (int x = button.right + 1; x < frame.width; ++x)
                note += brightness(frame.at(x, y)) > 300 ? 1 : 0;
        }
    };
    int unlitLamp, noNote, dimmedLamp, note, dimmedLampWithShadowsOff, noteAgain;
    lampAndNote(true, false, unlitLamp, noNote);
    lampAndNote(false, true, dimmedLamp, note);
    // The shadows' own setting is the only difference from the call before, so the lamp must come
    // out the same.
    lampAndNote(false, false, dimmedLampWithShadowsOff, noteAgain);
    EXPECT_GT(dimmedLamp, 0) << "a lamp is still drawn";
    // If the unlit lamp sums to 9000, the dimmed one has to stay below 6000, a gap wider than the
    // flicker allowed for below.
    EXPECT_LT(dimmedLamp, unlitLamp * 2 / 3) << "dimmer than an unlit lamp";
    // The lamp's frames flicker: alike within a tenth.
    EXPECT_NEAR(dimmedLamp, dimmedLampWithShadowsOff, dimmedLamp / 10) << "whatever the shadows' own setting";
    EXPECT_EQ(noNote, 0);
    EXPECT_GT(note, 20) << "a note beside the button";
    // The note ends inside the window.
    const Frame frame = readFrame();
    // The last column must be dark along the button's height; bright pixels there would mean that
    // the text was cut off by the window.
    for (int y = button.top; y < button.bottom; ++y)
        EXPECT_LT(brightness(frame.at(frame.width - 1, y)), 300) << "row " << y;
}

// White labels on a lit button of any theme: the pixels around the letters are
// dark enough to read them by, as the eye weighs colours (green the most).
TEST_F(MenuTest, LitLabelsStayLegibleInEveryTheme) {
    const MenuItemId colours[] = {ItemBlue, ItemCyan, ItemGreen, ItemRed, ItemViolet, ItemWhite, ItemYellow};
    menus().state.page = ThemeColorPage;
    for (const MenuItemId theme : colours) {
        // The colour is chosen first and the glow set afterwards, so the frame shows every button
        // at full tint.
        click(ThemeColorPage, theme);
        for (const MenuItemId id : colours)
            menus().item(id).highlight = 0.5f;
        drawMenuOnBlack();
        const Frame frame = readFrame();
        const PixelRect text = menus().item(theme).textRect();
        long around = 0, count = 0;
        // Two pixels are left out at each side, so that the neighbours read below still lie inside
        // the text's rectangle.
        for (int y = text.top + 2; y < text.bottom - 2; ++y) {
            for (int x = text.left + 2; x < text.right - 2; ++x) {
                if (luma(frame.at(x, y)) < 235)
                    continue;  // not a letter's core
                // Looks two pixels away in four directions, past the letter's smoothed edge.
                // Neighbours that are white themselves belong to the letter and are not counted.
                for (const Point n : {Point{x - 2, y}, Point{x + 2, y}, Point{x, y - 2}, Point{x, y + 2}}) {
                    const int b = luma(frame.at(n.x, n.y));
                    if (b < 235) {
                        around += b;
                        ++count;
                    }
                }
            }
        }
        // Also guards the division below, which would have nothing to divide by if no letter had
        // been drawn.
        ASSERT_GT(count, 50) << menus().item(theme).label << ": the label is drawn";
        EXPECT_LT(around / count, 110) << menus().item(theme).label << ": dark around the white letters";
    }
}

// Repeats the check in a small window, where the text has the least room between the wheels above
// and Back below. It ends at 400 x 300, and TearDown brings the window back because the resolution
// setting then differs.
TEST_F(MenuTest, HelpTextKeepsClearOfTheScoreWheelsAndBack) {
    GameApp &app = testApp();
    for (const MenuItemId size : {Item800x600, Item400x300}) {
        click(ResolutionPage, size);
        menus().state.page = HelpPage;
        drawMenuOnBlack();
        const int width = app.displayWindow->get_width();
        const int height = app.displayWindow->get_height();
        const Frame frame = readFrame();
        // The limits come from the layout functions and not from fixed numbers, so they fit both
        // window sizes.
        const HudRect wheels = wheelRect(0, hudUnit(width, height), width, height);
        const PixelRect back = menus().item(ItemBack).buttonRect();
        int text = 0, aboveOrBelow = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (brightness(frame.at(x, y)) < 300 || pixelRectContains(back, x, y))
                    continue;
                ++text;
                // Counts text that is level with the wheels or with Back at any x, not only text
                // that touches them.
                aboveOrBelow += y < wheels.bottom || y >= back.top ? 1 : 0;
            }
        }
        EXPECT_GT(text, 400) << width << "x" << height;
        EXPECT_EQ(aboveOrBelow, 0) << width << "x" << height << ": nothing beside the wheels or Back";
    }
}

// Press by press through the SDK's own signals' queue; a pump of the window's
// events with no input step in between (the editor's frames) drops them.
TEST_F(MenuTest, PressesAreHandledOnceAndDroppedWhenTheMenuDidNotRead) {
    session().phase = PhasePlay;
    menus().state.visible = false;
    // Deliberately not the page expected below: opening the menus in play must go to the game
    // page, whatever was shown last.
    menus().state.page = OptionsPage;
    menus().presses.add(CL_KEY_ESCAPE, false, "");
    menus().handleMenuInput();
    EXPECT_TRUE(menus().state.visible);
    EXPECT_EQ(menus().state.page, GamePage) << "opened in play on the first page";
    EXPECT_TRUE(menus().presses.empty());

    menus().presses.add(CL_KEY_ESCAPE, false, "");
    // Pumps the window's events once. The input step just before allows one pump to pass without
    // loss; a second in a row means that nobody read the queue.
    CL_System::keep_alive(1);
    EXPECT_EQ(menus().presses.size(), 1u) << "the pump after an input step keeps them for the next";
    CL_System::keep_alive(1);
    EXPECT_TRUE(menus().presses.empty()) << "a frame without the menu's input: not the menu's presses";
    // Nothing is left to handle, so the menus stay as they are.
    menus().handleMenuInput();
    EXPECT_TRUE(menus().state.visible);
}

// Hidden in play, the menus leave the paddle where it stands: the pointer is
// brought over it, and the paddle waits until the SDK reads the new position.
TEST_F(MenuTest, HidingTheMenusInPlayBringsThePointerToThePaddle) {
    GameApp &app = testApp();
    CL_InputDevice &mouse = app.displayWindow->get_ic()->get_mouse();
    // The move is only a request until the window reports it, hence the wait for the position
    // before going on.
    mouse.set_position(700, 80);  // on no paddle's place
    ASSERT_TRUE(pumpUntilPointerAt(700, 80));
    app.session.enterPhase(PhaseNewGame);
    app.menus.state.visible = false;
    app.frame.run(GameFrame::Update);
    ASSERT_EQ(app.session.phase, PhaseCountdown);
    menus().handleMenuInput();  // the pointer is seen, the paddle follows it

    // The menus can be hidden by a click on Resume Game or by the right button, and both ways must
    // treat the paddle alike.
    for (const bool byClick : {false, true}) {
        // Far from where the pointer stands, so a paddle that jumped to the old pointer position
        // would be noticed.
        app.session.paddle.position.set(-6.5f, -4.25f, 0.0f);
        const Vector3 before = app.session.paddle.position;
        menus().state.visible = true;
        menus().state.page = GamePage;
        // An input step with the menus showing, so that the next one sees them go from shown to
        // hidden.
        menus().handleMenuInput();
        if (byClick)
            click(GamePage, ItemResumeGame);
        else
            menus().presses.add(CL_MOUSE_RIGHT, true, "");
        menus().handleMenuInput();  // the old position is still read
        ASSERT_FALSE(menus().state.visible);
        EXPECT_EQ(app.session.paddle.position, before) << (byClick ? "Resume Game" : "the right button");

        int x = 0, y = 0;
        // Turns the paddle's place in the game into the pixel that lies over it in an 800 x 600
        // window.
        app.session.paddle.pointerOver(800, 600, x, y);
        EXPECT_TRUE(pumpUntilPointerAt(x, y)) << "the pointer is brought to " << x << "," << y;
        menus().handleMenuInput();
        // Not exact, because the pointer can only stand on whole pixels.
        EXPECT_NEAR(app.session.paddle.position.x, before.x, 0.1f);
        EXPECT_NEAR(app.session.paddle.position.y, before.y, 0.1f);

        mouse.set_position(700, 80);  // and the paddle follows the pointer again
        ASSERT_TRUE(pumpUntilPointerAt(700, 80));
        menus().handleMenuInput();
        // A distance of more than 5 shows that the wait has ended and the paddle is steered again.
        EXPECT_GT(std::abs(app.session.paddle.position.x - before.x), 5.0f);
    }
}

// The main page says the rules and the level set in force, in a line under
// Quit that touches no button, in the largest and the smallest window.
TEST_F(MenuTest, TheMainPageSaysTheRulesAndTheSetInForce) {
    GameApp &app = testApp();
    for (const MenuItemId size : {Item800x600, Item400x300}) {
        click(ResolutionPage, size);
        menus().state.page = MainPage;
        const int width = app.displayWindow->get_width();
        const int height = app.displayWindow->get_height();
        const PixelRect quit = menus().item(ItemQuit).buttonRect();
        // Bright pixels counted under Classic at index 0 and under Arcade at index 1.
        int text[2] = {0, 0};
        for (const Rules rules : {Rules::Classic, Rules::Arcade}) {
            session().rules = rules;
            drawMenuOnBlack();
            const Frame frame = readFrame();
            // The start values make an empty area fail: first stays at the height and last at -1
            // until a bright pixel is found.
            int bright = 0, first = height, last = -1;
            for (int y = quit.bottom; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (brightness(frame.at(x, y)) > 600) {
                        ++bright;
                        first = std::min(first, y);
                        last = std::max(last, y);
                    }
                }
            }
            text[rules == Rules::Arcade] = bright;
            EXPECT_GT(bright, 50) << width << "x" << height << ": a line under Quit";
            EXPECT_GT(first, quit.bottom + 1) << width << "x" << height << ": a gap under Quit";
            EXPECT_LT(last, height - 1) << width << "x" << height << ": a gap above the window's foot";
        }
        // Different words light a different number of pixels. This shows that the line changes
        // with the rules without reading the text.
        EXPECT_NE(text[0], text[1]) << "the line names the rules";
        // The fixture does not restore the rules, so they go back to Classic here.
        session().rules = Rules::Classic;
    }
    click(ResolutionPage, Item800x600);
}

// The chosen rules and difficulty are marked by a frame round their button and
// a tick before it, never by a ball: the frame's pixels light around the chosen
// buttons only, the difficulties' close neighbours included.
TEST_F(MenuTest, TheRulesChosenAreFramedAndTicked) {
    // Between them the rows choose both rules and all three difficulties, so each button is seen
    // both chosen and not chosen.
    const struct {
        Rules rules;
        Difficulty difficulty;
        MenuItemId rulesItem, difficultyItem;
    } choices[] = {
        {Rules::Classic, Difficulty::Normal, ItemClassic, ItemNormalDifficulty},
        {Rules::Arcade, Difficulty::Hard, ItemArcade, ItemHard},
        {Rules::Classic, Difficulty::Easy, ItemClassic, ItemEasy},
    };
    for (const auto &choice : choices) {
        SCOPED_TRACE(difficultyWord(choice.difficulty));
        session().rules = choice.rules;
        session().difficulty = choice.difficulty;
        menus().state.page = RulesPage;
        drawMenuOnBlack();
        const Frame frame = readFrame();
        for (const MenuItemId id : {ItemClassic, ItemArcade, ItemEasy, ItemNormalDifficulty, ItemHard}) {
            const PixelRect b = menus().item(id).buttonRect();
            const int d = b.bottom - b.top;
            // A column just right of the button, its full height: the frame's side.
            int frameSide = 0;
            for (int y = b.top; y < b.bottom; ++y) {
                // The strip grows with the frame's thickness: for a button 40 high, 40 / 14 is 2,
                // and two more columns make four, starting one pixel right of the button.
                for (int x = b.right + 1; x < b.right + 1 + std::max(2, d / 14) + 2; ++x)
                    frameSide += brightness(frame.at(x, y)) > 600 ? 1 : 0;
            }
            // The tick's foot, left of the frame, where a ball's middle would be dark at its rim.
            int tick = 0;
            for (int y = b.top; y < b.bottom; ++y) {
                for (int x = b.left - d - 8; x < b.left - 2; ++x)
                    tick += brightness(frame.at(x, y)) > 600 ? 1 : 0;
            }
            const bool chosen = id == choice.rulesItem || id == choice.difficultyItem;
            if (chosen) {
                // More bright pixels than the button is high, so a full column and some more: a
                // few stray pixels do not pass for a frame.
                EXPECT_GT(frameSide, d) << menus().item(id).label << ": framed";
                EXPECT_GT(tick, d) << menus().item(id).label << ": ticked";
            } else {
                // Exactly none. The frame of a neighbour just above or below would show up here if
                // it reached into this button's rows.
                EXPECT_EQ(frameSide, 0) << menus().item(id).label;
                EXPECT_EQ(tick, 0) << menus().item(id).label;
            }
        }
        // Concrete words under each rules' button, and the chosen difficulty's under Hard.
        for (const MenuItemId id : {ItemClassic, ItemArcade, ItemHard}) {
            const PixelRect b = menus().item(id).buttonRect();
            int text = 0;
            // Looks at no more than 36 rows below the button and stops at Back's top, so that
            // Back's own label is not taken for the description.
            for (int y = b.bottom + 4; y < std::min(b.bottom + 40, menus().item(ItemBack).buttonRect().top);
                 ++y) {
                for (int x = 0; x < 800; ++x)
                    text += brightness(frame.at(x, y)) > 600 ? 1 : 0;
            }
            EXPECT_GT(text, 100) << "lines under " << menus().item(id).label;
        }
    }
    // Rules and difficulty belong to the session and are not put back by TearDown.
    session().rules = Rules::Classic;
    session().difficulty = Difficulty::Normal;
}

// The capsules page: every kind's picture in its own colour, in a column left
// of its line, between the score wheels and Back.
TEST_F(MenuTest, TheCapsulesPageShowsEveryKindInItsColour) {
    menus().state.page = CapsulesPage;
    drawMenuOnBlack();
    const Frame frame = readFrame();
    const HudRect wheels = wheelRect(0, hudUnit(800, 600), 800, 600);
    const PixelRect area = helpTextArea(800, 600, wheels.bottom, menus().item(ItemBack).buttonRect().top);
    // Two rows more than there are kinds. Kind k stands in row k + 1, which leaves the first and
    // the last row without a capsule.
    const int rows = kCapsuleKindCount + 2;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        const PixelRect row = tableRow(area, rows, k + 1);
        const Vector3 c = capsuleLook(static_cast<CapsuleKind>(k)).colour;
        // The picture takes nine tenths of the row's height: 18 pixels in a row of 20.
        const int picture = (row.bottom - row.top) * 9 / 10;
        int near = 0;
        for (int y = row.top; y < row.bottom; ++y) {
            for (int x = area.left; x < area.left + picture; ++x) {
                const Rgb p = frame.at(x, y);
                // Within a few steps of the colour (or the sides' shading of it).
                const float s = std::max({p.r, p.g, p.b}) / 255.0f;
                // The expected colour is scaled by the pixel's strongest channel, so shaded parts
                // match too: (100, 50, 0) fits the colour (1, 0.5, 0). This suits colours whose
                // strongest channel is 1. Pixels darker than 0.3 are left out, since near black
                // every colour looks alike.
                if (s > 0.3f && std::abs(p.r / 255.0f - c.x * s) < 0.12f &&
                    std::abs(p.g / 255.0f - c.y * s) < 0.12f && std::abs(p.b / 255.0f - c.z * s) < 0.12f)
                    ++near;
            }
        }
        // More matching pixels than the picture is wide, so a thin line in the colour is not
        // enough.
        EXPECT_GT(near, picture) << capsuleTraits(static_cast<CapsuleKind>(k)).name;
        int text = 0;
        for (int y = row.top; y < row.bottom; ++y) {
            // Starts four pixels right of the picture, so that a bright edge of the capsule is not
            // counted as text.
            for (int x = area.left + picture + 4; x < area.right; ++x)
                text += brightness(frame.at(x, y)) > 600 ? 1 : 0;
        }
        EXPECT_GT(text, 50) << capsuleTraits(static_cast<CapsuleKind>(k)).name << ": its line";
    }
    // Nothing above the wheels' foot or in Back's band but Back itself.
    const PixelRect back = menus().item(ItemBack).buttonRect();
    int outside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Skips Back itself and the whole band meant for the table, leaving only the places
            // where nothing may be drawn.
            if (pixelRectContains(back, x, y) || (y >= area.top && y < area.bottom))
                continue;
            outside += brightness(frame.at(x, y)) > 300 ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
}
