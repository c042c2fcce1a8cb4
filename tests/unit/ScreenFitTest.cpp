// Which windowed mode a screen has room for, and the layouts that must stay
// inside windows of today's shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Camera.h"
#include "game/ScreenModes.h"
#include "menu/MenuGeometry.h"
#include "render/HudLayout.h"

namespace {

constexpr ScreenSize kNoFrame{0, 0};
constexpr ScreenSize kOpenboxFrame{2, 21};  // one-pixel sides and bottom, a 20-pixel title

TEST(ScreenModes, TheFiveModesAndTheDefaultForAnythingElse) {
    const struct {
        int mode;
        int width, height;
    } cases[] = {{0, 400, 300},   {1, 640, 480},  {2, 800, 600}, {3, 1024, 768},
                 {4, 1600, 1200}, {-1, 800, 600}, {5, 800, 600}};
    for (const auto &c : cases) {
        EXPECT_EQ(screenModeSize(c.mode).width, c.width) << c.mode;
        EXPECT_EQ(screenModeSize(c.mode).height, c.height) << c.mode;
    }
}

TEST(ScreenModes, TheRunTakesTheChoiceWhereItFitsElseTheLargestThatDoes) {
    const struct {
        int stored;
        ScreenSize room;
        ScreenSize frame;
        int run;
    } cases[] = {
        {4, {1366, 768}, kOpenboxFrame, 2},   // the laptop: 1024 x 768 plus a title bar is too tall
        {4, {1366, 768}, kNoFrame, 3},        // no manager: 768 rows fit exactly
        {4, {1920, 1080}, kOpenboxFrame, 3},  // the bottom of 1600 x 1200 would be lost
        {4, {2560, 1080}, kOpenboxFrame, 3},
        {4, {1600, 1200}, kNoFrame, 4},  // an exact fit is a fit
        {4, {1600, 1200}, kOpenboxFrame, 3},
        {4, {1920, 1178}, {2, 21}, 3},  // one row short
        {4, {1602, 1221}, {2, 21}, 4},
        {2, {2560, 1440}, kOpenboxFrame, 2},  // a choice that fits is kept, never raised
        {0, {1366, 768}, kOpenboxFrame, 0},
        {3, {300, 200}, kNoFrame, 0},  // nothing fits: the smallest
        {4, {1024, 599}, {0, 0}, 1},   // width and height both count
        {4, {1000, 800}, {0, 0}, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(screenModeForRun(c.stored, c.room, c.frame), c.run)
            << c.stored << " on " << c.room.width << "x" << c.room.height;
        EXPECT_EQ(screenModeFits(c.stored, c.room, c.frame), c.run == c.stored) << c.stored;
    }
}

TEST(ScreenModes, AnUnknownChoiceCountsAs800x600) {
    const ScreenSize run = screenModeSize(screenModeForRun(9, {1920, 1080}, kOpenboxFrame));
    EXPECT_EQ(run.width, 800);
    EXPECT_EQ(screenModeForRun(9, {700, 500}, kNoFrame), 1);
}

// Today's shapes, with the 4:3 modes as they always were.
const struct Shape {
    const char *name;
    int width, height;
    int middle;  // width of the 4:3 middle
} kShapes[] = {
    {"4:3 400", 400, 300, 400}, {"4:3 800", 800, 600, 800},       {"4:3 1600", 1600, 1200, 1600},
    {"16:9", 1920, 1080, 1440}, {"16:9 laptop", 1366, 768, 1024}, {"16:10", 1680, 1050, 1400},
    {"5:4", 1280, 1024, 1280},  {"21:9", 2560, 1080, 1440},
};

TEST(FourThirdsMiddle, WholeWindowWhenNarrowerTheMiddleWhenWider) {
    for (const Shape &s : kShapes) {
        EXPECT_EQ(fourThirdsWidth({s.width, s.height}), s.middle) << s.name;
    }
}

bool inside(const HudRect &r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
           r.top < r.bottom;
}

TEST(HudLayout, WheelsAndLivesStayInsideAndHugTheRightEdge) {
    for (const Shape &s : kShapes) {
        const int a = hudUnit(s.width, s.height);
        EXPECT_EQ(a, s.middle / 32) << s.name;
        for (int k = 0; k < 8; ++k) {
            EXPECT_TRUE(inside(wheelRect(k, a, s.width, s.height), s.width, s.height))
                << s.name << " wheel " << k;
        }
        // The units wheel ends where it always ended in a window: within the
        // unit's rounding of the right edge.
        const HudRect units = wheelRect(7, a, s.width, s.height);
        EXPECT_LE(s.width - units.right, s.middle % 32) << s.name;
        // Wheels a quarter of the middle's height or less: no taller than at 4:3.
        EXPECT_LE(units.bottom, s.height * 4 / 3 / 8 + 1) << s.name;
        for (int life = 0; life < 5; ++life) {
            EXPECT_TRUE(inside(lifeRect(life, a, s.width, s.height), s.width, s.height))
                << s.name << " life " << life;
        }
    }
}

TEST(HudLayout, FourThirdsWindowsKeepTheirOldRectangles) {
    for (const int width : {400, 640, 800, 1024, 1600}) {
        const int height = width * 3 / 4;
        const int a = width / 32;  // the unit as it was, a thirty-second of the width
        ASSERT_EQ(hudUnit(width, height), a);
        for (int k = 0; k < 8; ++k) {
            const HudRect r = wheelRect(k, a, width, height);
            EXPECT_EQ(r.left, 23 * a + k * a);
            EXPECT_EQ(r.right, 25 * a + k * a);
            EXPECT_EQ(r.bottom, 4 * a);
        }
    }
}

TEST(HelpText, InsideTheWindowCentredAndAsWideAsIn4To3) {
    const PixelRect at800 = helpTextRect(800, 600);
    EXPECT_EQ(at800.left, 100);
    EXPECT_EQ(at800.top, 75);
    EXPECT_EQ(at800.right, 700);
    EXPECT_EQ(at800.bottom, 525);
    for (const Shape &s : kShapes) {
        const PixelRect r = helpTextRect(s.width, s.height);
        EXPECT_GE(r.left, 0) << s.name;
        EXPECT_LE(r.right, s.width) << s.name;
        EXPECT_NEAR((r.left + r.right) / 2.0, s.width / 2.0, 1.0) << s.name;
        EXPECT_EQ(r.right - r.left, (7 * s.middle) / 8 - s.middle / 8) << s.name;
    }
}

TEST(MenuLayout, TheLowestButtonStaysInsideEveryShape) {
    // "Quit", "Back" and "End Game" stand at 0.85; a label of the 4:3
    // middle's fifth in width and a twenty-fifth of the height in height is
    // larger than any the game's font gives.
    for (const Shape &s : kShapes) {
        const PixelRect box = menuButtonBox(s.width, s.height, s.middle / 5, s.height / 25, 0.85f);
        EXPECT_GE(box.left, 0) << s.name;
        EXPECT_LE(box.right, s.width) << s.name;
        EXPECT_LE(box.bottom, s.height) << s.name;
        EXPECT_TRUE(pixelRectContains(box, s.width / 2, static_cast<int>(s.height * 0.85))) << s.name;
    }
}

// Half the view's width and height as tangents, at unit distance.
struct HalfView {
    double across, up;
};
HalfView halfView(double aspect) {
    const double up = std::tan(verticalFieldOfView(aspect) * std::acos(-1.0) / 360.0);
    return {up * aspect, up};
}

TEST(Projection, FourThirdsIsTheOldLens) {
    for (const int width : {400, 640, 800, 1024, 1600}) {
        const double aspect = viewAspect(width, width * 3 / 4);
        EXPECT_EQ(aspect, 4.0 / 3.0) << width;
        EXPECT_EQ(verticalFieldOfView(aspect), 45.0) << width;
    }
}

TEST(Projection, EveryShapeSeesAtLeastWhatFourThirdsSees) {
    const HalfView framed = halfView(4.0 / 3.0);
    for (const Shape &s : kShapes) {
        const double aspect = viewAspect(s.width, s.height);
        const HalfView view = halfView(aspect);
        EXPECT_GE(view.across, framed.across - 1e-12) << s.name;
        EXPECT_GE(view.up, framed.up - 1e-12) << s.name;
        // One of the two is the 4:3 one: widened, not zoomed out.
        EXPECT_NEAR(std::min(view.across / framed.across, view.up / framed.up), 1.0, 1e-12) << s.name;
    }
    // A tall window keeps the 4:3 width and sees more above and below.
    const HalfView tall = halfView(3.0 / 4.0);
    EXPECT_NEAR(tall.across, framed.across, 1e-12);
    EXPECT_GT(tall.up, framed.up);
    EXPECT_EQ(viewAspect(0, 0), 4.0 / 3.0);
}

}  // namespace
