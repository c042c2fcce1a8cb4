// The box's effects drawn by the real renderer: shards where a brick broke,
// a flash where a ball struck, and a view that stays still with the camera
// shake switched off.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "game/BoxEffects.h"
#include "game/EffectEasing.h"
#include "game/GameSession.h"

namespace {

class EffectsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        effects().clear();
        savedShake = app.settings.cameraShake;
    }
    void TearDown() override {
        effects().clear();
        app.settings.cameraShake = savedShake;
        RenderTest::TearDown();
    }
    BoxEffects &effects() { return app.frame.effects; }

    // Pixels within `radius` of `centre` that differ from the other frame by
    // more than a little on some channel.
    static int changedNear(const Frame &a, const Frame &b, WindowPoint centre, int radius) {
        int count = 0;
        for (int y = std::max(0, centre.y - radius); y < std::min(a.height, centre.y + radius); ++y) {
            for (int x = std::max(0, centre.x - radius); x < std::min(a.width, centre.x + radius); ++x) {
                const Rgb p = a.at(x, y);
                const Rgb q = b.at(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) {
                    ++count;
                }
            }
        }
        return count;
    }

private:
    bool savedShake = true;
};

}  // namespace

// A brick that broke bursts into pieces of its picture around where it stood,
// on the plain path and on the lit ones; the far corner of the box is untouched.
TEST_F(EffectsTest, ABreakDrawsShardsWhereTheBrickStood) {
    const Vector3 where(0.0f, 2.0f, 16.0f);
    for (const int path : {1, 3, 7}) {
        app.renderPath = path;
        effects().clear();
        const Frame before = draw();
        const Brick brick = makeBrick(where, Vector3(2.0f, 2.0f, 2.0f), Red);
        effects().burst(brick, Vector3(0.0f, 0.0f, 1.0f));
        effects().advance(0.05f, 0.05f, session.balls);
        const Frame after = draw();
        saveBackBuffer("effects-shards-path" + std::to_string(path) + ".png");

        const WindowPoint centre = projectToWindow(where);
        const WindowPoint corner = projectToWindow(Vector3(-14.0f, -10.0f, 30.0f));
        EXPECT_GT(changedNear(after, before, centre, 60), 150) << "path " << path;
        EXPECT_EQ(changedNear(after, before, corner, 10), 0) << "path " << path;
    }
}

// A ball on the end wall leaves a bright disc right where it struck.
TEST_F(EffectsTest, AnImpactFlashesAtTheContactPoint) {
    const Vector3 contact(4.0f, -3.0f, 32.0f);
    const Frame before = draw();
    effects().strike(contact, Vector3(0.0f, 0.0f, -1.0f), 1.0f, false);
    const Frame after = draw();
    saveBackBuffer("effects-impact.png");

    const WindowPoint at = projectToWindow(contact);
    const Rgb lit = after.at(at.x, at.y);
    const Rgb plain = before.at(at.x, at.y);
    EXPECT_GT(lit.r + lit.g + lit.b, plain.r + plain.g + plain.b + 120);
    EXPECT_GT(changedNear(after, before, at, 12), 100);
    const WindowPoint away = projectToWindow(Vector3(-8.0f, 6.0f, 32.0f));
    EXPECT_EQ(changedNear(after, before, away, 10), 0);
}

// With the shake on, a kick moves the whole view; with it off the frame is
// exactly the still one.
TEST_F(EffectsTest, CameraShakeOffLeavesTheViewStill) {
    session.currentLevel.bricks = {makeBrick(Vector3(0.0f, 0.0f, 20.0f), Vector3(2.0f, 2.0f, 2.0f), Green)};
    const Frame still = draw();

    effects().shakeSpring().kick(Vector3(4.0f, 4.0f, 0.0f));
    effects().advance(0.03f, 0.03f, session.balls);
    ASSERT_NE(effects().shakeOffset(), Vector3());

    app.settings.cameraShake = true;
    const Frame shaken = draw();
    EXPECT_GT(shaken.countDifferences(still, 24), shaken.width * shaken.height / 50);

    app.settings.cameraShake = false;
    const Frame off = draw();
    EXPECT_TRUE(off == still);
}

// During the countdown a brick still growing into place shows the wall
// through it: its middle lies between the bare wall and the brick whole.
TEST_F(EffectsTest, ACountdownBrickFadesInOverTheWall) {
    const float savedTime = session.phaseTime;
    // Halfway into the middle of the box: grown to half its size, half opaque,
    // 0.574 s into the countdown.
    const Vector3 where(-8.0f, 5.0f, 16.0f);
    const float halfway = 0.574f;
    ASSERT_NEAR(brickEaseIn(halfway, 0.5f), 0.5f, 0.01f);
    for (const int path : {1, 3, 2, 7}) {
        app.renderPath = path;
        session.phase = PhaseCountdown;
        session.phaseTime = halfway;
        session.currentLevel.bricks.clear();
        const Frame wall = draw();
        session.currentLevel.bricks = {makeBrick(where, Vector3(2.0f, 2.0f, 2.0f), Red)};
        const Frame fading = draw();
        saveBackBuffer("effects-fading-brick-path" + std::to_string(path) + ".png");
        session.phaseTime = kEaseInSeconds;
        const Frame whole = draw();

        const WindowPoint at = projectToWindow(where - Vector3(0.0f, 0.0f, 1.0f));
        const Rgb w = wall.at(at.x, at.y);
        const Rgb f = fading.at(at.x, at.y);
        const Rgb b = whole.at(at.x, at.y);
        const auto apart = [](const Rgb &p, const Rgb &q) {
            return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        };
        ASSERT_GT(apart(w, b), 90) << "path " << path << ": the brick should stand out from the wall";
        EXPECT_GT(apart(f, w), 30) << "path " << path;
        EXPECT_GT(apart(f, b), 30) << "path " << path;
        EXPECT_LT(apart(f, w) + apart(f, b), apart(w, b) + 40) << "path " << path << ": between the two";
    }
    session.phaseTime = savedTime;
}
