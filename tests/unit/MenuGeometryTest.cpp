#include <algorithm>

#include <gtest/gtest.h>

#include "menu/MenuGeometry.h"

namespace {

struct BoxCase {
    const char *what;
    int windowWidth, windowHeight, textWidth, textHeight;
    float yFraction;
    PixelRect text, button;
};

// Expected boxes worked out by hand from the layout rule (centre plus half the
// label, resp. three quarters of it, plus one pixel; integer halves).
const BoxCase kBoxCases[] = {
    {"odd label width loses its half pixel",
     800,
     600,
     17,
     20,
     0.5f,
     {391, 289, 409, 311},
     {387, 284, 413, 316}},
    {"empty label gives 2x2 boxes", 800, 600, 0, 0, 0.5f, {399, 299, 401, 301}, {399, 299, 401, 301}},
    {"640 x 480, odd height", 640, 480, 100, 21, 0.3f, {269, 133, 371, 155}, {244, 128, 396, 160}},
    // 600 * 0.7f is 419.9999928... in double; a float product would round to 420.
    {"height product in double precision",
     800,
     600,
     40,
     20,
     0.7f,
     {379, 408, 421, 430},
     {369, 403, 431, 435}},
    // 30.0000004 - 36 truncates toward zero to -5, not down to -6.
    {"above the window truncates toward zero",
     400,
     300,
     10,
     70,
     0.1f,
     {194, -5, 206, 66},
     {192, -22, 208, 83}},
    {"odd window width", 401, 300, 10, 10, 0.5f, {194, 144, 206, 156}, {192, 142, 208, 158}},
};

void expectRect(const PixelRect &got, const PixelRect &want, const char *what, const char *box) {
    EXPECT_EQ(got.left, want.left) << what << ", " << box << " left";
    EXPECT_EQ(got.top, want.top) << what << ", " << box << " top";
    EXPECT_EQ(got.right, want.right) << what << ", " << box << " right";
    EXPECT_EQ(got.bottom, want.bottom) << what << ", " << box << " bottom";
}

}  // namespace

TEST(MenuGeometry, TextAndButtonBoxes) {
    for (const BoxCase &c : kBoxCases) {
        expectRect(menuTextBox(c.windowWidth, c.windowHeight, c.textWidth, c.textHeight, c.yFraction), c.text,
                   c.what, "text box");
        expectRect(menuButtonBox(c.windowWidth, c.windowHeight, c.textWidth, c.textHeight, c.yFraction),
                   c.button, c.what, "button box");
    }
}

TEST(MenuGeometry, EdgesAreOutsideAndThePixelJustInsideIsInside) {
    for (const BoxCase &c : kBoxCases) {
        const PixelRect &b = c.button;
        const int midX = (b.left + b.right) / 2;
        const int midY = (b.top + b.bottom) / 2;
        const struct {
            int x, y;
            bool inside;
        } points[] = {
            {b.left, midY, false},      {b.left + 1, midY, true},   {b.right, midY, false},
            {b.right - 1, midY, true},  {midX, b.top, false},       {midX, b.top + 1, true},
            {midX, b.bottom, false},    {midX, b.bottom - 1, true}, {b.left, b.top, false},
            {b.right, b.bottom, false}, {b.left - 1, midY, false},  {midX, b.bottom + 1, false},
        };
        for (const auto &p : points) {
            EXPECT_EQ(pixelRectContains(b, p.x, p.y), p.inside) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(MenuGeometry, AnEmptyLabelIsHitOnlyAtItsCentre) {
    const PixelRect box = menuButtonBox(800, 600, 0, 0, 0.5f);
    int hits = 0;
    for (int y = 295; y <= 305; ++y) {
        for (int x = 395; x <= 405; ++x) {
            if (pixelRectContains(box, x, y)) {
                ++hits;
                EXPECT_EQ(x, 400);
                EXPECT_EQ(y, 300);
            }
        }
    }
    EXPECT_EQ(hits, 1);
}

// At 400 x 300 neighbours stand 30 pixels apart: labels 20 pixels high make
// their buttons overlap, 19 pixels high only touch (edges hit nothing).
TEST(MenuGeometry, NeighboursOverlapOnceLabelsReachTwentyPixelsAt400x300) {
    for (int textHeight : {19, 20}) {
        const PixelRect upper = menuButtonBox(400, 300, 60, textHeight, 0.2f);
        const PixelRect lower = menuButtonBox(400, 300, 60, textHeight, 0.3f);
        int inBoth = 0;
        for (int y = 0; y < 300; ++y) {
            if (pixelRectContains(upper, 200, y) && pixelRectContains(lower, 200, y))
                ++inBoth;
        }
        EXPECT_EQ(inBoth, textHeight >= 20 ? 1 : 0) << "label height " << textHeight;
    }
}

// The help text's room: below the score wheels and above Back, never more
// than the help rectangle, and left alone where neither reaches into it.
TEST(MenuGeometry, HelpTextAreaKeepsClearOfWheelsAndBack) {
    const struct {
        const char *what;
        int width, height, clearAbove, clearBelow;
        PixelRect want;
    } cases[] = {
        {"800 x 600: wheels to 100, Back from 495", 800, 600, 100, 495, {100, 110, 700, 485}},
        {"400 x 300: wheels to 48, Back from 247", 400, 300, 48, 247, {50, 53, 350, 242}},
        {"nothing in the way: the help rectangle", 800, 600, 0, 600, {100, 75, 700, 525}},
    };
    for (const auto &c : cases) {
        const PixelRect r = helpTextArea(c.width, c.height, c.clearAbove, c.clearBelow);
        EXPECT_EQ(r.left, c.want.left) << c.what;
        EXPECT_EQ(r.top, c.want.top) << c.what;
        EXPECT_EQ(r.right, c.want.right) << c.what;
        EXPECT_EQ(r.bottom, c.want.bottom) << c.what;
    }
}

// The main page's line of what is in force, under Quit, in every window the
// game offers and full screen on a wide screen: the font's line grows with the
// 4:3 width (27 pixels at 800 x 600), the line is drawn at 0.7 of it or less.
TEST(MenuGeometry, TheFootLineStaysBetweenQuitAndTheWindowsFoot) {
    const struct {
        int width, height, lineHeight;
    } windows[] = {{400, 300, 14},   {640, 480, 22},   {800, 600, 27},  {1024, 768, 35},
                   {1600, 1200, 54}, {1920, 1080, 49}, {2560, 1080, 49}};
    for (const auto &w : windows) {
        const PixelRect quit = menuButtonBox(w.width, w.height, 3 * w.lineHeight, w.lineHeight, 0.85f);
        const int room = footLineRoom(w.height, quit.bottom);
        const int height = std::min(w.lineHeight * 7 / 10, room);
        const int textWidth = w.width * 9 / 10;  // the widest it is let be
        const PixelRect line = footLineBox(w.width, w.height, quit.bottom, textWidth, height);
        EXPECT_GE(height, w.lineHeight / 2) << w.width << "x" << w.height << ": readable";
        EXPECT_GT(line.top, quit.bottom) << w.width << "x" << w.height << ": a gap under Quit";
        EXPECT_LT(line.bottom, w.height) << w.width << "x" << w.height << ": a gap above the foot";
        EXPECT_GE(line.left, 0);
        EXPECT_LE(line.right, w.width);
        EXPECT_NEAR(line.left + line.right, w.width, 1) << "centred";
    }
    // 800 x 600: Quit ends at 531, the strip of 69 leaves 51 for the line.
    EXPECT_EQ(footLineRoom(600, 531), 51);
    const PixelRect line = footLineBox(800, 600, 531, 300, 18);
    EXPECT_EQ(line.left, 250);
    EXPECT_EQ(line.top, 556);
    EXPECT_EQ(line.right, 550);
    EXPECT_EQ(line.bottom, 574);
}

// Text measured as growing with the scale: the largest tenth-step scale that
// fits is taken, and a room too small for any stops at a quarter.
TEST(MenuGeometry, ScaleToFitShrinksUntilTheTextFits) {
    auto heightAt = [](float scale) { return static_cast<int>(400.0f * scale); };
    const struct {
        const char *what;
        float scale;
        int room;
        float want;
    } cases[] = {
        {"fits as it is", 0.5f, 200, 0.5f},
        {"one step down", 0.5f, 190, 0.45f},
        {"three steps down", 0.5f, 150, 0.5f * 0.9f * 0.9f * 0.9f},
        {"no room: a quarter, not less", 0.5f, 3, 0.125f},
    };
    for (const auto &c : cases) {
        const float got = scaleToFit(c.scale, c.room, heightAt);
        EXPECT_NEAR(got, c.want, 1e-5f) << c.what;
        if (c.room >= heightAt(c.scale / 4.0f)) {
            EXPECT_LE(heightAt(got), c.room) << c.what;
        }
    }
}

TEST(MenuGeometry, TheModeInForceIsTheWindowsOwnElseTheChoice) {
    const struct {
        const char *what;
        ScreenSize window;
        bool fullscreen;
        int chosen, want;
    } cases[] = {
        {"the window of the choice", {1024, 768}, false, 3, 3},
        {"a screen too small for the choice opened a smaller window", {800, 600}, false, 4, 2},
        {"full screen: the choice kept for the window", {1920, 1080}, true, 1, 1},
        {"full screen on a screen of a mode's size: still the choice", {800, 600}, true, 4, 4},
        {"a window of no mode's size", {1000, 700}, false, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(screenModeInForce(c.window, c.fullscreen, c.chosen), c.want) << c.what;
    }
}
