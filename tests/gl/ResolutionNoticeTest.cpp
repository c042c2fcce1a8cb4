// The resolution page with a screen too small for some modes: the menus of
// the real game, worked through a stand-in for the application's screen.
#include <sstream>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "menu/MenuSystem.h"

namespace {

// A screen with room for the modes up to `largest` only; counts mode changes.
class SmallScreen : public MenuActions {
public:
    explicit SmallScreen(int largest_) : largest(largest_) {}
    int setScreenMode() override {
        ++modeChanges;
        return 0;
    }
    bool screenModeFits(int screenResolution) override { return screenResolution <= largest; }
    void reloadTextures() override {}

    int largest;
    int modeChanges = 0;
};

class ResolutionNotice : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        savedSettings = app.settings;
        menus.attachWindow(app.displayWindow.get());
        menus.setUpMenus();
        menus.state.page = ResolutionPage;
    }
    void TearDown() override {
        app.settings = savedSettings;
        RenderTest::TearDown();
    }

    void click(MenuItemId id) {
        const PixelRect box = menus.item(id).buttonRect();
        menus.clickPage(menus.state.page, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }

    // The page over a black frame; the lit pixels of the row above the first choice.
    int litInNoticeRow() {
        drawOneFrame(app, false);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        menus.drawMenus();
        app.graphicContext->flush();
        app.openGLState->set_active();
        const Frame frame = readFrame();
        const int top = menus.item(Item400x300).buttonRect().top;
        int lit = 0;
        for (int y = frame.height / 20; y < top; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Rgb c = frame.at(x, y);
                lit += c.r + c.g + c.b > 300 ? 1 : 0;
            }
        }
        return lit;
    }

    SmallScreen screen{3};
    std::ostringstream log;
    MenuSystem menus{session,      app.settings, app.capabilities, app.renderPath,
                     app.textures, log,          screen,           app.levelSets};
    Settings savedSettings;
};

TEST_F(ResolutionNotice, AModeTooLargeIsRefusedWithAWordOnThePage) {
    app.settings.screenResolution = 2;
    EXPECT_EQ(litInNoticeRow(), 0) << "nothing above the choices at first";

    click(Item1600x1200);
    EXPECT_EQ(app.settings.screenResolution, 2) << "the current mode stays";
    EXPECT_EQ(screen.modeChanges, 0);
    EXPECT_TRUE(menus.resolutionRefused);
    EXPECT_EQ(menus.state.page, ResolutionPage);
    EXPECT_GT(litInNoticeRow(), 50) << kModeRefusedText;
    saveBackBuffer("resolution-refused.png");

    // A mode that fits is taken and the word goes.
    click(Item1024x768);
    EXPECT_EQ(app.settings.screenResolution, 3);
    EXPECT_EQ(screen.modeChanges, 1);
    EXPECT_EQ(litInNoticeRow(), 0);

    // Refused again, then gone with the page.
    click(Item1600x1200);
    EXPECT_EQ(app.settings.screenResolution, 3);
    click(ItemBack);
    EXPECT_EQ(menus.state.page, GraphicsPage);
    EXPECT_FALSE(menus.resolutionRefused);
}

TEST_F(ResolutionNotice, FullScreenIsNeverRefused) {
    screen.largest = 0;
    app.settings.fullscreen = false;
    click(ItemFullscreen);
    EXPECT_TRUE(app.settings.fullscreen);
    EXPECT_EQ(screen.modeChanges, 1);
    EXPECT_FALSE(menus.resolutionRefused);
}

}  // namespace
