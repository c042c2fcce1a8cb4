#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/Brick.h"
#include "render/ShadowVolumes.h"

namespace {

Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

std::string text(const Vector3 &v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The side of quad a, b, farB, farA that its counter-clockwise winding shows
// as the front.
Vector3 frontNormal(const ShadowQuad &quad) {
    return cross(quad.b - quad.a, quad.farA - quad.a);
}

Brick makeBrick(const Vector3 &position, const Vector3 &half, int state = Standing) {
    Brick brick(position, half, Blue, 1);
    brick.displaySize = half;
    brick.state = state;
    return brick;
}

// The walls enclose x -16..16, y -12..12, z -32..32; a far point must lie
// outside them or the open far end of a volume shows.
bool outsideTheWalls(const Vector3 &p) {
    return std::abs(p.x) > 16.0f || std::abs(p.y) > 12.0f || std::abs(p.z) > 32.0f;
}

struct Box {
    Vector3 centre;
    Vector3 half;
};

// One brick deep in the field and one that reaches in front of the paddle
// plane.
const Box kBoxes[] = {{{0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}}, {{3.0f, -2.0f, 0.5f}, {2.0f, 1.0f, 1.5f}}};

// A light in the region given by one side class per axis: 3 units beyond the
// box on a classed axis, a little off centre but within the box on the others.
Vector3 lightInRegion(const Box &box, int cx, int cy, int cz) {
    const int classes[3] = {cx, cy, cz};
    const float c[3] = {box.centre.x, box.centre.y, box.centre.z};
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    float l[3];
    for (int a = 0; a < 3; ++a) {
        l[a] = classes[a] == 0 ? c[a] + 0.3f * h[a] : c[a] + classes[a] * (h[a] + 3.0f);
    }
    return Vector3(l[0], l[1], l[2]);
}

TEST(ShadowVolumeTest, SideClassesIncludeTheBounds) {
    const struct {
        float light;
        int expected;
    } cases[] = {{12.0f, 1}, {11.0001f, 1}, {11.0f, 0}, {10.0f, 0}, {9.0f, 0}, {8.9999f, -1}, {-3.0f, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(sideClass(c.light, 10.0f, 1.0f), c.expected) << c.light;
    }
}

// One face lit gives its four edges; an edge or corner region lights two or
// three faces whose outline has six edges; inside or on the box nothing.
TEST(ShadowVolumeTest, QuadsPerBrickInEveryRegion) {
    for (const Box &box : kBoxes) {
        for (int cx = -1; cx <= 1; ++cx) {
            for (int cy = -1; cy <= 1; ++cy) {
                for (int cz = -1; cz <= 1; ++cz) {
                    const int classed = (cx != 0) + (cy != 0) + (cz != 0);
                    const int expected[4] = {0, 4, 6, 6};
                    ShadowVolume volume;
                    buildShadowVolume(box.centre, box.half, lightInRegion(box, cx, cy, cz), volume);
                    EXPECT_EQ(volume.quadCount, expected[classed])
                        << "classes " << cx << " " << cy << " " << cz << " box at " << text(box.centre);
                }
            }
        }
    }
}

TEST(ShadowVolumeTest, LightOnTheSurfaceOrLevelWithAFacePlane) {
    const Vector3 centre(0.0f, 0.0f, 10.0f);
    const Vector3 half(1.0f, 1.0f, 1.0f);
    const struct {
        Vector3 light;
        int quads;
    } cases[] = {
        {{0.0f, 0.0f, 9.0f}, 0},   // on the front face
        {{1.0f, 1.0f, 11.0f}, 0},  // on a corner
        {{1.0f, 1.0f, 5.0f}, 4},   // level with the top and right face planes: only the front is lit
        {{1.0f, 3.0f, 5.0f}, 6},   // level with the right face plane, above and in front
    };
    for (const auto &c : cases) {
        ShadowVolume volume;
        buildShadowVolume(centre, half, c.light, volume);
        EXPECT_EQ(volume.quadCount, c.quads) << text(c.light);
    }
}

// The stencil count needs every side of a volume wound counter-clockwise seen
// from outside, and needs the sides to be the true outline: then the whole box
// lies on the inner side of every side's plane, a point in the shadow behind
// the box too, and the edges close into one loop around the lit faces.
TEST(ShadowVolumeTest, SidesAreTheOutlineWoundOutwardFromEveryRegion) {
    for (const Box &box : kBoxes) {
        const float scale = std::sqrt(dot(box.half, box.half));
        for (int cx = -1; cx <= 1; ++cx) {
            for (int cy = -1; cy <= 1; ++cy) {
                for (int cz = -1; cz <= 1; ++cz) {
                    if (cx == 0 && cy == 0 && cz == 0) {
                        continue;
                    }
                    const Vector3 light = lightInRegion(box, cx, cy, cz);
                    SCOPED_TRACE("light " + text(light) + " box at " + text(box.centre));
                    ShadowVolume volume;
                    buildShadowVolume(box.centre, box.half, light, volume);
                    const Vector3 behind = light + (box.centre - light) * splat(2.0f);

                    std::map<std::tuple<float, float, float>, int> loop;
                    for (int q = 0; q < volume.quadCount; ++q) {
                        const ShadowQuad &quad = volume.quads[q];
                        const Vector3 n = frontNormal(quad);
                        const float tolerance = 1e-4f * std::sqrt(dot(n, n)) * scale;
                        for (int i = 0; i < 8; ++i) {
                            const Vector3 corner(box.centre.x + ((i & 1) ? box.half.x : -box.half.x),
                                                 box.centre.y + ((i & 2) ? box.half.y : -box.half.y),
                                                 box.centre.z + ((i & 4) ? box.half.z : -box.half.z));
                            EXPECT_LE(dot(n, corner - quad.a), tolerance) << "quad " << q << " corner " << i;
                        }
                        EXPECT_LT(dot(n, box.centre - quad.a), 0.0f) << "quad " << q;
                        EXPECT_LT(dot(n, behind - quad.a), 0.0f) << "quad " << q;
                        // The light lies in the plane of each side.
                        EXPECT_NEAR(dot(n, light - quad.a), 0.0f, tolerance * 4.0f) << "quad " << q;
                        ++loop[{quad.a.x, quad.a.y, quad.a.z}];
                        --loop[{quad.b.x, quad.b.y, quad.b.z}];
                        EXPECT_EQ(quad.farA, extrudeCorner(quad.a, light));
                        EXPECT_EQ(quad.farB, extrudeCorner(quad.b, light));
                    }
                    for (const auto &entry : loop) {
                        EXPECT_EQ(entry.second, 0) << "the outline does not close";
                    }
                }
            }
        }
    }
}

TEST(ShadowVolumeTest, ExtrusionReachesFortyOnTheSteepestAxis) {
    // Brick at (0, 0, 10), half size 1, light at (0, 0, 5): only the -z face
    // (z = 9) is lit. t = max(39, 39, 7.75).
    EXPECT_EQ(extrudeCorner(Vector3(1.0f, 1.0f, 9.0f), Vector3(0.0f, 0.0f, 5.0f)),
              Vector3(40.0f, 40.0f, 165.0f));
    EXPECT_EQ(extrudeCorner(Vector3(-1.0f, 1.0f, 9.0f), Vector3(0.0f, 0.0f, 5.0f)),
              Vector3(-40.0f, 40.0f, 165.0f));

    ShadowVolume volume;
    buildShadowVolume(Vector3(0.0f, 0.0f, 10.0f), Vector3(1.0f, 1.0f, 1.0f), Vector3(0.0f, 0.0f, 5.0f),
                      volume);
    ASSERT_EQ(volume.quadCount, 4);
    for (int q = 0; q < volume.quadCount; ++q) {
        EXPECT_EQ(volume.quads[q].a.z, 9.0f);
        EXPECT_EQ(volume.quads[q].farA.z, 165.0f);
        EXPECT_EQ(std::abs(volume.quads[q].farA.x), 40.0f);
        EXPECT_EQ(std::abs(volume.quads[q].farA.y), 40.0f);
    }
}

// Zero and tiny components of the direction, and corners in front of the
// paddle plane (z < 0): the far point must be finite, on the ray from the light
// through the corner beyond the corner (never back toward the light), and out
// of the field.
TEST(ShadowVolumeTest, FarPointsStayFiniteOnTheRayAndOutOfTheField) {
    const struct {
        const char *what;
        Vector3 corner;
        Vector3 light;
    } cases[] = {
        {"two zero components, away from the camera", {1.0f, 1.0f, 9.0f}, {1.0f, 1.0f, 5.0f}},
        {"two zero components, toward the camera", {1.0f, 1.0f, 9.0f}, {1.0f, 1.0f, 9.5f}},
        {"one zero component", {1.0f, 1.0f, 9.0f}, {0.0f, 1.0f, 5.0f}},
        {"a tiny component", {1.0f, 1.0f, 9.0f}, {1.000001f, 1.0f, 5.0f}},
        {"zero z, the light level with the corner", {1.0f, 1.0f, 9.0f}, {-3.0f, 0.0f, 9.0f}},
        {"in front of the paddle, light nearer the camera", {1.0f, 1.0f, -2.0f}, {0.0f, 0.0f, -5.0f}},
        {"in front of the paddle, light deeper", {1.0f, 1.0f, -2.0f}, {0.0f, 0.0f, 3.0f}},
        {"in front of the paddle, zero x and y", {-3.0f, 2.0f, -1.0f}, {-3.0f, 2.0f, 0.0f}},
        {"in front of the paddle, zero z", {2.0f, -1.0f, -1.5f}, {0.0f, 0.0f, -1.5f}},
        {"on the paddle plane", {2.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 far = extrudeCorner(c.corner, c.light);
        ASSERT_TRUE(std::isfinite(far.x) && std::isfinite(far.y) && std::isfinite(far.z)) << text(far);
        const Vector3 d = c.corner - c.light;
        const Vector3 push = far - c.corner;
        const float pushLength = std::sqrt(dot(push, push));
        const float dLength = std::sqrt(dot(d, d));
        EXPECT_GT(dot(push, d), 0.0f) << text(far);
        EXPECT_LT(std::sqrt(dot(cross(push, d), cross(push, d))), 1e-4f * pushLength * dLength) << text(far);
        EXPECT_TRUE(outsideTheWalls(far)) << text(far);
        // Near enough that float clipping keeps the volume's edges where they
        // belong.
        EXPECT_LT(pushLength, 1.0e4f) << text(far);
    }
}

// A corner on the light has no away to go, and one already past the reach on
// every axis must not be pulled back toward the light.
TEST(ShadowVolumeTest, CornersWithNowhereToGoStayPut) {
    const Vector3 p(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(extrudeCorner(p, p), p);
    const Vector3 beyond(50.0f, -60.0f, 45.0f);
    EXPECT_EQ(extrudeCorner(beyond, Vector3(0.0f, 0.0f, 10.0f)), beyond);
}

TEST(ShadowVolumeTest, EyeCountsTheBricksBetweenItAndTheLight) {
    const Vector3 eye(0.0f, 0.0f, -24.0f);
    const Vector3 light(0.0f, 0.0f, 10.0f);
    const Vector3 one(1.0f, 1.0f, 1.0f);
    Brick shrunk = makeBrick(Vector3(1.5f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f), Breaking);
    shrunk.displaySize = one;  // x 0.5..2.5 no longer covers the line of sight
    const struct {
        const char *what;
        std::vector<Brick> bricks;
        int expected;
    } cases[] = {
        {"one brick in between", {makeBrick({0.0f, 0.0f, 0.0f}, one)}, 1},
        {"two in between, one beside",
         {makeBrick({0.0f, 0.0f, 0.0f}, one), makeBrick({0.5f, 0.5f, 5.0f}, one),
          makeBrick({5.0f, 0.0f, 0.0f}, one)},
         2},
        {"a gone brick", {makeBrick({0.0f, 0.0f, 0.0f}, one, Gone)}, 0},
        {"a breaking brick still counts", {makeBrick({0.0f, 0.0f, 0.0f}, one, Breaking)}, 1},
        {"a breaking brick shrunk off the line", {shrunk}, 0},
        {"a brick beyond the light", {makeBrick({0.0f, 0.0f, 20.0f}, one)}, 0},
        {"a brick holding the light", {makeBrick({0.0f, 0.0f, 10.5f}, one)}, 0},
        {"a brick with the light on its face", {makeBrick({0.0f, 0.0f, 11.0f}, one)}, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(eyeShadowCount(c.bricks, eye, light), c.expected) << c.what;
    }
}

}  // namespace
