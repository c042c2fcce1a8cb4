#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LightScene.h"
#include "game/LightModel.h"
#include "render/LightShader.h"

namespace {

// How far apart two frames are: the mean difference per channel over the
// whole frame, and the share of pixels off by more than `tolerance` on some channel.
struct Distance {
    double mean = 0.0;
    double shareOff = 0.0;
};

Distance distance(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b, int tolerance) {
    double sum = 0.0;
    int off = 0;
    int pixels = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4, ++pixels) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(a[i + c] - b[i + c]);
            sum += d;
            worst = std::max(worst, d);
        }
        off += worst > tolerance ? 1 : 0;
    }
    return Distance{sum / (3.0 * std::max(1, pixels)), static_cast<double>(off) / std::max(1, pixels)};
}

std::ostream &operator<<(std::ostream &out, const Distance &d) {
    return out << "mean " << d.mean << ", " << 100.0 * d.shareOff << "% off";
}

// Draws a frame at an object detail level and reads it back.
std::vector<unsigned char> frameAt(GameApp &app, int path, int detail) {
    if (app.settings.objectDetail != detail) {
        app.settings.objectDetail = detail;
        buildMeshes(app);
    }
    drawStill(app, path);
    return readFrame(app);
}

// Puts the object detail back and the meshes with it.
class DetailScope {
public:
    explicit DetailScope(GameApp &app_) : app(app_), detail(app_.settings.objectDetail) {}
    ~DetailScope() {
        if (app.settings.objectDetail != detail) {
            app.settings.objectDetail = detail;
            buildMeshes(app);
        }
    }

private:
    GameApp &app;
    int detail;
};

// A shipped level in play with three balls flying, as the shadow tests set it.
void busyScene(GameApp &app) {
    app.session.currentLevel = app.session.levels[4];
    for (Brick &brick : app.session.currentLevel.bricks) {
        brick.advance(0.0f);
    }
    app.session.phase = PhasePlay;
    app.menus.state.visible = false;
    app.session.paddle.position.set(-3.0f, -2.0f, 0.0f);
    app.session.balls = {stillBall({-6.0f, 3.0f, 8.0f}), stillBall({7.0f, -5.0f, 24.0f}),
                         stillBall({2.0f, 6.0f, 14.0f})};
}

TEST(ShaderPaths, TheDriverRunsThemAndANewPlayerHasThemOn) {
    GameApp &app = testApp();
    ASSERT_GE(app.capabilities.openGLVersion, 2.0f) << "Mesa gives OpenGL 4.5";
    EXPECT_TRUE(app.capabilities.programmableShaders);
    EXPECT_TRUE(app.renderer.lightShader.litReady());
    EXPECT_TRUE(app.renderer.lightShader.shadowedReady()) << app.renderer.lightShader.shadowedReason;
}

TEST(ShaderPaths, EachDrawsThePictureOfItsFixedFunctionTwin) {
    // 20 balls and the paddle take two batches of lights.
    for (const int balls : {3, 10, 20}) {
        SCOPED_TRACE(std::to_string(balls) + " balls");
        GameApp &app = testApp();
        SceneScope scope(app);
        DetailScope detail(app);
        busyScene(app);
        // More lights than the shadow maps make room for at start-up.
        for (int i = 3; i < balls; ++i) {
            const float a = 0.9f * static_cast<float>(i);
            app.session.balls.push_back(stillBall(
                {12.0f * std::sin(a), 9.0f * std::cos(a), 6.0f + 2.5f * (i % 10) + (i / 10) * 1.25f}));
        }
        // Path 0 is the plain frame, exactly.
        const std::vector<unsigned char> plain = frameAt(app, 1, 5);
        EXPECT_EQ(differingPixels(frameAt(app, 0, 5), plain), 0);

        // At the finest tessellation the fixed-function light is close to per
        // pixel; what is left is interpolation between vertices a unit apart.
        for (const int path : {2, 6}) {
            const std::vector<unsigned char> twin = frameAt(app, path + 1, 5);
            const std::string shot = "level4-" + std::to_string(balls) + "balls-path";
            saveBackBuffer(shot + std::to_string(path + 1) + ".png");
            const std::vector<unsigned char> shader = frameAt(app, path, 5);
            saveBackBuffer(shot + std::to_string(path) + ".png");
            const Distance d = distance(shader, twin, 24);
            std::cout << "path " << path << " against " << path + 1 << ": " << d << "\n";
            // Measured 3.6 and 1.5%: the driver's vertex light puts a little
            // less specular on grazing light than the book's model (see the
            // lighting tests), and the shader keeps to the book.
            EXPECT_LT(d.mean, 7.0) << "path " << path;
            EXPECT_LT(d.shareOff, 0.04) << "path " << path;
        }
    }
}

// The light on the end wall, pixel by pixel: the lit frame over the bare
// picture, from the ambient share up to 1 where the sum is white; -1 where the
// picture is too dark there to tell.
std::vector<float> lightOnEndWall(GameApp &app, const std::vector<unsigned char> &lit,
                                  const std::vector<unsigned char> &plain) {
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    const Pixel topLeft = windowPosition(app, {16.0f, 12.0f, 32.0f});
    const Pixel bottomRight = windowPosition(app, {-16.0f, -12.0f, 32.0f});
    std::vector<float> light;
    for (int y = topLeft.y + 2; y < bottomRight.y - 2; ++y) {
        for (int x = topLeft.x + 2; x < bottomRight.x - 2; ++x) {
            const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            const int bare = plain[i] + plain[i + 1] + plain[i + 2];
            const int sum = lit[i] + lit[i + 1] + lit[i + 2];
            light.push_back(bare < 240 ? -1.0f : static_cast<float>(sum) / static_cast<float>(bare));
        }
    }
    return light;
}

// The mean difference per channel over the end wall's pixels.
double endWallDifference(GameApp &app, const std::vector<unsigned char> &a,
                         const std::vector<unsigned char> &b) {
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    const Pixel topLeft = windowPosition(app, {16.0f, 12.0f, 32.0f});
    const Pixel bottomRight = windowPosition(app, {-16.0f, -12.0f, 32.0f});
    double sum = 0.0;
    int count = 0;
    for (int y = topLeft.y + 2; y < bottomRight.y - 2; ++y) {
        for (int x = topLeft.x + 2; x < bottomRight.x - 2; ++x) {
            const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            for (size_t c = 0; c < 3; ++c) {
                sum += std::abs(a[i + c] - b[i + c]);
            }
            ++count;
        }
    }
    return sum / (3.0 * std::max(1, count));
}

// How alike the pool's shape is in two frames: its outline a quarter, half
// and three quarters of the way from the ambient floor to the peak of
// `reference`. Each outline is compared with the outline in `other` that
// encloses as many pixels (shared pixels over the pixels of either): the
// shape and place of the pool, not its size, which the two light models set
// a little differently (the mean difference covers that). The peak itself is
// a white plateau on both and tells nothing of the shape.
double poolShapeOverlap(const std::vector<float> &reference, const std::vector<float> &other) {
    float floor = 1.0f;
    float peak = 0.0f;
    std::vector<float> otherSorted;
    for (size_t i = 0; i < reference.size(); ++i) {
        if (reference[i] >= 0.0f) {
            floor = std::min(floor, reference[i]);
            peak = std::max(peak, reference[i]);
            otherSorted.push_back(other[i]);
        }
    }
    std::sort(otherSorted.begin(), otherSorted.end(), [](float a, float b) { return a > b; });
    double sum = 0.0;
    const float shares[] = {0.25f, 0.5f, 0.75f};
    for (const float share : shares) {
        const float level = floor + share * (peak - floor);
        size_t area = 0;
        for (const float light : reference) {
            area += light >= level ? 1 : 0;
        }
        const float otherLevel = otherSorted[std::clamp<size_t>(area, 1, otherSorted.size()) - 1];
        int both = 0;
        int either = 0;
        for (size_t i = 0; i < reference.size(); ++i) {
            if (reference[i] >= 0.0f) {
                const bool inReference = reference[i] >= level;
                const bool inOther = other[i] >= otherLevel;
                both += inReference && inOther ? 1 : 0;
                either += inReference || inOther ? 1 : 0;
            }
        }
        sum += either ? static_cast<double>(both) / either : 0.0;
    }
    return sum / std::size(shares);
}

// One ball near the end wall pools its light there. Per vertex, at object
// detail 0, the pool takes the shape of the wall's few vertices; per pixel it
// is round at any detail. So the shader at detail 0 shows what the fixed
// function shows only at its finest tessellation, and the fixed function at
// detail 0 is clearly further from that.
TEST(ShaderPaths, PerPixelLightAtDetailZeroLooksLikeVertexLightAtDetailFive) {
    GameApp &app = testApp();
    SceneScope scope(app);
    DetailScope detail(app);
    app.session.paddle.position.set(-12.0f, -8.0f, 0.0f);
    const struct {
        const char *name;
        Vector3 ball;
    } balls[] = {{"upper-left", {5.0f, 2.0f, 27.0f}}, {"lower-right", {-4.0f, -3.0f, 26.0f}}};
    for (const auto &ball : balls) {
        SCOPED_TRACE(ball.name);
        app.session.balls = {stillBall(ball.ball)};
        const std::string shot = std::string("pool-") + ball.name;
        const std::vector<unsigned char> plain = frameAt(app, 1, 0);
        const std::vector<unsigned char> reference = frameAt(app, 3, 5);
        saveBackBuffer(shot + "-path3-detail5.png");
        const std::vector<unsigned char> shader = frameAt(app, 2, 0);
        saveBackBuffer(shot + "-path2-detail0.png");
        const std::vector<unsigned char> coarse = frameAt(app, 3, 0);
        saveBackBuffer(shot + "-path3-detail0.png");

        const double shaderToReference = endWallDifference(app, shader, reference);
        const double coarseToReference = endWallDifference(app, coarse, reference);
        const std::vector<float> referenceLight = lightOnEndWall(app, reference, plain);
        const double shaderShape = poolShapeOverlap(referenceLight, lightOnEndWall(app, shader, plain));
        const double coarseShape = poolShapeOverlap(referenceLight, lightOnEndWall(app, coarse, plain));
        std::cout << ball.name
                  << " ball, against path 3 at detail 5 on the end wall: path 2 at detail 0 differs by "
                  << shaderToReference << ", pool shape overlap " << shaderShape
                  << "; path 3 at detail 0 differs by " << coarseToReference << ", pool shape overlap "
                  << coarseShape << "\n";
        // Measured 0.983 and 0.988 against 0.908 and 0.931: the coarse
        // pool's outline is a polygon of the wall's few vertices, the
        // shader's is round like the reference. The mean difference does not
        // tell them apart: the driver's fixed-function specular is weaker
        // than the book's away from the pool, so the shader is the brighter
        // there, by about 6 levels against 3 for detail 0's coarse light.
        EXPECT_GT(shaderShape, 0.95);
        // Further by more than three times in what the outlines do not share
        // (measured five to six times).
        EXPECT_GT(1.0 - coarseShape, 3.0 * (1.0 - shaderShape));
        EXPECT_LT(shaderToReference, 10.0);
    }
}

// A brick between each light and a wall: the shader's shadow falls where the
// stencil's does, and beside it the light is the unshadowed shader light.
TEST(ShaderPaths, ShadowsFallWhereTheStencilPutsThem) {
    GameApp &app = testApp();
    const struct {
        const char *light;
        Vector3 position;
        Vector3 brick;
        Vector3 inShadow;
        Vector3 beside;
    } rigs[] = {
        {"first ball", {8.0f, 6.0f, 22.0f}, {8.0f, 6.0f, 27.0f}, {6.0f, 4.0f, 32.0f}, {2.0f, 4.0f, 32.0f}},
        {"second ball",
         {-8.0f, -6.0f, 22.0f},
         {-8.0f, -6.0f, 27.0f},
         {-6.0f, -4.0f, 32.0f},
         {-2.0f, -4.0f, 32.0f}},
    };
    SceneScope scope(app);
    app.session.paddle.position.set(12.0f, -8.0f, 0.0f);
    std::vector<Vector3> points;
    for (const auto &rig : rigs) {
        app.session.balls.push_back(stillBall(rig.position));
        app.session.currentLevel.bricks.push_back(standingBrick(rig.brick, 1.0f));
        points.push_back(rig.inShadow);
        points.push_back(rig.beside);
    }
    const std::vector<Rgb> stencil = drawAndRead(app, 7, points);
    const std::vector<Rgb> shader = drawAndRead(app, 6, points);
    const std::vector<Rgb> unshadowed = drawAndRead(app, 2, points);
    for (size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(rigs[r].light);
        const size_t in = 2 * r;
        const size_t beside = in + 1;
        // Most of the light is gone in the shadow, on both paths.
        EXPECT_LT(brightness(stencil[in]) * 10, brightness(unshadowed[in]) * 6);
        EXPECT_LT(brightness(shader[in]) * 10, brightness(unshadowed[in]) * 6);
        EXPECT_NEAR(brightness(shader[in]), brightness(stencil[in]), 24);
        EXPECT_NEAR(brightness(shader[beside]), brightness(unshadowed[beside]), 6);
    }
    // The brick faces its light sees are not shadowed by the brick itself.
    const Vector3 litFace(8.0f, 6.0f, 26.0f - 0.01f);
    EXPECT_NEAR(brightness(drawAndRead(app, 6, {litFace})[0]), brightness(drawAndRead(app, 2, {litFace})[0]),
                6);
}

// The edge of a shader shadow fades over a few pixels, as its texel of the
// map does, where the nearest texel's answer makes it a staircase: lit or
// shadowed in every pixel, changing texel by texel. Across the left edge of a
// brick's shadow on the end wall, each row's light (the shadowed frame over
// the unshadowed one, which takes the wall's picture out) passes through
// several values between the two.
TEST(ShaderPaths, AShadowsEdgeFadesAcrossPixelsInsteadOfStepping) {
    GameApp &app = testApp();
    SceneScope scope(app);
    app.session.paddle.position.set(12.0f, -8.0f, 0.0f);
    // From the light, the brick's near face spans x 7..9 at depth 5, so the
    // shadow's left edge falls at x 2 on the end wall, 30 away.
    app.session.balls = {stillBall({8.0f, 6.0f, 2.0f})};
    app.session.currentLevel.bricks = {standingBrick({8.0f, 6.0f, 8.0f}, 1.0f)};
    drawStill(app, 6);
    const std::vector<unsigned char> shadowed = readFrame(app);
    drawStill(app, 2);
    const std::vector<unsigned char> unshadowed = readFrame(app);
    const int width = app.displayWindow->get_width();
    const int height = app.displayWindow->get_height();
    for (const float y : {5.0f, 6.0f, 7.0f}) {
        SCOPED_TRACE("row at y " + std::to_string(y));
        const Pixel from = windowPosition(app, {-1.0f, y, 32.0f});
        const Pixel to = windowPosition(app, {5.0f, y, 32.0f});
        // The world's x runs right to left on the screen.
        ASSERT_GT(from.x, to.x + 20);
        std::vector<double> share;
        for (int x = from.x; x >= to.x; --x) {
            // Five rows summed, as the edge runs down them: a dark pixel's
            // share alone moves by a few hundredths with the rounding.
            int lit = 0;
            int seen = 0;
            for (int row = from.y - 2; row <= from.y + 2; ++row) {
                const size_t at = 4 * (static_cast<size_t>(height - 1 - row) * width + x);
                lit += unshadowed[at] + unshadowed[at + 1] + unshadowed[at + 2];
                seen += shadowed[at] + shadowed[at + 1] + shadowed[at + 2];
            }
            share.push_back(static_cast<double>(seen) / std::max(1, lit));
        }
        // Each side's level, from its ten outermost pixels: where the
        // wall's picture has its dark seams the share wanders a little.
        auto median = [](std::vector<double> ten) {
            std::nth_element(ten.begin(), ten.begin() + 5, ten.end());
            return ten[5];
        };
        const double high = median({share.begin(), share.begin() + 10});
        const double low = median({share.end() - 10, share.end()});
        ASSERT_GT(high - low, 0.25) << "a shadow and light beside it";
        std::string profile;
        std::vector<size_t> between;
        for (size_t i = 0; i < share.size(); ++i) {
            profile += std::to_string(share[i]).substr(0, 4) + " ";
            if (share[i] > low + 0.2 * (high - low) && share[i] < high - 0.1 * (high - low)) {
                between.push_back(i);
            }
        }
        // A staircase has none between; the map's texel spans about three
        // pixels here, and they make one ramp.
        EXPECT_GE(between.size(), 2u) << profile;
        if (!between.empty()) {
            EXPECT_EQ(between.back() - between.front() + 1, between.size()) << profile;
        }
    }
}

// Each part of the scene looks up only the lights that can shadow it; the
// frame is the one every lookup gives. Two levels: a shipped one, and two
// layers of bricks with a gap between them. The lights stand in front of
// the bricks, among them, in the gap and behind them, so every part's run
// leaves out some lights and looks up others.
TEST(ShaderPaths, LightsLeftOutOfAPartsLookupsChangeNothingThere) {
    GameApp &app = testApp();
    SceneScope scope(app);
    DetailScope detail(app);
    busyScene(app);
    app.settings.objectDetail = 1;
    buildMeshes(app);
    Level layers;
    for (int n = 0; n < 24; ++n) {
        const Vector3 at(-10.0f + 4.0f * (n % 6), -6.0f + 4.0f * (n / 6 % 2), n < 12 ? 12.0f : 22.0f);
        layers.bricks.emplace_back(at, Vector3(1.5f, 1.0f, 1.0f), n % BrickColourCount, 1);
    }
    for (const Level &level : {app.session.levels[4], layers}) {
        app.session.currentLevel = level;
        for (Brick &brick : app.session.currentLevel.bricks) {
            brick.advance(0.0f);
        }
        const BrickSpans spans = brickSpans(level.bricks);
        ASSERT_FALSE(spans.empty());
        const float front = spans.front();
        const float back = spans.back();
        const float gap = spans.count > 1 ? (spans.farZ[0] + spans.nearZ[1]) / 2.0f : (front + back) / 2.0f;
        const std::vector<std::vector<Vector3>> scenes = {
            {{-6.0f, 3.0f, back + 4.0f}, {7.0f, -5.0f, front - 3.0f}},
            {{2.0f, 6.0f, gap}, {-9.0f, -7.0f, back + 1.0f}, {9.0f, 7.0f, gap + 0.5f}},
            {{0.0f, 0.0f, front - 6.0f}},
        };
        for (const std::vector<Vector3> &balls : scenes) {
            app.session.balls.clear();
            for (const Vector3 &at : balls) {
                app.session.balls.push_back(stillBall(at));
            }
            app.renderer.lightShader.lookUpByDepth = false;
            const std::vector<unsigned char> every = frameAt(app, 6, 1);
            app.renderer.lightShader.lookUpByDepth = true;
            const std::vector<unsigned char> runs = frameAt(app, 6, 1);
            // The order the lights are summed in differs, a unit at most; where
            // two walls meet on a split, the clipped edge may give a pixel to
            // the other wall; and along the rim of a brick's front face, the
            // maps' nearest texel can shadow the face with its own brick where
            // every light is looked up, and not where its lookups are left out
            // (there the pixel is the unshadowed one, as the stencil draws it).
            // Measured: up to 47 pixels, all of them on those rims and seams.
            // A shadow lost would be thousands.
            const Distance d = distance(runs, every, 1);
            EXPECT_LT(d.shareOff, 100.0 / (800 * 600))
                << spans.count << " spans, " << balls.size() << " balls: " << d;
            // And a shadow is there to be kept: the bricks darken the walls.
            EXPECT_GT(distance(every, frameAt(app, 2, 1), 24).shareOff, 0.01);
        }
    }
}

// The maps hold as many lights as the frame has: they grow for a frame of
// many balls and shrink back after it, and the frame after is the one before.
TEST(ShaderPaths, TheMapsFollowTheLightCountBothWays) {
    GameApp &app = testApp();
    SceneScope scope(app);
    DetailScope detail(app);
    busyScene(app);
    const std::vector<Ball> three = app.session.balls;
    const std::vector<unsigned char> before = frameAt(app, 6, 1);
    EXPECT_EQ(app.renderer.lightShader.shadowMapRows(), 4);
    for (int i = 0; i < 9; ++i) {
        app.session.balls.push_back(stillBall({-10.0f + 2.5f * i, -8.0f, 6.0f + i}));
    }
    frameAt(app, 6, 1);
    EXPECT_EQ(app.renderer.lightShader.shadowMapRows(), 13);
    app.session.balls = three;
    const std::vector<unsigned char> after = frameAt(app, 6, 1);
    EXPECT_EQ(app.renderer.lightShader.shadowMapRows(), 4);
    EXPECT_EQ(differingPixels(after, before), 0);
}

// The test seam: a shader that does not compile. The capability goes, the
// reason is in the log for a player who had switched shaders on and only
// then, and the shader paths draw their fixed-function twins.
TEST(ShaderPaths, AShaderThatDoesNotCompileLeavesTheFixedFunctionPaths) {
    GameApp &app = testApp();
    SceneScope scope(app);
    busyScene(app);
    const int storedChoice = app.storedShaderChoice;
    ShaderSources broken = lightShaderSources();
    broken.litFragment += "\nthis is not GLSL\n";
    auto logText = [&] {
        app.logFile.flush();
        std::ifstream in("log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const char *const kReason = "  :: Programmable shaders not available: fragment shader does not compile";

    for (const int choice : {-1, 1}) {
        SCOPED_TRACE("stored choice " + std::to_string(choice));
        app.storedShaderChoice = choice;
        const size_t before = logText().size();
        app.checkShaders(broken);
        EXPECT_FALSE(app.capabilities.programmableShaders);
        EXPECT_FALSE(app.renderer.lightShader.litReady());
        EXPECT_FALSE(app.renderer.lightShader.shadowedReady());
        const std::string added = logText().substr(before);
        if (choice == 1) {
            EXPECT_NE(added.find(kReason), std::string::npos) << added;
        } else {
            EXPECT_EQ(added, "");
        }
        for (const int path : {2, 6}) {
            drawStill(app, path + 1);
            const std::vector<unsigned char> twin = readFrame(app);
            drawStill(app, path);
            EXPECT_EQ(differingPixels(readFrame(app), twin), 0) << "path " << path;
        }
    }

    app.storedShaderChoice = storedChoice;
    app.checkShaders(lightShaderSources());
    EXPECT_TRUE(app.capabilities.programmableShaders);
    EXPECT_TRUE(app.renderer.lightShader.shadowedReady());
}

}  // namespace
