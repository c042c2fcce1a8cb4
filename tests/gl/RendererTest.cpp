// The 3D frame: the plain scene pass, the brick drawers, the aim lines, ball
// sprites and paddle, drawn by the real game and read back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderTestSupport.h"
#include "render/VertexPool.h"

namespace {

bool isMagenta(const Rgb &c) {
    return c.r == 255 && c.g == 0 && c.b == 255;
}

void clearToMagenta() {
    testApp().openGLState->set_active();
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Pixels of a grid over the whole frame that still hold the sentinel colour.
int magentaOnGrid(const Frame &frame) {
    int count = 0;
    for (int y = 0; y < frame.height; y += 6) {
        for (int x = 0; x < frame.width; x += 6) {
            count += isMagenta(frame.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// A level from the shipped file with every brick at its drawn size, as the
// first game update would leave it.
Level shippedLevel(int index) {
    Level level = testApp().session.levels[index];
    for (Brick &brick : level.bricks) {
        brick.advance(0.0f);
    }
    return level;
}

bool differs(const Rgb &a, const Rgb &b) {
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

struct Colour {
    double r = 0.0, g = 0.0, b = 0.0;
};

double distance(const Colour &a, const Colour &b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The mean colour of a picture, read back from its texture.
Colour meanColour(CL_OpenGLSurface &picture) {
    testApp().openGLState->set_active();
    picture.bind();
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    Colour mean;
    for (size_t i = 0; i + 2 < texels.size(); i += 3) {
        mean.r += texels[i];
        mean.g += texels[i + 1];
        mean.b += texels[i + 2];
    }
    const double n = static_cast<double>(texels.size() / 3);
    return Colour{mean.r / n, mean.g / n, mean.b / n};
}

// A picture's alpha at texture coordinates (s, t), averaged over the 3 x 3
// texels there as the linear filter would blend them.
double alphaAt(CL_OpenGLSurface &picture, double s, double t) {
    testApp().openGLState->set_active();
    picture.bind();
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    const int cx = static_cast<int>(s * width), cy = static_cast<int>(t * height);
    double sum = 0.0;
    for (int y = cy - 1; y <= cy + 1; ++y) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            sum += alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        }
    }
    return sum / 9.0 / 255.0;
}

// The mean colour of a window rectangle.
Colour meanColour(const Frame &frame, int left, int top, int right, int bottom) {
    Colour mean;
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb c = frame.at(x, y);
            mean.r += c.r;
            mean.g += c.g;
            mean.b += c.b;
            ++n;
        }
    }
    return Colour{mean.r / n, mean.g / n, mean.b / n};
}

// The last frame again with its bricks drawn over it from the bare brick
// pictures, through the renderer's own drawers: no crack overlay.
Frame bricksWithoutCracks(GameApp &app) {
    drawOneFrame(app, false);  // sets the camera
    Renderer &renderer = app.renderer;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    renderer.meshes.vertexPool.beginDraw();
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        app.textures.brickTextures[colour]->bind();
        renderer.drawBricksOfColour(colour);
    }
    renderer.meshes.vertexPool.endDraw();
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    return readFrame();
}

}  // namespace

TEST_F(RenderTest, PlainPassCoversEveryPixelWherever_TheCameraSwings) {
    const struct {
        const char *name;
        Vector3 paddle;
        int level;
    } cases[] = {
        {"centre, attract level", {0.0f, 0.0f, 0.0f}, 0},
        {"top left corner, level 2", {15.0f, 11.0f, 0.0f}, 2},
        {"bottom right corner, level 3", {-15.0f, -11.0f, 0.0f}, 3},
    };
    for (const auto &c : cases) {
        session.currentLevel = shippedLevel(c.level);
        session.paddle.position = c.paddle;
        clearToMagenta();
        const Frame frame = draw();
        EXPECT_EQ(magentaOnGrid(frame), 0) << c.name;
    }
}

TEST_F(RenderTest, CameraFollowsThePaddlePartWay) {
    const Vector3 paddles[] = {
        {0.0f, 0.0f, 0.0f}, {8.0f, 6.0f, 0.0f}, {-15.0f, 11.0f, 0.0f}, {12.0f, -11.0f, 0.0f}};
    for (const Vector3 &p : paddles) {
        session.paddle.position = p;
        const Frame frame = draw();
        const Vector3 eye(p.x * 0.25f, p.y * 0.5f, -24.0f);
        const Vector3 target(p.x, p.y, 32.0f);
        EXPECT_EQ(app.renderer.frame.camera.eye, eye) << p.x << "," << p.y;
        // Points on the line from the eye to the target land in the middle of
        // the window.
        for (const float t : {0.25f, 0.5f, 1.0f}) {
            const WindowPoint w = projectToWindow(eye + (target - eye) * splat(t));
            EXPECT_NEAR(w.x, frame.width / 2, 1) << p.x << "," << p.y << " t " << t;
            EXPECT_NEAR(w.y, frame.height / 2, 1) << p.x << "," << p.y << " t " << t;
        }
    }
}

// Every path draws a whole scene, the shader paths included (their twins
// where the light shader is not there): nothing of the old frame is left.
TEST_F(RenderTest, EveryRenderPathCoversTheOldFrame) {
    session.currentLevel = shippedLevel(1);
    for (int path = 0; path <= 8; ++path) {
        app.renderPath = path;
        clearToMagenta();
        EXPECT_EQ(magentaOnGrid(draw()), 0) << "path " << path;
    }
}

TEST_F(RenderTest, AttractSceneShowsTheOrbitingBalls) {
    session.updateAttract();
    for (Brick &brick : session.currentLevel.bricks) {
        brick.advance(0.0f);
    }
    ASSERT_EQ(session.balls.size(), 3u);
    const std::vector<Ball> balls = session.balls;
    session.balls.clear();
    const Frame empty = draw();
    session.balls = balls;
    clearToMagenta();
    const Frame frame = draw();
    saveBackBuffer("attract.png");
    EXPECT_EQ(magentaOnGrid(frame), 0);
    for (const Ball &ball : balls) {
        const WindowPoint p = projectToWindow(ball.position);
        EXPECT_TRUE(differs(frame.at(p.x, p.y), empty.at(p.x, p.y))) << "ball at " << p.x << "," << p.y;
    }
}

TEST_F(RenderTest, EveryWallShowsItsOwnPicture) {
    const Frame frame = draw();
    const int w = frame.width, h = frame.height;
    // Seen from the camera, +x is on the left of the screen: the left wall
    // (x = -16) is on the right.
    const struct {
        const char *name;
        TextureSet::Wall picture;
        int left, top, right, bottom;
    } walls[] = {
        {"left wall", TextureSet::CheckerLeft, w - w / 8, h / 4, w, h * 3 / 4},
        {"right wall", TextureSet::CheckerRight, 0, h / 4, w / 8, h * 3 / 4},
        {"top wall", TextureSet::CheckerTop, w / 4, 0, w * 3 / 4, h / 8},
        {"bottom wall", TextureSet::CheckerBottom, w / 4, h - h / 8, w * 3 / 4, h},
        {"end wall", TextureSet::CheckerEnd, w * 3 / 8, h * 3 / 8, w * 5 / 8, h * 5 / 8},
    };
    Colour pictures[TextureSet::WallCount];
    for (int i = 0; i < TextureSet::WallCount; ++i) {
        pictures[i] = meanColour(*app.textures.checkerTextures[i]);
    }
    for (const auto &wall : walls) {
        const Colour seen = meanColour(frame, wall.left, wall.top, wall.right, wall.bottom);
        int nearest = 0;
        for (int i = 1; i < TextureSet::WallCount; ++i) {
            if (distance(seen, pictures[i]) < distance(seen, pictures[nearest])) {
                nearest = i;
            }
        }
        EXPECT_EQ(nearest, wall.picture) << wall.name;
    }
}

TEST_F(RenderTest, BrickShowsTheColourOfItsPicture) {
    const struct {
        int colour;
        int channel;  // 0 red, 1 green, 2 blue: the strongest one
    } cases[] = {{Red, 0}, {Green, 1}, {Blue, 2}};
    for (const auto &c : cases) {
        session.currentLevel.bricks = {makeBrick({0.0f, 0.0f, 16.0f}, {3.0f, 3.0f, 1.0f}, c.colour)};
        const Frame frame = draw();
        // A little off the centre, away from any edge shading of the picture.
        const WindowPoint p = projectToWindow({1.0f, 1.0f, 15.0f});
        const Rgb pixel = frame.at(p.x, p.y);
        const int channels[3] = {pixel.r, pixel.g, pixel.b};
        for (int other = 0; other < 3; ++other) {
            if (other != c.channel) {
                EXPECT_GT(channels[c.channel], channels[other] + 30) << "colour " << c.colour;
            }
        }
    }
}

TEST_F(RenderTest, GoneBrickIsNotDrawnAndABreakingOneShrinks) {
    const Frame empty = draw();

    const Brick full = makeBrick({0.0f, 0.0f, 16.0f}, {4.0f, 4.0f, 1.0f}, Red);
    Brick gone = full;
    gone.state = Gone;
    session.currentLevel.bricks = {gone};
    EXPECT_EQ(draw(), empty);

    Brick breaking = full;
    breaking.state = Breaking;
    breaking.health = 0;
    breaking.displaySize = full.size * splat(0.5f);
    session.currentLevel.bricks = {breaking};
    const Frame shrunk = draw();
    const WindowPoint centre = projectToWindow({0.0f, 0.0f, 15.5f});
    const WindowPoint outerPart = projectToWindow({3.0f, 3.0f, 15.0f});
    EXPECT_TRUE(differs(shrunk.at(centre.x, centre.y), empty.at(centre.x, centre.y)));
    const Rgb outer = shrunk.at(outerPart.x, outerPart.y);
    const Rgb wall = empty.at(outerPart.x, outerPart.y);
    EXPECT_FALSE(differs(outer, wall));
}

TEST_F(RenderTest, SideFacesShowWhereTheEyeCanSeeThem) {
    // The eye is at (0, 0, -24). A brick off to one side shows the face that
    // looks back toward the middle; sample that face's centre.
    const struct {
        const char *name;
        Vector3 brick;
        Vector3 faceCentre;
    } cases[] = {
        {"below the eye: top face", {0.0f, -8.0f, 8.0f}, {0.0f, -6.0f, 8.0f}},
        {"above the eye: bottom face", {0.0f, 8.0f, 8.0f}, {0.0f, 6.0f, 8.0f}},
        {"+x of the eye: the face at -x", {10.0f, 0.0f, 8.0f}, {8.0f, 0.0f, 8.0f}},
        {"-x of the eye: the face at +x", {-10.0f, 0.0f, 8.0f}, {-8.0f, 0.0f, 8.0f}},
    };
    const Frame empty = draw();
    for (const auto &c : cases) {
        session.currentLevel.bricks = {makeBrick(c.brick, {2.0f, 2.0f, 2.0f}, Yellow)};
        const Frame frame = draw();
        const WindowPoint p = projectToWindow(c.faceCentre);
        EXPECT_TRUE(differs(frame.at(p.x, p.y), empty.at(p.x, p.y))) << c.name;
    }
}

TEST_F(RenderTest, CracksShowOnDamagedBricksOnly) {
    const Vector3 size(3.0f, 3.0f, 1.0f);
    const Brick left = makeBrick({5.0f, 0.0f, 16.0f}, size, Cyan);
    const Brick right = makeBrick({-5.0f, 0.0f, 16.0f}, size, Cyan);

    auto frameWithLeftHealth = [&](int health) {
        Brick damaged = left;
        damaged.health = health;
        session.currentLevel.bricks = {damaged, right};
        return draw();
    };
    const Frame whole = frameWithLeftHealth(7);
    const Frame cracked = frameWithLeftHealth(5);
    const Frame broken = frameWithLeftHealth(1);
    const Frame bare = bricksWithoutCracks(app);

    // Changed pixels over a brick's front face.
    auto changesOver = [](const Frame &a, const Frame &b, const Brick &brick) {
        const WindowPoint corner1 =
            projectToWindow(brick.position + Vector3(brick.size.x, brick.size.y, -1.0f));
        const WindowPoint corner2 =
            projectToWindow(brick.position - Vector3(brick.size.x, brick.size.y, 1.0f));
        int count = 0;
        for (int y = std::min(corner1.y, corner2.y); y <= std::max(corner1.y, corner2.y); ++y) {
            for (int x = std::min(corner1.x, corner2.x); x <= std::max(corner1.x, corner2.x); ++x) {
                count += differs(a.at(x, y), b.at(x, y)) ? 1 : 0;
            }
        }
        return count;
    };
    // A brick at full health is its bare picture; damage adds cracks, and
    // more damage adds more.
    EXPECT_EQ(changesOver(whole, bare, left), 0);
    const int crackedPixels = changesOver(cracked, bare, left);
    EXPECT_GT(crackedPixels, 50);
    EXPECT_GT(changesOver(broken, bare, left), crackedPixels + 50);
    // The undamaged neighbour never changes.
    EXPECT_EQ(changesOver(whole, cracked, right), 0);
    EXPECT_EQ(changesOver(whole, broken, right), 0);
}

TEST_F(RenderTest, AimLineReddensAsAnApproachingBallNearsThePaddle) {
    // A ball at y = 2 moving along +x: the line runs across the screen to the
    // wall at x = 16. A z velocity below 1/128 does not change where it ends.
    const struct {
        float z;
        float velocityZ;
        int green;  // expected green and blue, red is always 255
    } cases[] = {
        {24.0f, -0.001f, 255},  // approaching, but in the far half
        {12.0f, 0.001f, 255},   // near half, but moving away
        {12.0f, -0.001f, 191},  // 12/16
        {4.0f, -0.001f, 64},    // 4/16
    };
    for (const auto &c : cases) {
        session.balls.clear();
        const Frame empty = draw();
        Ball ball;
        ball.position = {0.0f, 2.0f, c.z};
        ball.velocity = {1.0f, 0.0f, c.velocityZ};
        session.balls = {ball};
        const Frame frame = draw();

        const WindowPoint mid = projectToWindow({8.0f, 2.0f, c.z});
        bool found = false;
        for (int y = mid.y - 3; y <= mid.y + 3 && !found; ++y) {
            const Rgb pixel = frame.at(mid.x, y);
            if (differs(pixel, empty.at(mid.x, y))) {
                found = true;
                EXPECT_EQ(pixel.r, 255) << "z " << c.z;
                EXPECT_NEAR(pixel.g, c.green, 2) << "z " << c.z;
                EXPECT_NEAR(pixel.b, c.green, 2) << "z " << c.z;
            }
        }
        EXPECT_TRUE(found) << "no line at z " << c.z;
    }
}

TEST_F(RenderTest, LineEndingOnThePaddlePlaneGetsAMarker) {
    // A ball flying straight at the camera ends its line on the paddle plane;
    // one flying away ends it on the end wall, without a marker.
    const Vector3 start(6.0f, 4.0f, 8.0f);
    const Vector3 markerArm(6.25f, 4.0f, 0.0f);  // the +x arm's tip
    const struct {
        float velocityZ;
        bool marker;
    } cases[] = {{-1.0f, true}, {1.0f, false}};
    session.balls.clear();
    const Frame empty = draw();
    for (const auto &c : cases) {
        Ball ball;
        ball.position = start;
        ball.velocity = {0.0f, 0.0f, c.velocityZ};
        session.balls = {ball};
        const Frame frame = draw();
        const WindowPoint arm =
            projectToWindow(markerArm * Vector3(1.0f, 1.0f, 1.0f) - Vector3(0.05f, 0.0f, 0.0f));
        bool changed = false;
        for (int dy = -2; dy <= 2; ++dy) {
            changed = changed || differs(frame.at(arm.x, arm.y + dy), empty.at(arm.x, arm.y + dy));
        }
        EXPECT_EQ(changed, c.marker) << "velocity z " << c.velocityZ;
    }
}

TEST_F(RenderTest, HeldBallGetsASpriteButNoLine) {
    const Frame empty = draw();
    Ball ball;
    ball.position = {0.0f, 2.0f, 12.0f};
    ball.velocity = {1.0f, 0.0f, 0.0f};
    ball.held = true;
    session.balls = {ball};
    const Frame frame = draw();

    const WindowPoint centre = projectToWindow(ball.position);
    EXPECT_TRUE(differs(frame.at(centre.x, centre.y), empty.at(centre.x, centre.y)));
    const WindowPoint lineMid = projectToWindow({8.0f, 2.0f, 12.0f});
    for (int y = lineMid.y - 3; y <= lineMid.y + 3; ++y) {
        EXPECT_FALSE(differs(frame.at(lineMid.x, y), empty.at(lineMid.x, y)));
    }
}

TEST_F(RenderTest, BricksHideTheBallsAndLinesBehindThem) {
    session.currentLevel.bricks = {makeBrick({0.0f, 2.0f, 10.0f}, {6.0f, 3.0f, 1.0f}, Blue)};
    const Frame empty = draw();
    // Behind the brick, flying across: sprite and line are both covered.
    session.balls = {Ball{{0.0f, 2.0f, 20.0f}, {1.0f, 0.0f, 0.0f}, false}};
    const WindowPoint centre = projectToWindow({0.0f, 2.0f, 20.0f});
    const WindowPoint line = projectToWindow({3.0f, 2.0f, 20.0f});
    const Frame behind = draw();
    EXPECT_FALSE(differs(behind.at(centre.x, centre.y), empty.at(centre.x, centre.y)));
    for (int y = line.y - 2; y <= line.y + 2; ++y) {
        EXPECT_FALSE(differs(behind.at(line.x, y), empty.at(line.x, y)));
    }
    // In front of it, both show.
    session.balls = {Ball{{0.0f, 2.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, false}};
    const WindowPoint front = projectToWindow({0.0f, 2.0f, 5.0f});
    const Frame before = draw();
    EXPECT_TRUE(differs(before.at(front.x, front.y), empty.at(front.x, front.y)));
}

TEST_F(RenderTest, FrameLeavesTheStateTheNextFrameExpects) {
    session.currentLevel = shippedLevel(1);
    session.paddle.halfSize = {1.0f, 1.0f, 0.5f};
    session.balls = {Ball{{2.0f, 1.0f, 8.0f}, {1.0f, 2.0f, -3.0f}, false}};
    for (const int path : {0, 1, 3, 7}) {
        app.renderPath = path;
        draw();
        app.openGLState->set_active();
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << path;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << path;
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << path;
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << path;
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << path;
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW) << path;
        GLfloat colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f) << path;
        GLboolean writes[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
        glGetBooleanv(GL_COLOR_WRITEMASK, writes);
        EXPECT_TRUE(writes[0] && writes[1] && writes[2] && writes[3]) << path;
    }
}

TEST_F(RenderTest, PaddleIsTranslucent) {
    // The same paddle over two scenes, with and without a brick behind it,
    // sampled where its near face has texture coordinates (0.75, 0.75).
    const Vector3 sample(1.0f, 1.0f, -0.5f);
    const Brick behind = makeBrick({0.0f, 0.0f, 16.0f}, {4.0f, 4.0f, 1.0f}, Red);
    auto pixel = [&](bool brick, bool paddle) {
        session.currentLevel.bricks.clear();
        if (brick) {
            session.currentLevel.bricks.push_back(behind);
        }
        session.paddle.halfSize = paddle ? Vector3(2.0f, 2.0f, 0.5f) : Vector3();
        const Frame frame = draw();
        const WindowPoint p = projectToWindow(sample);
        return frame.at(p.x, p.y);
    };
    const Rgb wall = pixel(false, false);
    const Rgb wallThroughPaddle = pixel(false, true);
    const Rgb brick = pixel(true, false);
    const Rgb brickThroughPaddle = pixel(true, true);
    EXPECT_TRUE(differs(wall, wallThroughPaddle));

    // Blending keeps 1 - a of the scene, with a = 0.5 times the picture's own
    // alpha there; so the difference the brick makes shrinks by that much.
    const double pictureAlpha = alphaAt(*app.textures.paddleTexture, 0.75, 0.75);
    const double kept = 1.0 - 0.5 * pictureAlpha;
    const int scene = brick.r - wall.r;
    const int seen = brickThroughPaddle.r - wallThroughPaddle.r;
    ASSERT_GT(std::abs(scene), 40);
    EXPECT_NEAR(static_cast<double>(seen) / scene, kept, 0.05) << "picture alpha " << pictureAlpha;
}

TEST_F(RenderTest, BufferObjectsAndClientArraysDrawTheSamePicture) {
    session.currentLevel = shippedLevel(2);
    session.currentLevel.bricks[3].health = 4;
    session.paddle.position = {5.0f, -3.0f, 0.0f};
    ASSERT_TRUE(useBufferObjects);
    const Frame withBuffer = draw();

    auto &pool = app.renderer.meshes.vertexPool;
    pool.releaseBuffer();
    useBufferObjects = false;
    buildMeshes(app);
    EXPECT_FALSE(pool.bufferCreated);
    const Frame withClientArrays = draw();

    useBufferObjects = true;
    buildMeshes(app);
    EXPECT_TRUE(pool.bufferCreated);
    EXPECT_TRUE(withBuffer == withClientArrays);
}

TEST_F(RenderTest, PlainPictureIsTheSameAtEveryObjectDetail) {
    session.currentLevel = shippedLevel(3);
    session.paddle.position = {-6.0f, 4.0f, 0.0f};
    session.paddle.halfSize = {1.0f, 1.0f, 0.5f};
    session.balls = {Ball{{3.0f, -2.0f, 10.0f}, {2.0f, 1.0f, -6.0f}, false}};

    app.settings.objectDetail = 0;
    buildMeshes(app);
    const Frame coarse = draw();
    saveBackBuffer("detail0.png");
    app.settings.objectDetail = 5;
    buildMeshes(app);
    const Frame fine = draw();
    saveBackBuffer("detail5.png");

    // Finer grids move a few diagonal edges of the triangles by a rounding
    // step; the pictures themselves are the same.
    EXPECT_LT(coarse.countDifferences(fine, 8), coarse.width * coarse.height / 500);
}
