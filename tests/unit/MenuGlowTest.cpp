#include <gtest/gtest.h>

#include "menu/MenuGlow.h"

// Steps that are powers of two keep every sum exact, so the frames can be
// compared with ==.
TEST(MenuGlow, HoverRisesToHalfAndHolds) {
    const float step = 0.125f;
    const float expected[] = {0.1875f, 0.375f, 0.5f, 0.5f};
    float glow = 0.0f;
    for (float want : expected) {
        glow = nextGlow(glow, true, step);
        EXPECT_EQ(glow, want);
    }
}

TEST(MenuGlow, Rules) {
    const struct {
        const char *what;
        float highlight;
        bool hovered;
        float step;
        float expected;
    } cases[] = {
        {"a third of a second lifts a resting item to full", 0.0f, true, 0.34f, 0.5f},
        {"full glow stays full while hovered", 0.5f, true, 0.01f, 0.5f},
        {"more than full is set back to full", 0.75f, true, 0.01f, 0.5f},
        {"fades a quarter per second", 0.5f, false, 0.25f, 0.4375f},
        {"fading stops at 0", 0.01f, false, 0.2f, 0.0f},
        {"a glow as small as the step still fades only by a quarter of it", 0.125f, false, 0.125f, 0.09375f},
        {"at rest and away stays at rest", 0.0f, false, 0.016f, 0.0f},
        {"a zero step keeps an unhovered glow", 0.25f, false, 0.0f, 0.25f},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(nextGlow(c.highlight, c.hovered, c.step), c.expected) << c.what;
    }
}

// While the keys lead, or in the frame the pointer takes the lead back, only
// the lit item glows: any other goes dark at once, whatever the frame time.
TEST(MenuGlow, OneGlowAtATimeWhileTheKeysLead) {
    const struct {
        const char *what;
        float highlight;
        bool lit;
        float step;
        bool oneGlowOnly;
        float expected;
    } cases[] = {
        {"the hovered item, full, goes dark in the frame of the arrow press", 0.5f, false, 0.016f, true,
         0.0f},
        {"even at a zero step", 0.5f, false, 0.0f, true, 0.0f},
        {"a half-faded one too", 0.125f, false, 0.016f, true, 0.0f},
        {"the key-lit item rises as a hover does", 0.0f, true, 0.125f, true, 0.1875f},
        {"and holds at full", 0.5f, true, 0.125f, true, 0.5f},
        {"with the pointer leading, a left item still fades", 0.5f, false, 0.25f, false, 0.4375f},
        {"with the pointer leading, the hover rises", 0.25f, true, 0.125f, false, 0.4375f},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nextGlow(c.highlight, c.lit, c.step, c.oneGlowOnly), c.expected) << c.what;
    }
    // A page of items over some frames of keys leading: never two above 0.
    float glows[4] = {0.5f, 0.3f, 0.0f, 0.2f};
    for (int frame = 0; frame < 10; ++frame) {
        int glowing = 0;
        for (int i = 0; i < 4; ++i) {
            glows[i] = nextGlow(glows[i], i == 2, 0.05f, true);
            glowing += glows[i] > 0.0f ? 1 : 0;
        }
        EXPECT_EQ(glowing, 1) << "frame " << frame;
    }
}

TEST(MenuGlow, ColourIsHalfThemeAtRestAndFullFromHalfGlow) {
    const Vector3 cyan(0.0f, 1.0f, 1.0f);
    const Vector3 violet(1.0f, 0.0f, 1.0f);
    const struct {
        Vector3 theme;
        float highlight;
        Vector3 expected;
    } cases[] = {
        {cyan, 0.0f, {0.0f, 0.5f, 0.5f}},
        {cyan, 0.25f, {0.0f, 0.75f, 0.75f}},
        {cyan, 0.5f, cyan},
        {cyan, 0.5625f, cyan},  // never brighter than the theme
        {violet, 0.0f, {0.5f, 0.0f, 0.5f}},
        {violet, 0.375f, {0.875f, 0.0f, 0.875f}},
    };
    for (const auto &c : cases) {
        const Vector3 got = menuItemColor(c.highlight, c.theme);
        EXPECT_EQ(got, c.expected) << "highlight " << c.highlight;
    }
}

// The black rim of a label: none on any theme's button at rest, so the look
// of a resting menu is kept; full on the bright themes lit; rising with the glow.
TEST(MenuGlow, LabelsGetARimOnlyOnBrightButtons) {
    const Vector3 themes[] = {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}};
    for (const Vector3 &theme : themes) {
        EXPECT_EQ(labelRimAlpha(menuItemColor(0.0f, theme)), 0.0f) << theme.x << theme.y << theme.z;
    }
    EXPECT_EQ(labelRimAlpha(menuItemColor(kFullGlow, Vector3(1, 1, 1))), 1.0f);
    EXPECT_EQ(labelRimAlpha(menuItemColor(kFullGlow, Vector3(1, 1, 0))), 1.0f);
    EXPECT_EQ(labelRimAlpha(menuItemColor(kFullGlow, Vector3(0, 1, 1))), 1.0f);
    EXPECT_EQ(labelRimAlpha(menuItemColor(kFullGlow, Vector3(0, 0, 1))), 0.0f) << "dark enough without";
    EXPECT_EQ(labelRimAlpha(menuItemColor(kFullGlow, Vector3(1, 0, 0))), 0.0f);
    float before = 0.0f;
    for (float glow = 0.0f; glow <= kFullGlow; glow += 0.05f) {
        const float rim = labelRimAlpha(menuItemColor(glow, Vector3(1, 1, 1)));
        EXPECT_GE(rim, before) << "glow " << glow;
        before = rim;
    }
}
