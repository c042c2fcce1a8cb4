// The automatic render scale, played against machines described by what a
// frame costs them: a part that does not shrink with the scene (the rules,
// the 2D layer, the stretch) and a part that does (the scene's pixels).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/RenderScale.h"

namespace {

struct Machine {
    const char *name;
    double fixedMs;   // per frame at every scale
    double pixelMs;   // per frame at 100%, shrinking with the pixel count
    double wobble;    // each frame's cost varies up to this share either way
    int settlesAt;    // the scale it must end on
    int mostChanges;  // over two minutes of play
};

void PrintTo(const Machine &m, std::ostream *out) {
    *out << m.name;
}

// Two minutes of play at the machine's frame rate: the scales taken, in order.
struct ScaleRun {
    std::vector<int> scales;
    std::vector<double> changeTimes;
};

ScaleRun play(const Machine &m, AutoRenderScale &scale, double seconds) {
    ScaleRun run;
    run.scales.push_back(scale.percent());
    std::uint32_t noise = 12345u;
    double now = 0.0;
    while (now < seconds) {
        const double share = scale.percent() / 100.0;
        noise = noise * 1664525u + 1013904223u;
        const double wobble = 1.0 + m.wobble * ((noise >> 8) / double(1 << 24) * 2.0 - 1.0);
        const double frame = (m.fixedMs + m.pixelMs * share * share) * wobble / 1000.0;
        now += frame;
        if (scale.frame(static_cast<float>(frame), true)) {
            run.scales.push_back(scale.percent());
            run.changeTimes.push_back(now);
        }
    }
    return run;
}

const Machine kMachines[] = {
    // 100 fps at full scale: nothing to do.
    {"fast", 4.0, 6.0, 0.1, 100, 0},
    // 33 fps at 100, about 53 at 75: one step and it holds.
    {"one step", 4.0, 26.0, 0.1, 75, 1},
    // 20 fps at 100, 30 at 75, 63 at 50.
    {"two steps", 4.0, 46.0, 0.2, 50, 2},
    // Bound by what does not scale: nothing helps, so it goes down once per
    // window to the smallest and stays there.
    {"not pixel bound", 25.0, 1.0, 0.1, 50, 2},
    // Right on the line at full scale (about 50 fps, frames varying by a
    // third): it may step down once, and the step up has to be earned.
    {"on the line", 6.0, 14.0, 0.33, 75, 1},
};

class AutoRenderScaleMachines : public testing::TestWithParam<Machine> {};

TEST_P(AutoRenderScaleMachines, SettlesOnTheLargestScaleThatHoldsAndDoesNotSwing) {
    const Machine &m = GetParam();
    AutoRenderScale scale;
    const ScaleRun run = play(m, scale, 120.0);
    EXPECT_EQ(scale.percent(), m.settlesAt);
    EXPECT_LE(static_cast<int>(run.changeTimes.size()), m.mostChanges);
    for (size_t i = 0; i < run.changeTimes.size(); ++i) {
        const double since = i == 0 ? run.changeTimes[0] : run.changeTimes[i] - run.changeTimes[i - 1];
        EXPECT_GE(since, AutoRenderScale::kWindowSeconds - 0.05) << "change " << i;
    }
    // Never back to a scale it left: under a steady load that is a swing.
    for (size_t i = 2; i < run.scales.size(); ++i) {
        EXPECT_NE(run.scales[i], run.scales[i - 2]) << "swung back at change " << i - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoRenderScaleMachines, testing::ValuesIn(kMachines),
                         [](const testing::TestParamInfo<Machine> &info) {
                             std::string name = info.param.name;
                             for (char &c : name) {
                                 if (c == ' ')
                                     c = '_';
                             }
                             return name;
                         });

TEST(AutoRenderScale, MenuFramesAndStallsSayNothing) {
    AutoRenderScale scale;
    // A minute of menus at 10 fps and a few half-second stalls in play.
    for (int i = 0; i < 600; ++i) {
        EXPECT_FALSE(scale.frame(0.1f, false));
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(scale.frame(0.6f, true));
    }
    EXPECT_EQ(scale.percent(), 100);
    // Then play at 40 fps: down after one window of play, not before.
    int frames = 0;
    while (!scale.frame(0.025f, true)) {
        ++frames;
        ASSERT_LT(frames, 1000);
    }
    EXPECT_EQ(scale.percent(), 75);
    EXPECT_NEAR(frames * 0.025, AutoRenderScale::kWindowSeconds, 0.03);
}

TEST(AutoRenderScale, GrowsBackWhenTheLoadGoesAndOnlyThen) {
    // A crowded moment: 30 fps at 100, 45 at 75 (so down to 50, 70 fps there).
    const Machine busy{"busy", 10.0, 23.3, 0.0, 50, 2};
    AutoRenderScale scale;
    play(busy, scale, 20.0);
    ASSERT_EQ(scale.percent(), 50);
    // The same load a while longer changes nothing.
    EXPECT_TRUE(play(busy, scale, 30.0).changeTimes.empty());
    // Then the load drops to a fifth: full scale again, one step a window.
    const Machine quiet{"quiet", 2.0, 4.66, 0.0, 100, 2};
    const ScaleRun back = play(quiet, scale, 30.0);
    EXPECT_EQ(scale.percent(), 100);
    EXPECT_EQ(back.scales, (std::vector<int>{50, 75, 100}));
}

TEST(RenderScale, StoredTextsReadBackAndOthersFallBack) {
    for (int choice : {kRenderScaleAuto, 100, 75, 50}) {
        EXPECT_EQ(renderScaleFromText(renderScaleText(choice), -1), choice);
    }
    EXPECT_STREQ(renderScaleText(kRenderScaleAuto), "auto");
    for (const char *bad : {"", "Auto", "60", "100%", " 75", "0", "-50"}) {
        EXPECT_EQ(renderScaleFromText(bad, 100), 100) << bad;
    }
}

TEST(RenderScale, ScaledSides) {
    struct Case {
        int window, percent, side;
    } const cases[] = {{1600, 50, 800}, {1200, 75, 900}, {1366, 75, 1025}, {768, 75, 576},
                       {799, 50, 400},  {1, 50, 1},      {0, 100, 1},      {800, 100, 800}};
    for (const Case &c : cases) {
        EXPECT_EQ(scaledSide(c.window, c.percent), c.side) << c.window << " at " << c.percent;
    }
}

}  // namespace
