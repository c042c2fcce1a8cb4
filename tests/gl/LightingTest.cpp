#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LightScene.h"
#include "render/Lighting.h"

namespace {

// Light 1 as start-up sets it: white, no ambient of its own, quadratic falloff 1/48, and
// a specular term (shininess 0) wherever the surface faces the light. One
// vertex's share of one light, clamped like the vertex colour. The specular
// term is 1 in the book; Mesa's vertex pipeline evaluates it a little lower,
// more so at grazing angles (0.75 to 0.95 measured on llvmpipe), so the
// expectations below span a weight from 0.7 to 1.
float vertexLight(const Vector3 &vertex, const Vector3 &normal, const Vector3 &light, float specular) {
    const Vector3 toLight = light - vertex;
    const float distanceSquared = dot(toLight, toLight);
    const float facing = dot(normal, toLight) / std::sqrt(distanceSquared);
    if (facing <= 0.0f) {
        return 0.0f;
    }
    return std::min(1.0f, 48.0f / distanceSquared * (facing + specular));
}

// A grid cell of a wall at object detail 1 (8 x 8 cells per wall), by its
// centre and the two half steps to its corners.
struct WallCell {
    const char *where;
    Vector3 centre;
    Vector3 normal;
    Vector3 halfStepU;
    Vector3 halfStepV;
};

// Lighting is per vertex: the centre of a cell takes the mean of the two
// corners on the diagonal its two triangles share. Either diagonal may be the
// shared one, so this gives the range the centre lies in, per light and then
// summed on top of the ambient light and clamped like the additive passes.
void expectedCentreLight(const WallCell &cell, const std::vector<Vector3> &lights, float &low, float &high) {
    const Vector3 &u = cell.halfStepU;
    const Vector3 &v = cell.halfStepV;
    low = 1.0f;
    high = 0.0f;
    for (const float specular : {0.7f, 1.0f}) {
        float diagonal[2] = {kAmbientLight, kAmbientLight};
        for (const Vector3 &light : lights) {
            auto at = [&](float su, float sv) {
                return vertexLight(cell.centre + u * splat(su) + v * splat(sv), cell.normal, light, specular);
            };
            diagonal[0] += 0.5f * (at(-1, -1) + at(1, 1));
            diagonal[1] += 0.5f * (at(-1, 1) + at(1, -1));
        }
        low = std::min(low, std::min(1.0f, std::min(diagonal[0], diagonal[1])));
        high = std::max(high, std::min(1.0f, std::max(diagonal[0], diagonal[1])));
    }
}

const WallCell kEndWallCell{
    "end wall", {6.0f, 1.5f, 32.0f}, {0.0f, 0.0f, -1.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 1.5f, 0.0f}};
const WallCell kEndWallOtherCell{"end wall, other side",
                                 {-6.0f, -1.5f, 32.0f},
                                 {0.0f, 0.0f, -1.0f},
                                 {2.0f, 0.0f, 0.0f},
                                 {0.0f, 1.5f, 0.0f}};
const WallCell kFloorCell{
    "floor", {-2.0f, -12.0f, 12.0f}, {0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}};

TEST(Lighting, EachLightAddsItsFalloffToTheSum) {
    GameApp &app = testApp();
    const Vector3 paddle(0.0f, 0.0f, 0.0f);
    const struct {
        const char *what;
        std::vector<Vector3> balls;
        std::vector<WallCell> cells;
    } cases[] = {
        {"the paddle alone", {}, {kFloorCell, kEndWallCell}},
        {"one ball and the paddle", {{6.0f, 3.0f, 18.0f}}, {kEndWallCell, kEndWallOtherCell, kFloorCell}},
        {"two balls and the paddle",
         {{6.0f, 3.0f, 18.0f}, {-6.0f, -3.0f, 16.0f}},
         {kEndWallCell, kEndWallOtherCell}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SceneScope scope(app);
        app.session.paddle.position = paddle;
        std::vector<Vector3> lights;
        for (const Vector3 &ball : c.balls) {
            app.session.balls.push_back(stillBall(ball));
            lights.push_back(ball);
        }
        lights.push_back(paddle);
        std::vector<Vector3> points;
        for (const WallCell &cell : c.cells) {
            points.push_back(cell.centre);
        }
        const std::vector<Rgb> plain = drawAndRead(app, 1, points);
        const std::vector<Rgb> lit = drawAndRead(app, 3, points);
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_GE(brightness(plain[i]), 120)
                << c.cells[i].where << ": pick a light square of the picture";
            float low = 0.0f;
            float high = 0.0f;
            expectedCentreLight(c.cells[i], lights, low, high);
            const float measured = static_cast<float>(brightness(lit[i])) / brightness(plain[i]);
            // Two 8-bit roundings: the light sum, then the product with the picture.
            EXPECT_GE(measured, low - 0.02f) << c.cells[i].where;
            EXPECT_LE(measured, high + 0.02f) << c.cells[i].where;
        }
    }
}

// Each light adds its own share: with the two balls together a wall point
// takes what each ball gives alone on top of the paddle's light.
TEST(Lighting, LightsAddUp) {
    GameApp &app = testApp();
    const Vector3 first(6.0f, 3.0f, 18.0f);
    const Vector3 second(-6.0f, -3.0f, 16.0f);
    const std::vector<Vector3> points = {kEndWallCell.centre, kEndWallOtherCell.centre, {0.0f, 9.0f, 32.0f}};
    auto litShare = [&](const std::vector<Vector3> &balls) {
        SceneScope scope(app);
        for (const Vector3 &ball : balls) {
            app.session.balls.push_back(stillBall(ball));
        }
        const std::vector<Rgb> plain = drawAndRead(app, 1, points);
        const std::vector<Rgb> lit = drawAndRead(app, 3, points);
        std::vector<float> share;
        for (size_t i = 0; i < points.size(); ++i) {
            share.push_back(static_cast<float>(brightness(lit[i])) / std::max(1, brightness(plain[i])));
        }
        return share;
    };
    const std::vector<float> paddleOnly = litShare({});
    const std::vector<float> withFirst = litShare({first});
    const std::vector<float> withSecond = litShare({second});
    const std::vector<float> withBoth = litShare({first, second});
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_GT(withFirst[i], paddleOnly[i] + 0.05f);
        EXPECT_GT(withSecond[i], paddleOnly[i] + 0.05f);
        EXPECT_LT(withBoth[i], 0.95f) << "keep below saturation";
        EXPECT_NEAR(withBoth[i], withFirst[i] + withSecond[i] - paddleOnly[i], 0.03f);
    }
}

// A face that every light sees from behind keeps the ambient share of its
// picture on both lit paths: dim, never black.
TEST(Lighting, FacesTurnedFromEveryLightKeepTheAmbientShare) {
    GameApp &app = testApp();
    SceneScope scope(app);
    app.session.paddle.position.set(12.0f, -8.0f, 0.0f);
    app.session.balls = {stillBall({8.0f, 6.0f, 22.0f}), stillBall({-8.0f, -6.0f, 22.0f})};
    // In front of the paddle plane: its front face (z = -9) turns its back on
    // the paddle and on both balls.
    app.session.currentLevel.bricks = {standingBrick({4.0f, -2.0f, -8.0f}, 1.0f, Yellow)};
    const std::vector<Vector3> frontFace = {{4.0f, -2.0f, -9.0f}, {4.5f, -1.5f, -9.0f}, {3.5f, -2.6f, -9.0f}};
    const std::vector<Rgb> plain = drawAndRead(app, 1, frontFace);
    for (const int path : {3, 7}) {
        const std::vector<Rgb> lit = drawAndRead(app, path, frontFace);
        for (size_t i = 0; i < frontFace.size(); ++i) {
            EXPECT_GE(brightness(plain[i]), 60) << "point " << i;
            // Two 8-bit roundings: the ambient light, then the product.
            EXPECT_NEAR(brightness(lit[i]), kAmbientLight * brightness(plain[i]), 6.0)
                << "path " << path << " point " << i;
        }
    }
}

// Lighting off draws the plain scene whatever the shadow switch says; lighting
// on without shadows draws the light sum with no shadow in it.
TEST(Lighting, RenderPathPicksThePass) {
    GameApp &app = testApp();
    SceneScope scope(app);
    app.session.paddle.position.set(12.0f, -8.0f, 0.0f);
    app.session.balls = {stillBall({8.0f, 6.0f, 22.0f})};

    drawStill(app, 1);
    const std::vector<unsigned char> plain = readFrame(app);
    drawStill(app, 5);
    EXPECT_EQ(differingPixels(readFrame(app), plain), 0) << "shadows without lighting";

    // Far from both lights the lit pass is much darker than the pictures.
    const Vector3 farCorner(-14.0f, 10.5f, 32.0f);
    const Rgb plainFar = drawAndRead(app, 1, {farCorner})[0];
    const Rgb litFar = drawAndRead(app, 3, {farCorner})[0];
    EXPECT_LT(brightness(litFar) * 2, brightness(plainFar));

    // Nothing casts: the shadowed pass adds every light everywhere.
    drawStill(app, 3);
    const std::vector<unsigned char> lit = readFrame(app);
    drawStill(app, 7);
    EXPECT_EQ(differingPixels(readFrame(app), lit), 0) << "shadows with nothing to cast them";

    // A brick between the ball and the end wall: the lit pass draws the brick
    // but no shadow behind it.
    const Vector3 behindBrick(6.0f, 4.0f, 32.0f);
    const Rgb without = drawAndRead(app, 3, {behindBrick})[0];
    app.session.currentLevel.bricks = {standingBrick({8.0f, 6.0f, 27.0f}, 1.0f)};
    const Rgb with = drawAndRead(app, 3, {behindBrick})[0];
    EXPECT_EQ(brightness(with), brightness(without));
    EXPECT_LT(brightness(drawAndRead(app, 7, {behindBrick})[0]) * 10, brightness(with) * 6);
}

}  // namespace
