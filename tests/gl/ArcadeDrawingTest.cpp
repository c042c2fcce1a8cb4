// The Arcade rules on screen, on the plain, lit and shadowed paths: capsules
// in their colours in front of the scene and hidden behind bricks, lights out
// darkening the walls but not the balls' surroundings, nothing in Classic.
#include <GL/gl.h>

#include "RenderTestSupport.h"
#include "app/GameApp.h"
#include "render/CapsuleLook.h"

namespace {

constexpr int kScenePaths[] = {1, 3, 7};  // plain, lit, shadowed

// Sets the session up as an Arcade game in play, restoring it afterwards.
class ArcadeDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        savedRules = session.rules;
        savedArcade = session.arcade;
        session.rules = Rules::Arcade;
        session.phase = PhasePlay;
        session.arcade.reset();
    }
    void TearDown() override {
        session.rules = savedRules;
        session.arcade = savedArcade;
        RenderTest::TearDown();
    }

    static int brightness(const Rgb &c) { return c.r + c.g + c.b; }
    static bool near(const Rgb &c, const Vector3 &want) {
        auto close = [](int got, float w) {
            return std::abs(got - static_cast<int>(w * 255.0f + 0.5f)) <= 4;
        };
        return close(c.r, want.x) && close(c.g, want.y) && close(c.b, want.z);
    }

    Rules savedRules = Rules::Classic;
    ArcadeState savedArcade;
};

}  // namespace

TEST_F(ArcadeDrawingTest, EachCapsuleShowsItsColourInFrontAndNothingBehindABrick) {
    session.currentLevel.bricks = {makeBrick({0.0f, 0.0f, 18.0f}, {8.0f, 8.0f, 1.0f}, Blue)};
    for (const int path : kScenePaths) {
        app.renderPath = path;
        for (int k = 0; k < kCapsuleKindCount; ++k) {
            const CapsuleKind kind = static_cast<CapsuleKind>(k);
            SCOPED_TRACE(std::string(capsuleTraits(kind).name) + ", path " + std::to_string(path));
            // The needle's and the arrows' middles are narrow or open: look
            // a little off centre where each has its body.
            const Vector3 front(0.0f, 0.0f, 10.0f);
            session.arcade.capsules = {Capsule{kind, front}};
            const Frame shown = draw();
            int inColour = 0;
            const WindowPoint centre = projectToWindow(front);
            for (int y = centre.y - 30; y <= centre.y + 30; ++y) {
                for (int x = centre.x - 40; x <= centre.x + 40; ++x) {
                    inColour += near(shown.at(x, y), capsuleLook(kind).colour) ? 1 : 0;
                }
            }
            EXPECT_GT(inColour, 40) << "its face toward the eye, in its own colour";

            session.arcade.capsules = {Capsule{kind, {0.0f, 0.0f, 24.0f}}};
            const Frame hidden = draw();
            session.arcade.capsules.clear();
            const Frame none = draw();
            EXPECT_EQ(hidden.countDifferences(none, 0), 0) << "behind the brick nothing shows";
        }
    }
}

TEST_F(ArcadeDrawingTest, LightsOutDarkensTheWallsButNotNearTheBall) {
    session.balls = {Ball{{-10.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}, false}};
    for (const int path : kScenePaths) {
        app.renderPath = path;
        SCOPED_TRACE(path);
        const Frame lit = draw();
        session.catchCapsule(CapsuleKind::LightsOut);
        const Frame dark = draw();
        session.arcade.reset();
        // The end wall far from the ball, and the left wall next to it.
        const WindowPoint far = projectToWindow({12.0f, -8.0f, 32.0f});
        const WindowPoint nearBall = projectToWindow({-16.0f, 0.0f, 20.0f});
        EXPECT_LT(brightness(dark.at(far.x, far.y)) * 4, brightness(lit.at(far.x, far.y)) + 4)
            << "far from every ball the wall goes dark";
        EXPECT_GT(brightness(dark.at(nearBall.x, nearBall.y)) * 3, brightness(lit.at(nearBall.x, nearBall.y)))
            << "the ball's own light still shows the wall beside it";
    }
}

TEST_F(ArcadeDrawingTest, ClassicDrawsNoneOfIt) {
    session.currentLevel.bricks = {makeBrick({0.0f, 0.0f, 18.0f}, {8.0f, 8.0f, 1.0f}, Blue)};
    const Frame plain = draw();
    session.rules = Rules::Classic;
    session.arcade.capsules = {Capsule{CapsuleKind::FastBalls, {0.0f, 0.0f, 10.0f}}};
    session.arcade.timeLeft[static_cast<size_t>(CapsuleKind::LightsOut)] = 5.0f;
    EXPECT_EQ(draw().countDifferences(plain, 0), 0);
}
