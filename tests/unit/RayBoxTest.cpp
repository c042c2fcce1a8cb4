#include <gtest/gtest.h>

#include "game/RayBox.h"

namespace {

constexpr float kSlack = 1.0f / 128.0f;

// The one cast behind the balls' contacts (no slack), the aim lines (1/128)
// and the editor's picking (no slack), on a unit box at the origin.
TEST(RayBox, Casts) {
    const Vector3 centre;
    const Vector3 half(1.0f, 1.0f, 1.0f);
    const struct {
        const char *name;
        Vector3 origin, direction;
        float slack;
        bool hits;
        Vector3 point, normal;
    } cases[] = {
        {"straight at the near face", {0, 0, -5}, {0, 0, 1}, 0.0f, true, {0, 0, -1}, {0, 0, -1}},
        {"from inside: the exit", {0, 0, 0}, {0, 0, 2}, 0.0f, true, {0, 0, 1}, {0, 0, 1}},
        {"box behind the origin", {0, 0, 5}, {0, 0, 1}, 0.0f, false, {}, {}},
        // A face point a little outside the box's side is only caught with slack.
        {"grazing, exact", {-5, 1.00390625f, 0}, {1, 0, 0}, 0.0f, false, {}, {}},
        {"grazing, with slack",
         {-5, 1.00390625f, 0},
         {1, 0, 0},
         kSlack,
         true,
         {-1, 1.00390625f, 0},
         {-1, 0, 0}},
        // A component of 1/128 or less counts as parallel: no face of that axis.
        {"nearly parallel", {-5, 0, 0}, {kSlack, 0, 0}, 0.0f, false, {}, {}},
        {"steep beside an axis", {0.5f, 0, -5}, {0.005f, 0, 1}, 0.0f, true, {0.52f, 0, -1}, {0, 0, -1}},
        // Through an edge: -x and -y meet the same point; -x comes first.
        {"through an edge", {-5, -5, 0}, {1, 1, 0}, 0.0f, true, {-1, -1, 0}, {-1, 0, 0}},
    };
    for (const auto &c : cases) {
        BoxHits hits;
        ASSERT_EQ(castRayAtBox(centre, half, Ray{c.origin, c.direction}, c.slack, hits), c.hits) << c.name;
        if (!c.hits) {
            EXPECT_EQ(hits.count, 0) << c.name;
            EXPECT_EQ(hits.nearest, -1) << c.name;
            continue;
        }
        ASSERT_GE(hits.nearest, 0) << c.name;
        ASSERT_LT(hits.nearest, hits.count) << c.name;
        const Vector3 &p = hits.points[hits.nearest];
        EXPECT_NEAR(p.x, c.point.x, 1e-5f) << c.name;
        EXPECT_NEAR(p.y, c.point.y, 1e-5f) << c.name;
        EXPECT_NEAR(p.z, c.point.z, 1e-5f) << c.name;
        EXPECT_EQ(hits.normals[hits.nearest], c.normal) << c.name;
    }
}

// A box that is not at the origin: the slabs are measured from its centre.
TEST(RayBox, AnOffsetBox) {
    BoxHits hits;
    ASSERT_TRUE(castRayAtBox(Vector3(0, 0, 16), Vector3(16, 12, 16), Ray{Vector3(3, 2, 8), Vector3(0, 0, -1)},
                             0.0f, hits));
    EXPECT_EQ(hits.points[hits.nearest], Vector3(3, 2, 0));
    EXPECT_EQ(hits.normals[hits.nearest], Vector3(0, 0, -1));
    EXPECT_EQ(hits.count, 1);
}

}  // namespace
