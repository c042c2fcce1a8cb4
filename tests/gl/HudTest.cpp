// The 2D layer: score wheels, lives, level text, messages and the frame rate,
// found by comparing a frame with the layer against the same frame without it.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RenderTestSupport.h"
#include "game/Announcement.h"
#include "render/HudLayout.h"

namespace {

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
    int count = 0;
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
        ++count;
    }
};

// Bounding box of the pixels that differ between two frames, within a region.
Box changes(const Frame &a, const Frame &b, int left, int top, int right, int bottom) {
    Box box;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                box.add(x, y);
            }
        }
    }
    return box;
}

Box changes(const Frame &a, const Frame &b) {
    return changes(a, b, 0, 0, a.width, a.height);
}

// The largest brightening within a region: how strongly light text was drawn
// (its dark rim only darkens).
int strongestBrightening(const Frame &a, const Frame &b, const Box &region) {
    int strongest = 0;
    for (int y = region.top; y <= region.bottom; ++y) {
        for (int x = region.left; x <= region.right; ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            strongest = std::max({strongest, q.r - p.r, q.g - p.g, q.b - p.b});
        }
    }
    return strongest;
}

// The brightest pixel within a region, by its weakest channel: 255 is white.
int whitestPixel(const Frame &frame, const Box &region) {
    int whitest = 0;
    for (int y = region.top; y <= region.bottom; ++y) {
        for (int x = region.left; x <= region.right; ++x) {
            const Rgb p = frame.at(x, y);
            whitest = std::max(whitest, std::min({p.r, p.g, p.b}));
        }
    }
    return whitest;
}

// A game in play: phase, score wheels, lives and level.
void startPlaying(GameSession &session, int lives) {
    session.phase = PhasePlay;
    session.scoreBoard.addPoints(1230);
    session.scoreBoard.lives = lives;  // after the extra lives the points gave
    // Long steps roll the wheels all the way to the score.
    for (int i = 0; i < 1000; ++i) {
        session.scoreBoard.rollWheels(1.0f);
    }
    session.levelCounter = 4;
}

// Level 2 of the shipped file with damage, a breaking brick, two flying balls,
// the paddle off centre, a score, lives and a message.
void setUpGameInPlay(GameSession &session) {
    session.currentLevel = session.levels[2];
    for (Brick &brick : session.currentLevel.bricks) {
        brick.advance(0.0f);
    }
    std::vector<Brick> &bricks = session.currentLevel.bricks;
    bricks[1].health = 5;
    bricks[6].health = 3;
    bricks[10].health = 1;
    bricks[4].state = Breaking;
    bricks[4].health = 0;
    bricks[4].displaySize = bricks[4].size * splat(0.6f);
    session.paddle.position = {3.0f, -2.0f, 0.0f};
    session.paddle.halfSize = {1.0f, 1.0f, 0.5f};
    session.balls = {Ball{{-5.0f, 3.0f, 9.0f}, {3.0f, -2.0f, -9.0f}, false},
                     Ball{{6.0f, -4.0f, 12.0f}, {-4.0f, 5.0f, 8.0f}, false}};
    startPlaying(session, 3);
    session.messages = {Message{"Go!", 0.6f, 2.0f}};
    session.frameTimer->fps = 60;
}

}  // namespace

struct ScreenMode {
    int resolution;  // settings.screenResolution
    int width;
    int height;
};

// The head-up display in another window size, switched to as the options page does.
class HudInScreenMode : public RenderTest, public ::testing::WithParamInterface<ScreenMode> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        savedResolution = app.settings.screenResolution;
        app.settings.screenResolution = GetParam().resolution;
        switchScreenMode();
    }
    void TearDown() override {
        app.settings.screenResolution = savedResolution;
        switchScreenMode();
        RenderTest::TearDown();
    }

    // Switches as the options page does, then runs what the frame loop would:
    // presented frames (the driver sizes its buffers to the window when one is
    // presented). The 2D layer must follow the new size at once: the SDK's
    // own 2D state keeps the old size unless the mode change tells it.
    void switchScreenMode() {
        app.setScreenMode();
        for (int i = 0; i < 2; ++i) {
            drawOneFrame(app, false);
            app.displayWindow->flip(-1);
            CL_System::keep_alive(1);
        }
    }

private:
    int savedResolution = 2;
};

TEST_P(HudInScreenMode, WheelsLivesAndLevelTakeTheirRectangles) {
    const int w = GetParam().width, h = GetParam().height;
    ASSERT_EQ(app.displayWindow->get_width(), w);
    ASSERT_EQ(app.displayWindow->get_height(), h);
    const int a = w / 32;  // 20 at 640 x 480
    const Frame attract = draw();
    startPlaying(session, 3);
    const Frame hud = draw();

    // The eight wheels stand in x 23a..32a, y 0..4a (460..640 and 0..80 at
    // 640 x 480). The pictures are opaque from top to bottom; at the sides each
    // leaves a clear margin where its neighbour shows through.
    const Box wheels = changes(attract, hud, 0, 0, w, h / 2);
    EXPECT_GE(wheels.left, 23 * a);
    EXPECT_LE(wheels.left, 23 * a + a / 2);
    EXPECT_LE(wheels.right, 32 * a - 1);
    EXPECT_GE(wheels.right, 32 * a - 1 - a / 2);
    EXPECT_EQ(wheels.top, 0);
    EXPECT_EQ(wheels.bottom, 4 * a - 1);

    // Three lives of a x a (20 x 20) from the bottom-right corner up, nothing above.
    const Box lives = changes(attract, hud, w - 2 * a, h / 2, w, h);
    EXPECT_GE(lives.left, w - a);
    EXPECT_GE(lives.top, h - 3 * a);
    EXPECT_EQ(lives.bottom, h - 1);
    for (int life = 0; life < 4; ++life) {
        const int y = h - a / 2 - a * life;
        const int centreChanges = changes(attract, hud, w - a / 2 - 1, y - 1, w - a / 2 + 1, y + 1).count;
        EXPECT_EQ(centreChanges, life < 3 ? 4 : 0) << "life " << life;
    }

    // "Level 5" centred on the bottom edge.
    const Box level = changes(attract, hud, 0, h / 2, w - 2 * a, h);
    ASSERT_GT(level.count, 0);
    EXPECT_NEAR((level.left + level.right) / 2.0, w / 2.0, 3.0);
    EXPECT_GE(level.bottom, h - a / 2);
    EXPECT_LT(level.right - level.left, w / 3);

    setUpGameInPlay(session);
    menuShown = false;
    draw();
    saveBackBuffer("play-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Windows, HudInScreenMode,
                         ::testing::Values(ScreenMode{1, 640, 480}, ScreenMode{4, 1600, 1200}),
                         [](const ::testing::TestParamInfo<ScreenMode> &info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(RenderTest, LivesColumnGrowsWithTheLives) {
    startPlaying(session, 0);
    const Frame none = draw();
    const int unit = hudUnit(none.width, none.height);
    const struct {
        int lives;
        int highestTop;  // top of the highest life picture
    } cases[] = {{1, none.height - unit}, {5, none.height - 5 * unit}};
    for (const auto &c : cases) {
        session.scoreBoard.lives = c.lives;
        const Frame frame = draw();
        const Box column =
            changes(none, frame, none.width - 2 * unit, none.height / 4, none.width, none.height);
        EXPECT_GE(column.left, none.width - unit) << c.lives;
        EXPECT_GE(column.top, c.highestTop) << c.lives;
        EXPECT_LE(column.top, c.highestTop + unit / 2) << c.lives;
    }
}

TEST_F(RenderTest, ScoreWheelsShowTheRolledScore) {
    startPlaying(session, 3);
    const Frame low = draw();
    // One more point on the units wheel turns the rightmost picture only.
    ScoreBoard::Wheels wheels = session.scoreBoard.shownWheels();
    session.scoreBoard.wheelShown[0] = wheels[0] + 10;
    const Frame more = draw();
    const int unit = hudUnit(low.width, low.height);
    const Box changed = changes(low, more, 0, 0, low.width, 4 * unit);
    ASSERT_GT(changed.count, 0);
    // The units wheel is the last picture, 30a..32a, drawn over the right half of the tens wheel.
    EXPECT_GE(changed.left, 30 * unit);

    // A top wheel rolled past its last picture stays on it instead of reading past the set.
    session.scoreBoard.wheelShown[7] = 99;
    const Frame last = draw();
    session.scoreBoard.wheelShown[7] = 140;
    const Frame beyond = draw();
    EXPECT_EQ(changes(last, beyond).count, 0);
}

// A message stands in the announcement lane, rises by half its height, and is
// opaque white for most of its life: translucent text over a dark wall reads
// as grey.
TEST_F(RenderTest, MessagesRiseAndStayWhiteBetweenShortFades) {
    // Only the update ages the messages, never the drawing; the clock is held
    // still all the same, so no step can move them between the draws.
    session.frameTimer->step = 0.0f;
    menuShown = false;
    const Frame quiet = draw();
    const CL_Size small = app.textures.gameFont->get_size("Go!");
    const TextSize size{static_cast<int>(small.width * kAnnouncementScale),
                        static_cast<int>(small.height * kAnnouncementScale)};
    const int rim = announcementRim(size.height);

    struct Drawn {
        Frame frame;
        Box box;
    };
    auto drawAt = [&](float progress) {
        session.messages = {Message{"Go!", progress * 2.0f, 2.0f}};
        Drawn drawn{draw(), {}};
        drawn.box = changes(quiet, drawn.frame);
        return drawn;
    };
    // 0.075 s into a life of two: halfway through its fade in.
    const Drawn early = drawAt(0.0375f), quarter = drawAt(0.25f), middle = drawAt(0.5f), late = drawAt(0.75f);
    ASSERT_GT(early.box.count, 0);
    for (const Drawn *d : {&quarter, &middle, &late}) {
        ASSERT_GT(d->box.count, 0);
        EXPECT_NEAR((d->box.left + d->box.right) / 2.0, quiet.width / 2.0, 3.0);
    }
    // Inside the place the layout gives, rim and all, above the paddle.
    const TextPlace place =
        placeMessage({quiet.width, quiet.height}, size, Message{"Go!", 0.5f, 2.0f}, nullptr);
    EXPECT_GE(quarter.box.top, place.top - rim);
    EXPECT_LE(quarter.box.bottom, place.bottom + rim);
    EXPECT_LT(quarter.box.bottom, quiet.height * 9 / 20) << "above the middle, where the paddle waits";
    // From a quarter to three quarters of its life it rises by a quarter of its height.
    EXPECT_NEAR(quarter.box.top - late.box.top, size.height / 4.0, 2.0);

    // White, not grey, from a quarter to three quarters of its life: the
    // letters' inner pixels are the font's own white over the dark wall.
    for (const Drawn *d : {&quarter, &middle, &late}) {
        EXPECT_GE(whitestPixel(d->frame, d->box), 245) << "at " << (d == &quarter ? "a quarter" : "later");
    }
    // Half faded in.
    const double ratio = static_cast<double>(strongestBrightening(quiet, early.frame, early.box)) /
                         strongestBrightening(quiet, quarter.frame, quarter.box);
    EXPECT_NEAR(ratio, 0.5, 0.15);
    EXPECT_FLOAT_EQ(app.textures.gameFont->get_alpha(), 1.0f);
}

// The ageing itself is the session's update (SessionTest); drawing shows what
// is due and ages nothing.
TEST_F(RenderTest, OnlyDueMessagesShowAndDrawingAgesNone) {
    session.frameTimer->step = 0.1f;
    const std::vector<Message> queue = {
        {"due", 0.1f, 1.0f},     // shows
        {"later", -0.4f, 1.0f},  // not due: stays hidden
    };

    menuShown = false;
    session.messages.clear();
    const Frame quiet = draw();
    session.messages = queue;
    const Frame frame = draw();
    ASSERT_EQ(session.messages.size(), 2u);
    EXPECT_FLOAT_EQ(session.messages[0].age, 0.1f);
    EXPECT_FLOAT_EQ(session.messages[1].age, -0.4f);

    // Behind the menu none is drawn.
    menuShown = true;
    EXPECT_EQ(changes(quiet, draw()).count, 0);
    menuShown = false;

    // Only "due" is drawn: the changes are one word wide (large, with its
    // rim), centred.
    const Box drawn = changes(quiet, frame);
    const CL_Size due = app.textures.gameFont->get_size("due");
    const int dueWidth = static_cast<int>(due.width * kAnnouncementScale);
    const int rim = announcementRim(static_cast<int>(due.height * kAnnouncementScale));
    ASSERT_GT(drawn.count, 0);
    EXPECT_LE(drawn.right - drawn.left + 1, dueWidth + 2 * rim + 2);
}

static int sumOf(const Rgb &c) {
    return c.r + c.g + c.b;
}

// A message is drawn over the whole 3D scene: where a bright brick and a ball
// lie under it, its text keeps its own colour halfway through its life, and
// a dark rim sets it off from the brick.
TEST_F(RenderTest, MessagesStandAboveBricksAndBallsWhiteWithADarkRim) {
    menuShown = false;
    const Message go{"Go!", 1.0f, 2.0f};  // halfway: fully opaque
    const Frame quiet = draw();
    session.messages = {go};
    const Frame text = draw();
    // The text's own pixels: white where the scene was not.
    std::vector<std::pair<int, int>> textPixels;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            const Rgb p = text.at(x, y);
            if (std::min({p.r, p.g, p.b}) >= 235 && sumOf(quiet.at(x, y)) < 600) {
                textPixels.emplace_back(x, y);
            }
        }
    }
    ASSERT_GT(textPixels.size(), 50u);
    const Box box = changes(quiet, text);

    // A ball right under the text's middle: with the camera straight down the
    // box from z = -24 under a 45 degree lens, a window row maps to a height
    // in the ball's plane.
    constexpr float kBallDepth = 4.0f;
    const double rowsAboveMiddle = text.height / 2.0 - (box.top + box.bottom) / 2.0;
    const float ballY = static_cast<float>(rowsAboveMiddle / (text.height / 2.0) *
                                           std::tan(22.5 * 3.14159265358979 / 180.0) * (kBallDepth + 24.0));
    for (const int path : {1, 3, 7}) {
        SCOPED_TRACE("render path " + std::to_string(path));
        app.renderPath = path;
        // A yellow brick across the upper middle of the view, where the text is.
        session.currentLevel.bricks = {makeBrick({0.0f, 3.0f, 6.0f}, {6.0f, 5.0f, 1.0f}, Yellow)};
        session.messages.clear();
        const Frame brickOnly = draw();
        session.balls = {Ball{{0.0f, ballY, kBallDepth}, {0.0f, 0.0f, 1.0f}, false}};
        const Frame scene = draw();
        const WindowPoint ball = projectToWindow({0.0f, ballY, kBallDepth});
        session.messages = {go};
        const Frame over = draw();
        session.currentLevel.bricks.clear();
        session.balls.clear();

        EXPECT_GE(ball.y, box.top);
        EXPECT_LE(ball.y, box.bottom);
        int onBrick = 0;  // text pixels with the brick under them
        int onBall = 0;   // and with the ball
        for (const auto &[x, y] : textPixels) {
            const Rgb p = over.at(x, y);
            EXPECT_GE(std::min({p.r, p.g, p.b}), 235) << "at " << x << "," << y;
            const Rgb wall = quiet.at(x, y), brick = brickOnly.at(x, y), both = scene.at(x, y);
            onBrick += wall.r != brick.r || wall.g != brick.g || wall.b != brick.b ? 1 : 0;
            onBall += brick.r != both.r || brick.g != both.g || brick.b != both.b ? 1 : 0;
        }
        EXPECT_GT(onBrick, static_cast<int>(textPixels.size()) / 2) << "the brick lies under the text";
        EXPECT_GT(onBall, 5) << "the ball lies under the text";

        int rim = 0;  // bright brick turned dark around the letters
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                rim += sumOf(scene.at(x, y)) >= 300 && sumOf(over.at(x, y)) < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(rim, 40);
    }
}

// A finished level's banner stands still in the announcement lane, large; the
// next level's countdown stands under it, clear of it and still above the
// paddle: both read, neither on the other.
TEST_F(RenderTest, TheCountdownStandsUnderTheLevelBanner) {
    menuShown = false;
    const Frame quiet = draw();
    session.banner = Message{"Level 2 Complete!", 0.5f, 2.0f};
    const Frame banner = draw();
    const Box drawn = changes(quiet, banner);
    const CL_Size size = app.textures.gameFont->get_size("Level 2 Complete!");
    const TextSize large{static_cast<int>(size.width * kAnnouncementScale),
                         static_cast<int>(size.height * kAnnouncementScale)};
    const int rim = announcementRim(large.height);
    const TextPlace place = placeBanner({quiet.width, quiet.height}, large, session.banner);
    ASSERT_GT(drawn.count, 0);
    EXPECT_NEAR((drawn.left + drawn.right) / 2.0, quiet.width / 2.0, 3.0);
    EXPECT_GE(drawn.top, place.top - rim);
    EXPECT_LE(drawn.bottom, place.bottom + rim);
    EXPECT_GE(drawn.right - drawn.left + 1, large.width - 4);

    session.messages = {Message{"3...", 0.3f, 0.6666667f}};
    const Box under = changes(banner, draw());
    ASSERT_GT(under.count, 0);
    EXPECT_GT(under.top, drawn.bottom) << "nothing of the countdown on the banner";
    EXPECT_LT(under.bottom, quiet.height * 9 / 20) << "and still above the paddle";
    EXPECT_NEAR((under.left + under.right) / 2.0, quiet.width / 2.0, 3.0);

    // Without a banner the countdown takes the lane itself.
    session.banner.text.clear();
    const Box alone = changes(quiet, draw());
    ASSERT_GT(alone.count, 0);
    EXPECT_LT(alone.top, drawn.bottom);
}

TEST_F(RenderTest, FrameRateStandsInTheTopLeftCorner) {
    const Frame without = draw();
    app.settings.fpsCounter = true;
    session.frameTimer->fps = 57;
    const Frame with = draw();
    const Box text = changes(without, with);
    ASSERT_GT(text.count, 0);
    EXPECT_LE(text.left, 3);
    EXPECT_LE(text.top, 6);
    const CL_Size size = app.textures.gameFont->get_size("FPS: 57");
    EXPECT_LE(text.right, size.width + 1);
    EXPECT_LE(text.bottom, size.height + 1);
}

TEST_F(RenderTest, GameInPlayForPeopleToLookAt) {
    setUpGameInPlay(session);
    menuShown = false;
    app.settings.fpsCounter = true;
    std::vector<Brick> &bricks = session.currentLevel.bricks;
    const Frame frame = draw();
    saveBackBuffer("play-800x600.png");

    // Every damaged brick shows its cracks: it differs from the same brick whole.
    for (const int damaged : {1, 6, 10}) {
        const int health = bricks[damaged].health;
        bricks[damaged].health = Brick::kFullHealth;
        const Frame whole = draw();
        bricks[damaged].health = health;
        EXPECT_GT(changes(frame, whole).count, 30) << "brick " << damaged;
    }
}

// The 2D layer laid out for screens of today's shapes, drawn into the top-left
// part of a 1600 x 1200 window: everything it draws stays inside that part.
struct WideScreen {
    const char *name;
    int width;
    int height;
};

class OnScreenShape : public RenderTest, public ::testing::WithParamInterface<WideScreen> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        savedResolution = app.settings.screenResolution;
        app.settings.screenResolution = 4;
        app.setScreenMode();
    }
    void TearDown() override {
        app.settings.screenResolution = savedResolution;
        app.setScreenMode();
        RenderTest::TearDown();
    }
    // One frame laid out for a window of the given size, read back whole.
    Frame drawFor(int width, int height) {
        app.openGLState->set_active();
        app.renderer.drawFrame(frameViewOf(app.session, menuShown), width, height);
        app.graphicContext->flush();
        app.openGLState->set_active();
        return readFrame();
    }

private:
    int savedResolution = 2;
};

TEST_P(OnScreenShape, WheelsLivesAndLevelStayInsideTheScreen) {
    const int w = GetParam().width, h = GetParam().height;
    ASSERT_GE(app.displayWindow->get_width(), w);
    ASSERT_GE(app.displayWindow->get_height(), h);
    const int a = hudUnit(w, h);
    const Frame attract = drawFor(w, h);
    startPlaying(session, 3);
    const Frame hud = drawFor(w, h);

    const Box all = changes(attract, hud);
    ASSERT_GT(all.count, 0);
    EXPECT_GE(all.left, 0);
    EXPECT_EQ(all.top, 0);
    EXPECT_LE(all.right, w - 1) << "nothing right of the screen";
    EXPECT_EQ(all.bottom, h - 1) << "the lives stand on the screen's bottom edge";

    // The wheels end at the right edge as in a window (within the unit's
    // rounding and the picture's clear margin), as tall as four units.
    const Box wheels = changes(attract, hud, 0, 0, w, h / 2);
    EXPECT_GE(wheels.right, w - 1 - a / 2 - fourThirdsWidth({w, h}) % 32);
    EXPECT_EQ(wheels.bottom, 4 * a - 1);
    EXPECT_GE(wheels.left, w - 9 * a - fourThirdsWidth({w, h}) % 32);

    // Three lives in the bottom-right corner, "Level 5" centred on the bottom.
    const Box lives = changes(attract, hud, w - 2 * a, h / 2, w, h);
    EXPECT_GE(lives.left, w - a);
    EXPECT_GE(lives.top, h - 3 * a);
    const Box level = changes(attract, hud, 0, h / 2, w - 2 * a, h);
    ASSERT_GT(level.count, 0);
    EXPECT_NEAR((level.left + level.right) / 2.0, w / 2.0, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnScreenShape,
                         ::testing::Values(WideScreen{"4x3", 1600, 1200}, WideScreen{"16x9", 1600, 900},
                                           WideScreen{"16x9laptop", 1366, 768},
                                           WideScreen{"16x10", 1600, 1000}, WideScreen{"5x4", 1500, 1200},
                                           WideScreen{"21x9", 1600, 686}),
                         [](const ::testing::TestParamInfo<WideScreen> &info) { return info.param.name; });

// The camera's lens at several window shapes, read back from OpenGL after the
// renderer's own frame set it: the end wall, where the box's four long edges
// end, is wholly in view and keeps its 4:3 proportions.
TEST_P(OnScreenShape, TheBoxKeepsItsFourEdgesInViewUnstretched) {
    const int w = GetParam().width, h = GetParam().height;
    drawFor(w, h);
    GLdouble modelView[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const GLint viewport[4] = {0, 0, w, h};
    double xs[4], ys[4];
    const double corners[4][2] = {{-16.0, -12.0}, {16.0, -12.0}, {16.0, 12.0}, {-16.0, 12.0}};
    for (int i = 0; i < 4; ++i) {
        double z = 0.0;
        gluProject(corners[i][0], corners[i][1], 32.0, modelView, projection, viewport, &xs[i], &ys[i], &z);
        EXPECT_GT(xs[i], 0.0) << "corner " << i;
        EXPECT_LT(xs[i], w) << "corner " << i;
        EXPECT_GT(ys[i], 0.0) << "corner " << i;
        EXPECT_LT(ys[i], h) << "corner " << i;
        EXPECT_GT(z, 0.0);
        EXPECT_LT(z, 1.0);
    }
    // +x is on the left of the screen.
    const double across = xs[0] - xs[1], up = ys[2] - ys[1];
    EXPECT_NEAR(across / up, 32.0 / 24.0, 0.005) << "nothing stretched";
}

TEST_F(RenderTest, FourThirdsKeepsTheOldLens) {
    app.openGLState->set_active();
    app.renderer.drawFrame(frameViewOf(app.session, menuShown), 800, 600);
    GLdouble got[16], want[16];
    glGetDoublev(GL_PROJECTION_MATRIX, got);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, 4.0 / 3.0, 0.1, 2048.0);
    glGetDoublev(GL_PROJECTION_MATRIX, want);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(got[i], want[i]) << i;
    }
}
