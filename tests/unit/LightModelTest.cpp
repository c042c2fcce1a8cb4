/*
 * Checks the arithmetic behind lighting and shadows with plain numbers and no drawing. Lights are
 * packed into a LightBatch and sorted farthest first, while bricks are reduced to BrickSpans, the
 * depth ranges they fill. From these two, lightsInGap and lightsMissingFront give a LightRun, a
 * range of batch indices whose lights need no shadow test for that part of the scene. The sort has
 * to come first, because a run can only name neighbouring lights. The random tests compare these
 * shortcuts with slow direct geometry, and count their cases so that they cannot pass by checking
 * nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Field.h"
#include "game/LightModel.h"
#include "game/ScenePass.h"

namespace {

TEST(ScenePass, EachRenderPathDrawsItsPassOrItsTwin) {
    // Paths 0 to 7 are the known ones; 8 and -1 show that others fall back to Plain. A shader pass
    // that is not ready gives way to its fixed twin, so path 6 without its shader becomes
    // FixedShadowed and keeps its shadows, even when the lit shader is ready.
    const struct {
        int path;
        bool litReady;
        bool shadowedReady;
        ScenePass pass;
    } cases[] = {
        {0, true, true, ScenePass::Plain},          {1, true, true, ScenePass::Plain},
        {2, true, true, ScenePass::ShaderLit},      {3, true, true, ScenePass::FixedLit},
        {4, true, true, ScenePass::Plain},          {5, true, true, ScenePass::Plain},
        {6, true, true, ScenePass::ShaderShadowed}, {7, true, true, ScenePass::FixedShadowed},
        {2, false, false, ScenePass::FixedLit},     {6, false, false, ScenePass::FixedShadowed},
        {6, true, false, ScenePass::FixedShadowed}, {2, true, false, ScenePass::ShaderLit},
        {8, true, true, ScenePass::Plain},          {-1, true, true, ScenePass::Plain},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scenePassFor(c.path, c.litReady, c.shadowedReady), c.pass)
            << "path " << c.path << (c.litReady ? " lit" : "") << (c.shadowedReady ? " shadowed" : "");
    }
}

TEST(ScenePass, ShadersAreOnForANewPlayerWhereTheDriverRunsThem) {
    // A choice of -1 means none was made, and counts as on. Only 0 turns shaders off, and no
    // choice can turn them on where the driver lacks them.
    EXPECT_TRUE(shadersInForce(true, -1));
    EXPECT_TRUE(shadersInForce(true, 1));
    EXPECT_FALSE(shadersInForce(true, 0));
    for (const int choice : {-1, 0, 1}) {
        EXPECT_FALSE(shadersInForce(false, choice)) << choice;
    }
}

TEST(LightModel, ShareFallsOffWithTheSquareOfTheDistanceAndStopsAtWhite) {
    // The surface faces -z, so lights with z below 32 are in front of it. The first one, at 12, is
    // 20 away and gives 96 / 400 = 0.24.
    const Vector3 normal(0.0f, 0.0f, -1.0f);
    const Vector3 point(0.0f, 0.0f, 32.0f);
    // Square on: (1 + 1) * 48 / d^2, white within sqrt(96).
    EXPECT_FLOAT_EQ(lightShare(point, normal, {0.0f, 0.0f, 12.0f}), 96.0f / 400.0f);
    // At distance 10 the share is 0.96, just short of white. At distance 2 the formula would give
    // 24, which is cut to 1.
    EXPECT_FLOAT_EQ(lightShare(point, normal, {0.0f, 0.0f, 22.0f}), 96.0f / 100.0f);
    EXPECT_FLOAT_EQ(lightShare(point, normal, {0.0f, 0.0f, 30.0f}), 1.0f);
    // At 60 degrees: half the diffuse, the whole specular.
    const float d = 20.0f;
    // Sine and cosine of 60 degrees place the light exactly 20 away. The cosine of 0.5 gives (0.5
    // + 1) * 48 / 400 = 0.18.
    const Vector3 slanted(d * std::sin(1.0471976f), 0.0f, 32.0f - d * std::cos(1.0471976f));
    EXPECT_NEAR(lightShare(point, normal, slanted), 1.5f * 48.0f / (d * d), 1e-5f);
    // Behind the surface or in its plane: nothing, not even the specular part.
    EXPECT_EQ(lightShare(point, normal, {0.0f, 0.0f, 40.0f}), 0.0f);
    // The light lies in the surface's plane, so the diffuse part is zero; the test asks for the
    // specular part to vanish with it.
    EXPECT_EQ(lightShare(point, normal, {5.0f, 0.0f, 32.0f}), 0.0f);
    // A normal of any length gives the same share.
    EXPECT_FLOAT_EQ(lightShare(point, normal * splat(3.0f), {0.0f, 0.0f, 12.0f}), 96.0f / 400.0f);
}

TEST(LightModel, BatchesHoldTheBallsInOrderThenThePaddle) {
    const Vector3 paddle(1.0f, 2.0f, 0.0f);
    for (const int most : {kLightsPerShaderPass, 4})
        for (const int balls : {0, 3, 7, 8, 10, 15, 16, 40}) {
            std::vector<Ball> list(static_cast<size_t>(balls));
            for (int i = 0; i < balls; ++i) {
                list[static_cast<size_t>(i)].position = Vector3(static_cast<float>(i), 0.0f, 10.0f);
            }
            std::vector<Vector3> seen;
            LightBatch batch;
            // Each call starts at the light where the last batch ended, and a count of 0 ends the
            // loop. Advancing by the batch's own count means that a skipped or repeated light
            // shows up in the total.
            for (int first = 0; packLightBatch(list, paddle, first, batch, most) > 0; first += batch.count) {
                ASSERT_LE(batch.count, most);
                for (int i = 0; i < batch.count; ++i) {
                    seen.emplace_back(batch.positions[3 * i], batch.positions[3 * i + 1],
                                      batch.positions[3 * i + 2]);
                }
            }
            ASSERT_EQ(static_cast<int>(seen.size()), balls + 1) << balls << " balls";
            for (int i = 0; i < balls; ++i) {
                EXPECT_EQ(seen[static_cast<size_t>(i)].x, static_cast<float>(i));
            }
            EXPECT_EQ(seen.back().y, 2.0f) << "the paddle comes last";
        }
}

Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The vector must not have length zero, since that is what it is divided by.
Vector3 normalise(const Vector3 &v) {
    return v * splat(1.0f / v.length());
}

// gluLookAt's matrix, column-major, built the way the frame's camera is.
void lookAt(const Vector3 &eye, const Vector3 &centre, float m[16]) {
    // Forward, side and up are built in turn, each from the ones before. Looking straight along
    // the y axis would make the cross product with unitY zero and break the division.
    const Vector3 f = normalise(centre - eye);
    const Vector3 s = normalise(cross(f, unitY));
    const Vector3 u = cross(s, f);
    // The third row is minus forward, because in OpenGL's eye space the camera looks along -z.
    const float rows[3][3] = {{s.x, s.y, s.z}, {u.x, u.y, u.z}, {-f.x, -f.y, -f.z}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Column-major: row r of column c is at c * 4 + r, so row 1 of column 2 is element 9.
            m[c * 4 + r] = rows[r][c];
        }
        // The translation is minus the rotated eye position, which sends the eye to the origin.
        m[12 + r] = -(rows[r][0] * eye.x + rows[r][1] * eye.y + rows[r][2] * eye.z);
        m[r * 4 + 3] = 0.0f;
    }
    m[15] = 1.0f;
}

// Leaves out the bottom row, which is 0 0 0 1 for a rigid transform, so there is no division by w.
Vector3 transform(const float m[16], const Vector3 &p) {
    return Vector3(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                   m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

TEST(LightModel, TheInverseViewTakesEyeSpaceBackToTheWorld) {
    const Vector3 eyes[] = {{0.0f, 0.0f, -24.0f}, {3.0f, -4.0f, -24.0f}, {-4.0f, 6.0f, -24.0f}};
    const Vector3 points[] = {{0.0f, 0.0f, 32.0f}, {16.0f, -12.0f, 10.0f}, {-5.0f, 3.0f, -30.0f}};
    for (const Vector3 &eye : eyes) {
        float view[16];
        float inverse[16];
        // The target moves further than the eye: from (3, -4, -24) the camera looks at (12, -8,
        // 32). That turns the view, so a wrongly inverted rotation cannot go unnoticed.
        lookAt(eye, Vector3(eye.x * 4.0f, eye.y * 2.0f, 32.0f), view);
        invertRigidTransform(view, inverse);
        // Eye space has the camera at its origin, so taking the origin back must give the eye
        // itself.
        const Vector3 origin = transform(inverse, Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_NEAR((origin - eye).length(), 0.0f, 1e-4f) << "the eye";
        for (const Vector3 &p : points) {
            const Vector3 back = transform(inverse, transform(view, p));
            EXPECT_NEAR((back - p).length(), 0.0f, 1e-4f);
        }
    }
}

TEST(LightModel, ShadowDepthFollowsTheFaceItFallsOn) {
    EXPECT_NEAR(cubeShadowDepth({kShadowNear, 0.0f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(cubeShadowDepth({0.0f, 0.0f, -kShadowFar}), 1.0f, 1e-5f);
    // Only the largest component counts, whatever its sign.
    EXPECT_FLOAT_EQ(cubeShadowDepth({10.0f, 3.0f, -4.0f}), cubeShadowDepth({0.0f, -10.0f, 9.0f}));
    // Starts below every possible depth. The depth must keep growing with distance, or a farther
    // surface could count as nearer than the one that shadows it.
    float previous = -1.0f;
    for (float d = kShadowNear; d < kShadowFar; d *= 2.0f) {
        const float depth = cubeShadowDepth({0.0f, d, 0.0f});
        EXPECT_GT(depth, previous) << d;
        previous = depth;
    }
}

TEST(LightModel, ACubeFaceSeesTheBoxesInItsView) {
    // The light is away from the origin, so a test that forgets to subtract its position fails.
    // Relative to it the diagonal box spans 9 to 11 in both x and y, and so lies in two faces'
    // views.
    const Vector3 light(2.0f, -1.0f, 6.0f);
    const struct {
        const char *box;
        Vector3 low;
        Vector3 high;
        bool seen[6];  // +x -x +y -y +z -z
    } cases[] = {
        {"straight ahead",
         {1.0f, -2.0f, 16.0f},
         {3.0f, 0.0f, 18.0f},
         {false, false, false, false, true, false}},
        {"straight behind",
         {1.0f, -2.0f, -8.0f},
         {3.0f, 0.0f, -6.0f},
         {false, false, false, false, false, true}},
        {"on the diagonal of +x and +y",
         {11.0f, 8.0f, 5.5f},
         {13.0f, 10.0f, 6.5f},
         {true, false, true, false, false, false}},
        {"around the light", {1.0f, -2.0f, 5.0f}, {3.0f, 0.0f, 7.0f}, {true, true, true, true, true, true}},
        {"a thin one just outside +z's view",
         {13.1f, -1.5f, 16.0f},
         {14.0f, -0.5f, 16.2f},
         {true, false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        // A face sees the 90-degree pyramid around its axis. The thin box starts 11.1 to the side
        // of the light and reaches only 10.2 ahead, so +z misses it and +x has it.
        for (int face = 0; face < 6; ++face) {
            EXPECT_EQ(cubeFaceSeesBox(light, face, c.low, c.high), c.seen[face])
                << c.box << ", face " << face;
        }
    }
}

TEST(LightModel, ACubeFaceNeverMissesABoxWithAPointInItsView) {
    // Boxes scattered around the light; a face that holds any sampled point
    // of a box in its view must be drawn with that box.
    const Vector3 light(-3.0f, 4.0f, 10.0f);
    // A fixed start makes a failing box come up again on the next run; unsigned overflow wraps by
    // definition.
    unsigned int seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The remainder is 0 to 2000, so the result runs from -10 to 10 in steps of 0.01. The low
        // bits are shifted away because they repeat quickly in this kind of generator.
        return static_cast<float>((seed >> 8) % 2001) / 100.0f - 10.0f;  // -10..10
    };
    int checked = 0;
    for (int n = 0; n < 300; ++n) {
        const Vector3 centre = light + Vector3(next(), next(), next());
        // Half sizes run from 0.2 to 2.2 in x and y, so some boxes reach over the border between
        // two faces.
        const Vector3 half(0.2f + std::fabs(next()) / 5.0f, 0.2f + std::fabs(next()) / 5.0f, 0.5f);
        const Vector3 low = centre - half;
        const Vector3 high = centre + half;
        // Five steps per axis give 125 points per box, the corners included.
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j) {
                for (int k = 0; k <= 4; ++k) {
                    const Vector3 p(low.x + (high.x - low.x) * i / 4.0f, low.y + (high.y - low.y) * j / 4.0f,
                                    low.z + (high.z - low.z) * k / 4.0f);
                    const Vector3 q = p - light;
                    const float c[3] = {q.x, q.y, q.z};
                    for (int face = 0; face < 6; ++face) {
                        // Half the face number picks the axis and its parity the sign: face 3 is
                        // axis 1, negative, which is -y.
                        const float along = (face % 2 == 0 ? 1.0f : -1.0f) * c[face / 2];
                        const float a = std::fabs(c[(face / 2 + 1) % 3]);
                        const float b = std::fabs(c[(face / 2 + 2) % 3]);
                        // Equal distances count for both faces, so a point on a diagonal demands
                        // the box in each. Only misses are tested; a face may draw a box it does
                        // not need.
                        if (along > 0.0f && along >= a && along >= b) {
                            ++checked;
                            ASSERT_TRUE(cubeFaceSeesBox(light, face, low, high))
                                << "box " << n << ", face " << face;
                        }
                    }
                }
            }
        }
    }
    // Shows that enough points fell inside a view for the assertions above to mean something.
    EXPECT_GT(checked, 1000);
}

Brick brickAt(const Vector3 &position, const Vector3 &half, int state = Standing) {
    Brick brick(position, half, 0, 1);
    brick.advance(0.0f);
    // Set after the update, so advance works on the brick as it was constructed and not on a gone
    // or breaking one.
    brick.state = state;
    return brick;
}

TEST(LightModel, TheSpansCoverTheStandingBricksAsDrawn) {
    EXPECT_TRUE(brickSpans({}).empty());
    EXPECT_TRUE(brickSpans({brickAt({0, 0, 10}, {1, 1, 1}, Gone)}).empty());

    Brick shrinking = brickAt({0, 0, 30}, {1, 1, 2}, Breaking);
    // The drawn size now differs from the brick's own half depth of 2: it must give 29.5 to 30.5,
    // not 28 to 32.
    shrinking.displaySize = Vector3(0.5f, 0.5f, 0.5f);
    // Given out of order: a layer at 11-15 (two bricks meeting), a
    // breaking brick at 29.5-30.5, and one 0.25 behind the layer, which joins it.
    const BrickSpans spans =
        brickSpans({brickAt({0, 0, 14}, {1, 1, 1}), brickAt({0, 0, 4}, {1, 1, 3}, Gone), shrinking,
                    brickAt({5, 0, 12}, {1, 1, 1}), brickAt({0, 5, 15.75f}, {1, 1, 0.5f})});
    // The layer's bricks fill 11 to 13 and 13 to 15, and the one at 15.25 to 16.25 joins them over
    // the small gap. The breaking brick makes the second span.
    ASSERT_EQ(spans.count, 2);
    EXPECT_FLOAT_EQ(spans.front(), 11.0f) << "a gone brick casts nothing";
    EXPECT_FLOAT_EQ(spans.farZ[0], 16.25f) << "a gap narrower than the narrowest is filled";
    EXPECT_FLOAT_EQ(spans.nearZ[1], 29.5f) << "a breaking brick casts what is drawn of it";
    EXPECT_FLOAT_EQ(spans.back(), 30.5f);

    // Ten layers two units apart: the spans stay at their most, in order,
    // and still cover every brick.
    std::vector<Brick> layers;
    // Counting down hands the bricks over back to front, so layers[0] is the farthest, at 39.1.
    // The squared term widens each gap, from 2.1 between the first two layers to 3.7 between the
    // last two.
    for (int i = 9; i >= 0; --i) {
        layers.push_back(brickAt({0, 0, 4.0f + 3.0f * i + 0.1f * i * i}, {1, 1, 0.5f}));
    }
    const BrickSpans few = brickSpans(layers);
    ASSERT_EQ(few.count, kMostBrickSpans);
    for (int i = 0; i < few.count; ++i) {
        EXPECT_LT(few.nearZ[i], few.farZ[i]);
        if (i > 0) {
            EXPECT_GE(few.nearZ[i] - few.farZ[i - 1], kNarrowestBrickGap);
        }
    }
    for (const Brick &brick : layers) {
        const float front = brick.position.z - brick.displaySize.z;
        const float back = brick.position.z + brick.displaySize.z;
        // A brick must lie wholly within one span. If it reached into a gap, points there would be
        // treated as free of bricks.
        bool covered = false;
        for (int i = 0; i < few.count; ++i) {
            covered = covered || (few.nearZ[i] <= front && back <= few.farZ[i]);
        }
        EXPECT_TRUE(covered) << "brick at " << brick.position.z;
    }
    // The narrowest gaps went first: the widest, behind the last layer but
    // one, is still there.
    EXPECT_FLOAT_EQ(few.back(), layers[0].position.z + 0.5f);
    // The last span begins at the last layer's own front, 38.6, so the widest gap was kept when
    // others had to be filled.
    EXPECT_FLOAT_EQ(few.nearZ[few.count - 1], layers[0].position.z - 0.5f);
}

// Whether the segment from a to b passes through the box (slab test).
bool segmentMeetsBox(const Vector3 &a, const Vector3 &b, const Vector3 &low, const Vector3 &high) {
    const float from[3] = {a.x, a.y, a.z};
    const float to[3] = {b.x, b.y, b.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    // The part of the segment inside every slab so far, as fractions of its length. Going from z 0
    // to 10 past a box at 4 to 6 narrows it to 0.4 to 0.6.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float d = to[k] - from[k];
        // A segment parallel to the slab cannot be divided by its depth. It misses the box if it
        // starts outside, and otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-9f) {
            if (from[k] < lo[k] || from[k] > hi[k]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[k] - from[k]) / d;
        float t1 = (hi[k] - from[k]) / d;
        // When the segment runs towards smaller values it meets the high side first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // Touching counts as passing through, which makes the comparison strict for the runs tested
    // below.
    return enter <= leave;
}

TEST(LightModel, ALightLeftOutOfAPartsRunNeverShadowsIt) {
    // Random levels of one to three layers, lights anywhere in the box, and
    // points on the walls' depths in every gap and on every brick's front
    // face: a light left out of a part's run never has a brick between it
    // and a point of that part (or, on a front face, stands where it does
    // not light the face at all); and the runs do leave lights out.
    unsigned int seed = 11;
    auto next = [&seed](float low, float high) {
        seed = seed * 1103515245u + 12345u;
        return low + (high - low) * static_cast<float>((seed >> 8) % 10001) / 10000.0f;
    };
    // The own brick is left out because a point on its front face touches its box, and the brick
    // would seem to shadow itself.
    auto shadows = [](const std::vector<Brick> &bricks, const Vector3 &light, const Vector3 &point,
                      const Brick *own) {
        for (const Brick &brick : bricks) {
            if (&brick != own && segmentMeetsBox(light, point, brick.position - brick.displaySize,
                                                 brick.position + brick.displaySize)) {
                return true;
            }
        }
        return false;
    };
    int shadowing = 0;
    int leftOut = 0;
    int frontLeftOut = 0;
    for (int level = 0; level < 200; ++level) {
        std::vector<Brick> bricks;
        // The upper limit can be drawn and the cast cuts off the fraction, so 3.99 gives 1 to 3
        // layers. The light count below uses 8.99 in the same way for 1 to 8.
        const int layers = static_cast<int>(next(1.0f, 3.99f));
        for (int layer = 0; layer < layers; ++layer) {
            const float middle = next(4.0f, 28.0f);
            for (int i = 0, n = static_cast<int>(next(1.0f, 6.0f)); i < n; ++i) {
                bricks.push_back(brickAt({next(-14, 14), next(-10, 10), middle + next(-2, 2)},
                                         {next(0.5f, 2.0f), next(0.5f, 1.5f), next(0.3f, 1.5f)}));
            }
        }
        LightBatch batch;
        batch.count = static_cast<int>(next(1.0f, 8.99f));
        std::vector<std::vector<float>> before;
        for (int i = 0; i < batch.count; ++i) {
            for (int k = 0; k < 3; ++k) {
                batch.positions[3 * i + k] = k == 2 ? next(0.0f, 32.0f) : next(-15.0f, 15.0f);
            }
            // Each light is kept as one x, y, z group, so the comparison below catches a sort that
            // moves a z without its x and y.
            before.push_back({batch.positions + 3 * i, batch.positions + 3 * i + 3});
        }
        orderFarthestFirst(batch);
        // The same lights, farthest first.
        std::vector<std::vector<float>> after;
        for (int i = 0; i < batch.count; ++i) {
            after.push_back({batch.positions + 3 * i, batch.positions + 3 * i + 3});
            if (i > 0) {
                ASSERT_GE(after[i - 1][2], after[i][2]);
            }
        }
        std::sort(before.begin(), before.end());
        std::vector<std::vector<float>> sorted = after;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(before, sorted);
        auto light = [&after](int i) { return Vector3(after[i][0], after[i][1], after[i][2]); };

        const BrickSpans spans = brickSpans(bricks);
        // There is one gap more than there are spans: with two spans, gap 0 is in front of both, 1
        // between them and 2 behind.
        for (int gap = 0; gap <= spans.count; ++gap) {
            const LightRun run = lightsInGap(batch, spans, gap);
            ASSERT_LE(0, run.first);
            ASSERT_LE(run.end, batch.count);
            const float nearZ = gap == 0 ? field::kWallsBehind : spans.farZ[gap - 1];
            const float farZ = gap == spans.count ? field::kFarWall : spans.nearZ[gap];
            // Where the bricks reach to or past the end of the walls the gap has no depth, and no
            // points are drawn in it.
            for (int p = 0; p < 20 && nearZ < farZ; ++p) {
                const Vector3 point(next(-16, 16), next(-12, 12), next(nearZ, farZ));
                for (int i = 0; i < batch.count; ++i) {
                    // The run is half open: first 1 and end 3 leave out lights 1 and 2.
                    const bool skipped = i >= run.first && i < run.end;
                    leftOut += skipped ? 1 : 0;
                    // A point in a gap belongs to no brick, so every brick may shadow it.
                    const bool shadowed = shadows(bricks, light(i), point, nullptr);
                    shadowing += shadowed ? 1 : 0;
                    ASSERT_FALSE(skipped && shadowed)
                        << "level " << level << ", gap " << gap << ", light " << i;
                }
            }
        }
        for (const Brick &brick : bricks) {
            const float frontZ = brick.position.z - brick.displaySize.z;
            const LightRun run = lightsMissingFront(batch, spans, frontZ);
            for (int p = 0; p < 5; ++p) {
                const Vector3 point(brick.position.x + next(-1, 1) * brick.displaySize.x,
                                    brick.position.y + next(-1, 1) * brick.displaySize.y, frontZ);
                for (int i = run.first; i < run.end; ++i) {
                    ++frontLeftOut;
                    // A light level with the face or behind it does not light it, so leaving it
                    // out is right whatever stands between. Any other light in the run needs a
                    // clear line to the face.
                    ASSERT_TRUE(light(i).z >= frontZ || !shadows(bricks, light(i), point, &brick))
                        << "level " << level << ", light " << i << ", face at " << frontZ;
                }
            }
        }
    }
    EXPECT_GT(shadowing, 2000) << "the scenes should shadow plenty of points";
    // Runs that were always empty would pass every assertion above; this count is what makes them
    // do their work.
    EXPECT_GT(leftOut, 5000) << "and the gaps' runs should leave out the lights that cannot";
    EXPECT_GT(frontLeftOut, 5000) << "as should the front faces'";
}

TEST(LightModel, WithoutBricksNoLightShadowsAnything) {
    LightBatch batch;
    batch.count = 3;
    // Given as 4, 20, 12 so that neither keeping nor reversing the order would sort them. Sorted
    // they are 20, 12, 4, and elements 2 and 8 are the first and last light's z.
    const float z[3] = {4.0f, 20.0f, 12.0f};
    for (int i = 0; i < 3; ++i) {
        batch.positions[3 * i + 2] = z[i];
    }
    orderFarthestFirst(batch);
    EXPECT_EQ(batch.positions[2], 20.0f);
    EXPECT_EQ(batch.positions[8], 4.0f);
    // With no spans, gap 0 is the whole room, and the run from 0 to 3 leaves out every light.
    const LightRun all = lightsInGap(batch, brickSpans({}), 0);
    EXPECT_EQ(all.first, 0);
    EXPECT_EQ(all.end, 3);
}

}  // namespace
