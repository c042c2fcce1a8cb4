#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "LightScene.h"
#include "render/Lighting.h"
#include "render/ShadowVolumes.h"

namespace {

// Three lights in the order the frame adds them: ball 0, ball 1, the paddle.
// Each has its own brick between it and a wall, a wall point in that brick's
// shadow and a wall point beside it, both in view of the camera that follows
// the paddle.
const Vector3 kPaddle(12.0f, -8.0f, 0.0f);

struct Rig {
    const char *light;
    Vector3 lightPosition;
    Vector3 brick;
    float half;
    Vector3 inShadow;
    Vector3 beside;
};

const Rig kRigs[3] = {
    {"first light (ball 0)",
     {8.0f, 6.0f, 22.0f},
     {8.0f, 6.0f, 27.0f},
     1.0f,
     {6.0f, 4.0f, 32.0f},
     {2.0f, 4.0f, 32.0f}},
    {"second light (ball 1)",
     {-8.0f, -6.0f, 22.0f},
     {-8.0f, -6.0f, 27.0f},
     1.0f,
     {-6.0f, -4.0f, 32.0f},
     {-2.0f, -4.0f, 32.0f}},
    {"third light (the paddle)",
     kPaddle,
     {14.0f, -8.0f, 4.0f},
     0.5f,
     {16.0f, -8.0f, 10.0f},
     {16.0f, -4.0f, 8.5f}},
};

// Wall points away from every rig, lit by all three lights.
const std::vector<Vector3> kOpenWall = {
    {-12.0f, 8.0f, 32.0f}, {12.0f, -9.0f, 32.0f}, {0.0f, -12.0f, 12.0f}, {16.0f, 6.0f, 14.0f}};

void lightTheRigs(GameApp &app) {
    app.session.paddle.position = kPaddle;
    app.session.balls = {stillBall(kRigs[0].lightPosition), stillBall(kRigs[1].lightPosition)};
}

std::string text(const Rgb &c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The light that the shadow takes away is most of what reaches the point.
::testing::AssertionResult darkened(const Rgb &shadowed, const Rgb &unshadowed) {
    if (brightness(unshadowed) >= 60 && brightness(shadowed) * 10 < brightness(unshadowed) * 6) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "shadowed " << text(shadowed) << " vs lit " << text(unshadowed);
}

// The shadow pass adds every light that reaches the point exactly as the lit
// pass does.
::testing::AssertionResult unshadowed(const Rgb &shadowPass, const Rgb &litPass) {
    const int difference = std::abs(shadowPass.r - litPass.r) + std::abs(shadowPass.g - litPass.g) +
                           std::abs(shadowPass.b - litPass.b);
    if (difference <= 6) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "shadow pass " << text(shadowPass) << " vs lit pass " << text(litPass);
}

// Path 7 against path 3 at the same points of the same scene.
struct Comparison {
    std::vector<Rgb> shadowed;
    std::vector<Rgb> lit;
};

Comparison compare(GameApp &app, const std::vector<Vector3> &points) {
    return Comparison{drawAndRead(app, 7, points), drawAndRead(app, 3, points)};
}

TEST(Shadows, EveryLightDarkensTheWallBehindItsBrick) {
    GameApp &app = testApp();
    // Each light alone casting, then all three at once. Only the first light
    // would cast if its lit pass left the later volume passes an equal depth test.
    const std::vector<std::vector<int>> cases = {{0}, {1}, {2}, {0, 1, 2}};
    for (const std::vector<int> &present : cases) {
        SceneScope scope(app);
        lightTheRigs(app);
        std::vector<bool> casting(3, false);
        for (int r : present) {
            app.session.currentLevel.bricks.push_back(standingBrick(kRigs[r].brick, kRigs[r].half));
            casting[r] = true;
        }
        std::vector<Vector3> points;
        for (const Rig &rig : kRigs) {
            points.push_back(rig.inShadow);
            points.push_back(rig.beside);
        }
        points.insert(points.end(), kOpenWall.begin(), kOpenWall.end());
        const Comparison seen = compare(app, points);
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(std::string(kRigs[r].light) +
                         (casting[r] ? " with its brick" : " without its brick") + ", " +
                         std::to_string(present.size()) + " brick(s) in the scene");
            if (casting[r]) {
                EXPECT_TRUE(darkened(seen.shadowed[2 * r], seen.lit[2 * r]));
            } else {
                EXPECT_TRUE(unshadowed(seen.shadowed[2 * r], seen.lit[2 * r]));
            }
            EXPECT_TRUE(unshadowed(seen.shadowed[2 * r + 1], seen.lit[2 * r + 1]));
        }
        for (size_t i = 6; i < points.size(); ++i) {
            EXPECT_TRUE(unshadowed(seen.shadowed[i], seen.lit[i])) << "open wall point " << i - 6;
        }
    }
}

// A wall in a brick's shadow is dim but keeps a trace of its picture: the
// ambient share of the plain pass, darker than the same point lit.
TEST(Shadows, AShadowedWallKeepsAFaintTraceOfItsPicture) {
    GameApp &app = testApp();
    SceneScope scope(app);
    const Rig &rig = kRigs[0];
    app.session.paddle.position = kPaddle;
    app.session.balls = {stillBall(rig.lightPosition)};
    app.session.currentLevel.bricks = {standingBrick(rig.brick, rig.half)};
    const std::vector<Vector3> points = {rig.inShadow};
    const Rgb plain = drawAndRead(app, 1, points)[0];
    const Rgb shadowed = drawAndRead(app, 7, points)[0];
    app.session.currentLevel.bricks.clear();
    const Rgb lit = drawAndRead(app, 7, points)[0];
    EXPECT_TRUE(darkened(shadowed, lit));
    EXPECT_GE(brightness(shadowed), kAmbientLight * brightness(plain) - 6.0f)
        << "shadowed " << text(shadowed) << ", picture " << text(plain);
    EXPECT_GT(brightness(shadowed), 15) << "not a black slab";
}

TEST(Shadows, BricksThatCastNothing) {
    GameApp &app = testApp();
    const Rig &first = kRigs[0];
    const Rig &second = kRigs[1];
    // On the line from the eye, (3, -4, -24) behind this paddle, to the first light.
    const Vector3 onSightLine(3.5f, -3.0f, -19.4f);
    Brick goneBetween = standingBrick(first.brick, first.half);
    goneBetween.state = Gone;
    Brick goneBeforeEye = standingBrick(onSightLine, 0.25f);
    goneBeforeEye.state = Gone;
    const struct {
        const char *what;
        Brick brick;
    } cases[] = {
        {"the first light inside a brick", standingBrick(first.lightPosition, 1.0f)},
        {"the first light on a brick's front face",
         standingBrick(first.lightPosition + Vector3(0, 0, 1), 1.0f)},
        {"a gone brick between the first light and the wall", goneBetween},
        {"a gone brick between the eye and the first light", goneBeforeEye},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SceneScope scope(app);
        lightTheRigs(app);
        // The second light's brick shows that shadows are on at all.
        app.session.currentLevel.bricks = {c.brick, standingBrick(second.brick, second.half)};
        std::vector<Vector3> points = {first.inShadow, first.beside, second.inShadow};
        points.insert(points.end(), kOpenWall.begin(), kOpenWall.end());
        const Comparison seen = compare(app, points);
        EXPECT_TRUE(unshadowed(seen.shadowed[0], seen.lit[0])) << "behind the brick";
        EXPECT_TRUE(unshadowed(seen.shadowed[1], seen.lit[1])) << "beside";
        EXPECT_TRUE(darkened(seen.shadowed[2], seen.lit[2])) << "the second light's shadow";
        for (size_t i = 3; i < points.size(); ++i) {
            EXPECT_TRUE(unshadowed(seen.shadowed[i], seen.lit[i])) << "open wall point " << i - 3;
        }
    }
}

TEST(Shadows, ABreakingBrickCastsItsShrunkenShadow) {
    GameApp &app = testApp();
    const Rig &rig = kRigs[0];
    // On the end wall the whole brick's shadow spans x 5.5..10.5 and y
    // 3.5..8.5; at half size it spans x 6.9..9.1 and y 4.9..7.1.
    const Vector3 outerRing = rig.inShadow;
    const Vector3 core(7.5f, 5.3f, 32.0f);
    for (const bool breaking : {false, true}) {
        SCOPED_TRACE(breaking ? "breaking at half size" : "standing");
        SceneScope scope(app);
        lightTheRigs(app);
        Brick brick = standingBrick(rig.brick, rig.half);
        if (breaking) {
            brick.state = Breaking;
            brick.displaySize = brick.size * splat(0.5f);
        }
        app.session.currentLevel.bricks = {brick};
        const Comparison seen = compare(app, {outerRing, core});
        if (breaking) {
            EXPECT_TRUE(unshadowed(seen.shadowed[0], seen.lit[0])) << "the ring the shadow left";
        } else {
            EXPECT_TRUE(darkened(seen.shadowed[0], seen.lit[0])) << "the ring of the whole shadow";
        }
        EXPECT_TRUE(darkened(seen.shadowed[1], seen.lit[1])) << "the core";
    }
}

TEST(Shadows, EyeInsideAVolumeStillSeesLitAndShadowedParts) {
    GameApp &app = testApp();
    const Rig &rig = kRigs[0];
    SceneScope scope(app);
    lightTheRigs(app);
    // A small brick on the line from the eye to the first light puts the eye
    // in that brick's shadow; the rig's own brick still shadows the wall.
    const Vector3 onSightLine(3.5f, -3.0f, -19.4f);
    app.session.currentLevel.bricks = {standingBrick(onSightLine, 0.25f), standingBrick(rig.brick, rig.half)};
    std::vector<Vector3> points = {rig.inShadow, rig.beside};
    points.insert(points.end(), kOpenWall.begin(), kOpenWall.end());
    const Comparison seen = compare(app, points);
    ASSERT_EQ(
        eyeShadowCount(app.session.currentLevel.bricks, app.renderer.frame.camera.eye, rig.lightPosition), 1);
    EXPECT_TRUE(darkened(seen.shadowed[0], seen.lit[0])) << "behind the rig's brick";
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_TRUE(unshadowed(seen.shadowed[i], seen.lit[i])) << "point " << i;
    }
}

// A level from the shipped file in play, three balls flying.
void levelInPlay(GameApp &app, int levelIndex) {
    app.session.currentLevel = app.session.levels[levelIndex];
    for (Brick &brick : app.session.currentLevel.bricks) {
        brick.advance(0.0f);
    }
    app.session.phase = PhasePlay;
    app.menus.state.visible = false;
    app.session.paddle.position.set(-3.0f, -2.0f, 0.0f);
    Ball a;
    a.position.set(-6.0f, 3.0f, 8.0f);
    a.velocity.set(2.0f, 1.0f, 8.0f);
    Ball b;
    b.position.set(7.0f, -5.0f, 24.0f);
    b.velocity.set(-3.0f, 2.0f, -8.0f);
    Ball c;
    c.position.set(2.0f, 6.0f, 14.0f);
    c.velocity.set(1.0f, -2.0f, 6.0f);
    app.session.balls = {a, b, c};
}

// A busy scene by name: "attract", where one frame of the attract update
// places its level and orbiting balls, or "levelN", that level in play.
void setUpScene(GameApp &app, const std::string &scene) {
    if (scene == "attract") {
        ensureMeshes(app);
        drawOneFrame(app, true);
    } else {
        levelInPlay(app, std::stoi(scene.substr(5)));
    }
}

// The shadowed pass draws the same picture twice running, and leaves nothing
// behind that changes the next frame of another pass. The pictures are kept
// for people to look at.
TEST(Shadows, FramesRepeatAndLeaveNoStateBehind) {
    GameApp &app = testApp();
    for (const char *scene : {"attract", "level4"}) {
        SCOPED_TRACE(scene);
        SceneScope scope(app);
        setUpScene(app, scene);
        drawStill(app, 1);
        const std::vector<unsigned char> plain = readFrame(app);
        drawStill(app, 7);
        const std::vector<unsigned char> shadowed = readFrame(app);
        saveBackBuffer(std::string(scene) + "-shadows.png");
        drawStill(app, 7);
        EXPECT_EQ(differingPixels(readFrame(app), shadowed), 0) << "two frames of the same scene";
        drawStill(app, 3);
        saveBackBuffer(std::string(scene) + "-lights.png");
        drawStill(app, 1);
        EXPECT_EQ(differingPixels(readFrame(app), plain), 0) << "the plain pass after the shadowed one";
    }
}

// Pixels where two frames differ and neither frame has the other's colour
// next door: a difference inside a region rather than a pixel that a shadow
// edge, rasterised a hair apart, gave to the other side.
int differencesOffShadowEdges(GameApp &app, const std::vector<unsigned char> &a,
                              const std::vector<unsigned char> &b) {
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    auto same = [&](const std::vector<unsigned char> &f, size_t i, const std::vector<unsigned char> &g,
                    size_t j) { return f[i] == g[j] && f[i + 1] == g[j + 1] && f[i + 2] == g[j + 2]; };
    int count = 0;
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            if (same(a, i, b, i)) {
                continue;
            }
            bool bColourNearInA = false;
            bool aColourNearInB = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const size_t j = (static_cast<size_t>(y + dy) * width + (x + dx)) * 4;
                    bColourNearInA = bColourNearInA || same(a, j, b, i);
                    aColourNearInB = aColourNearInB || same(b, j, a, i);
                }
            }
            count += bColourNearInA && aColourNearInB ? 0 : 1;
        }
    }
    return count;
}

// Counting the volume faces of both sides in one pass, where the driver can,
// gives the stencil of the two culled passes, so the same frames, but for the
// odd pixel on a shadow edge that the rasteriser gives to the other side.
TEST(Shadows, OneTwoSidedVolumePassCountsLikeTwoCulledPasses) {
    GameApp &app = testApp();
    const bool driverDefault = app.renderer.twoSidedStencil;
    if (!driverDefault) {
        GTEST_SKIP() << "the driver is older than OpenGL 2.0: only the two culled passes run";
    }
    for (const char *scene : {"attract", "level4"}) {
        SCOPED_TRACE(scene);
        SceneScope scope(app);
        setUpScene(app, scene);
        app.renderer.twoSidedStencil = true;
        drawStill(app, 7);
        const std::vector<unsigned char> onePass = readFrame(app);
        app.renderer.twoSidedStencil = false;
        drawStill(app, 7);
        const std::vector<unsigned char> twoPasses = readFrame(app);
        app.renderer.twoSidedStencil = driverDefault;
        EXPECT_LE(differingPixels(onePass, twoPasses), 20);
        EXPECT_EQ(differencesOffShadowEdges(app, onePass, twoPasses), 0);
        // The level in play has shadows in it, so the comparison means something.
        drawStill(app, 3);
        if (std::string(scene) == "level4") {
            EXPECT_GT(differingPixels(readFrame(app), onePass), 1000);
        }
    }
}

// The light sum of a scene drawn by hand, the bricks either with every face
// the eye sees or with only those the light reaches too.
std::vector<unsigned char> lightSumByHand(GameApp &app, bool everyFace) {
    Renderer &renderer = app.renderer;
    setCameraByHand(app);
    glEnable(GL_CULL_FACE);
    renderer.meshes.vertexPool.beginDraw();
    glClearDepth(1.0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.drawDepthPrePass();
    beginLightPass(renderer);
    std::vector<Vector3> lights;
    for (const Ball &ball : app.session.balls) {
        lights.push_back(ball.position);
    }
    lights.push_back(app.session.paddle.position);
    for (const Vector3 &light : lights) {
        if (everyFace) {
            placeLight(light);
            for (int wall = Renderer::LeftWall; wall < Renderer::WallIndexCount; ++wall) {
                renderer.drawWall(wall);
            }
            renderer.drawAllBricks();
        } else {
            drawLitByLight(renderer, light);
        }
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    renderer.meshes.vertexPool.endDraw();
    glDisable(GL_CULL_FACE);
    return readFrame(app);
}

// Leaving out the brick faces a light cannot reach changes no pixel of the
// light sum: under this light model they would add black. The shipped levels
// put bricks on whole units and these balls sit on whole units too, so some
// lights lie exactly in a face's plane, where the driver may light it.
TEST(Lighting, FacesTheLightCannotReachAddNothing) {
    GameApp &app = testApp();
    for (const int level : {4, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SceneScope scope(app);
        levelInPlay(app, level);
        const std::vector<unsigned char> every = lightSumByHand(app, true);
        const std::vector<unsigned char> reached = lightSumByHand(app, false);
        EXPECT_EQ(differingPixels(every, reached), 0);
        // Not a black picture twice: the lights reach most of the view.
        int lit = 0;
        for (size_t i = 0; i + 3 < every.size(); i += 4) {
            lit += every[i] + every[i + 1] + every[i + 2] > 30 ? 1 : 0;
        }
        EXPECT_GT(lit, static_cast<int>(every.size() / 4 / 2));
    }
}

// The unit normal of the surface spanned by two small steps across it, turned
// toward the eye.
Vector3 surfaceNormal(const Vector3 &u, const Vector3 &v, const Vector3 &toEye) {
    Vector3 n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const float length = n.length();
    if (!(length > 0.0f)) {
        return Vector3();
    }
    n = n * splat(1.0f / length);
    return dot(n, toEye) < 0.0f ? -n : n;
}

// Whether the segment from p to the light crosses the box, in double precision.
bool segmentCrossesBox(const Vector3 &p, const Vector3 &light, const Vector3 &centre, const Vector3 &half) {
    const double from[3] = {p.x, p.y, p.z};
    const double to[3] = {light.x, light.y, light.z};
    const double c[3] = {centre.x, centre.y, centre.z};
    const double h[3] = {half.x, half.y, half.z};
    double enter = 0.0;
    double leave = 1.0;
    for (int a = 0; a < 3; ++a) {
        const double d = to[a] - from[a];
        const double lo = c[a] - h[a];
        const double hi = c[a] + h[a];
        if (std::abs(d) < 1e-12) {
            if (from[a] < lo || from[a] > hi) {
                return false;
            }
            continue;
        }
        double t0 = (lo - from[a]) / d;
        double t1 = (hi - from[a]) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter < leave;
}

// Every pixel the volumes of one light count as lit must be one whose surface
// point sees the light past every brick, and the other way round; only the
// pixels next to a shadow edge or a depth step are left out, where one pixel
// either way is no fault. A streak, a gap or a missed volume shows up as a
// run of wrong pixels inside a region that is plainly lit or plainly dark.
int wrongShadowPixels(GameApp &app, const Vector3 &light) {
    Renderer &renderer = app.renderer;
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    setCameraByHand(app);
    const Vector3 &eye = renderer.frame.camera.eye;

    glEnable(GL_CULL_FACE);
    renderer.meshes.vertexPool.beginDraw();
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer.drawDepthPrePass();
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    drawShadowedLight(renderer, light);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    renderer.meshes.vertexPool.endDraw();
    glDisable(GL_CULL_FACE);

    const size_t count = static_cast<size_t>(width) * height;
    std::vector<unsigned char> stencil(count);
    std::vector<float> depth(count);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    GLdouble model[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    const std::vector<Brick> &bricks = app.session.currentLevel.bricks;
    const int eyeCount = eyeShadowCount(bricks, eye, light);
    const unsigned char unshadowedValue = static_cast<unsigned char>(-eyeCount & 0xff);
    // 1 lit, 0 shadowed, by the rule and by the stencil.
    std::vector<Vector3> surfaces(count);
    std::vector<unsigned char> expected(count);
    std::vector<unsigned char> drawn(count);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            GLdouble wx, wy, wz;
            gluUnProject(x + 0.5, y + 0.5, depth[i], model, projection, viewport, &wx, &wy, &wz);
            surfaces[i] = Vector3(static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(wz));
            // A hair toward the eye: the surface point read back from the depth
            // buffer may lie a little inside its brick.
            const Vector3 point = surfaces[i] + (eye - surfaces[i]) * splat(0.001f);
            bool shadowed = false;
            for (const Brick &brick : bricks) {
                if (castsShadow(brick, light) &&
                    segmentCrossesBox(point, light, brick.position, brick.displaySize)) {
                    shadowed = true;
                    break;
                }
            }
            expected[i] = shadowed ? 0 : 1;
            drawn[i] = stencil[i] == unshadowedValue ? 1 : 0;
        }
    }
    int wrong = 0;
    // Two pixels either side of a shadow edge and one of a depth step are left
    // out: the rule and the rasteriser may put an edge a pixel apart.
    for (int y = 2; y + 2 < height; ++y) {
        for (int x = 2; x + 2 < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            bool edge = false;
            for (int dy = -2; dy <= 2 && !edge; ++dy) {
                for (int dx = -2; dx <= 2 && !edge; ++dx) {
                    const size_t j = static_cast<size_t>(y + dy) * width + (x + dx);
                    edge = expected[j] != expected[i] ||
                           (std::abs(dx) <= 1 && std::abs(dy) <= 1 && std::abs(depth[j] - depth[i]) > 1e-4f);
                }
            }
            // A surface turned away from the light, or grazed by it, takes no
            // light whatever the stencil says; its shadow state is no one's
            // concern. Creases, where the normals on either side disagree, are
            // left out too.
            if (!edge) {
                const Vector3 toEye = eye - surfaces[i];
                const Vector3 ahead =
                    surfaceNormal(surfaces[i + 1] - surfaces[i], surfaces[i + width] - surfaces[i], toEye);
                const Vector3 behind =
                    surfaceNormal(surfaces[i] - surfaces[i - 1], surfaces[i] - surfaces[i - width], toEye);
                const Vector3 toLight = light - surfaces[i];
                const float facingAhead = dot(ahead, toLight);
                const float facingBehind = dot(behind, toLight);
                edge = dot(ahead, behind) < 0.99f || !(facingAhead > 0.05f * toLight.length()) ||
                       !(facingBehind > 0.05f * toLight.length());
            }
            if (!edge && expected[i] != drawn[i]) {
                ++wrong;
            }
        }
    }
    return wrong;
}

// Every light of two busy frames, a level in play and the attract scene.
TEST(Shadows, StencilMatchesWhatEachPointSeesOfEachLight) {
    GameApp &app = testApp();
    for (const char *scene : {"attract", "level4", "level9"}) {
        SCOPED_TRACE(scene);
        SceneScope scope(app);
        setUpScene(app, scene);
        std::vector<Vector3> lights;
        for (const Ball &ball : app.session.balls) {
            lights.push_back(ball.position);
        }
        lights.push_back(app.session.paddle.position);
        for (size_t l = 0; l < lights.size(); ++l) {
            EXPECT_EQ(wrongShadowPixels(app, lights[l]), 0) << "light " << l;
        }
    }
}

}  // namespace
