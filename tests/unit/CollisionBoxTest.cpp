#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "game/Brick.h"
#include "game/CollisionBox.h"

namespace {

::testing::AssertionResult sameVector(const Vector3 &actual, const Vector3 &expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// GoogleTest names may hold only letters and digits: "edge from +x,-z" becomes
// "EdgeFromPosXNegZ".
std::string caseName(const char *text) {
    std::string name;
    bool wordStart = true;
    for (const char *p = text; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '+' || ch == '-') {
            name += ch == '+' ? "Pos" : "Neg";
            wordStart = true;
        } else if (std::isalnum(ch)) {
            name += static_cast<char>(wordStart ? std::toupper(ch) : ch);
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}

const Vector3 kZero;
const Vector3 kOne(1.0f, 1.0f, 1.0f);

TEST(CollisionBoxTest, ContainsPointIncludesTheSurface) {
    struct Case {
        Vector3 point;
        bool inside;
    };
    const CollisionBox box(Vector3(2.0f, -1.0f, 10.0f), Vector3(1.0f, 0.5f, 2.0f));
    const Case cases[] = {
        {{2.0f, -1.0f, 10.0f}, true},  // centre
        {{3.0f, -1.0f, 10.0f}, true},  // on the +x face
        {{1.0f, -1.5f, 8.0f}, true},   // on a corner
        {{3.0f, -0.5f, 12.0f}, true},  // on the opposite corner
        {{3.001f, -1.0f, 10.0f}, false}, {{2.0f, -1.501f, 10.0f}, false},
        {{2.0f, -1.0f, 7.999f}, false},  {{std::nanf(""), -1.0f, 10.0f}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(box.containsPoint(c.point), c.inside)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST(CollisionBoxTest, ZeroSizedBoxHoldsOnlyItsCentre) {
    const CollisionBox box(Vector3(1.0f, 2.0f, 3.0f), kZero);
    EXPECT_TRUE(box.containsPoint(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_FALSE(box.containsPoint(Vector3(1.0f, 2.0f, 3.0001f)));
}

struct RayCase {
    const char *name;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    Vector3 point;
    Vector3 normal;
};

// Against the box centred at the origin with half-extents (1, 1, 1).
const RayCase kRayCases[] = {
    {"head-on along +z", {0, 0, -10}, {0, 0, 1}, true, {0, 0, -1}, {0, 0, -1}},
    {"head-on along -z", {0, 0, 10}, {0, 0, -1}, true, {0, 0, 1}, {0, 0, 1}},
    {"t is in multiples of the direction", {0, 0, -10}, {0, 0, 4}, true, {0, 0, -1}, {0, 0, -1}},
    {"every axis below 1/128", {0, 0, -10}, {0, 0, 0.005f}, false, {}, {}},
    {"exactly 1/128 counts as parallel", {0, 0, -10}, {0, 0, 0.0078125f}, false, {}, {}},
    {"1/64 is not parallel", {0, 0, -10}, {0, 0, 0.015625f}, true, {0, 0, -1}, {0, 0, -1}},
    {"from inside meets the face ahead", {0, 0, 0.5f}, {0, 0, 1}, true, {0, 0, 1}, {0, 0, 1}},
    {"from the centre along -y", {0, 0, 0}, {0, -1, 0}, true, {0, -1, 0}, {0, -1, 0}},
    {"origin on the face, t = 0", {0, 0, -1}, {0, 0, 1}, true, {0, 0, -1}, {0, 0, -1}},
    {"pointing away", {0, 0, -10}, {0, 0, -1}, false, {}, {}},
    {"passes beside", {2, 0, -10}, {0, 0, 1}, false, {}, {}},
    {"grazes the +x face", {1, 0, -10}, {0, 0, 1}, true, {1, 0, -1}, {0, 0, -1}},
    // A small x drift below 1/128 drops the x faces but still reaches the front.
    {"drift below the bound", {0, 0, -2}, {0.005f, 0, 1}, true, {0.005f, 0, -1}, {0, 0, -1}},
    // Drifting in through the +x face at t = 0.5, but x is within 1/128 of
    // parallel: the ray is reported on the +z face instead.
    {"side face skipped at 1/128",
     {1.00390625f, 0, 0.5f},
     {-0.0078125f, 0, 0.5f},
     true,
     {0.99609375f, 0, 1},
     {0, 0, 1}},
    // Edges and corners: equal distances, the earliest candidate (-x, -y, -z, +x, +y, +z) wins.
    {"edge from -x,-y", {-10, -10, 0}, {1, 1, 0}, true, {-1, -1, 0}, {-1, 0, 0}},
    {"edge from +x,-z", {10, 0, -10}, {-1, 0, 1}, true, {1, 0, -1}, {0, 0, -1}},
    {"corner from -x,-y,-z", {-5, -5, -5}, {1, 1, 1}, true, {-1, -1, -1}, {-1, 0, 0}},
    {"corner from +x,+y,+z", {5, 5, 5}, {-1, -1, -1}, true, {1, 1, 1}, {1, 0, 0}},
    {"corner from +x,+y,-z", {5, 5, -5}, {-1, -1, 1}, true, {1, 1, -1}, {0, 0, -1}},
    {"oblique onto the top", {0, 5, 0}, {0.25f, -2, 0}, true, {0.5f, 1, 0}, {0, 1, 0}},
    {"NaN origin", {std::nanf(""), 0, -10}, {0, 0, 1}, false, {}, {}},
};

class CastRayTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(CastRayTest, NearestHitAndFace) {
    const RayCase &c = GetParam();
    CollisionBox box(kZero, kOne);
    const Vector3 untouched(7.0f, 8.0f, 9.0f);
    Vector3 point = untouched;
    Vector3 normal = untouched;
    ASSERT_EQ(box.castRay(Ray{c.origin, c.direction}, point, normal), c.hits);
    if (c.hits) {
        EXPECT_TRUE(sameVector(point, c.point));
        EXPECT_TRUE(sameVector(normal, c.normal));
    } else {
        EXPECT_EQ(box.hitCount(), 0);
        EXPECT_TRUE(sameVector(point, untouched));
        EXPECT_TRUE(sameVector(normal, untouched));
    }
}

INSTANTIATE_TEST_SUITE_P(UnitBox, CastRayTest, ::testing::ValuesIn(kRayCases),
                         [](const ::testing::TestParamInfo<RayCase> &info) {
                             return caseName(info.param.name);
                         });

TEST(CollisionBoxTest, CandidatesAreKeptInFaceOrderAndClearedPerCast) {
    CollisionBox box(kZero, kOne);
    Vector3 point;
    Vector3 normal;

    // The through-going ray meets the front face and, further on, the back face.
    ASSERT_TRUE(box.castRay(Ray{Vector3(0, 0, -10), unitZ}, point, normal));
    ASSERT_EQ(box.hitCount(), 2);
    EXPECT_TRUE(sameVector(box.hitNormal(0), -unitZ));
    EXPECT_TRUE(sameVector(box.hitNormal(1), unitZ));
    EXPECT_TRUE(sameVector(box.hitPoint(1), Vector3(0, 0, 1)));

    // A corner ray from outside meets all six face planes at points of the box.
    ASSERT_TRUE(box.castRay(Ray{Vector3(5, 5, 5), Vector3(-1, -1, -1)}, point, normal));
    ASSERT_EQ(box.hitCount(), CollisionBox::kMaxHits);
    const Vector3 order[] = {-unitX, -unitY, -unitZ, unitX, unitY, unitZ};
    for (int i = 0; i < CollisionBox::kMaxHits; ++i) {
        EXPECT_TRUE(sameVector(box.hitNormal(i), order[i])) << i;
    }

    EXPECT_FALSE(box.castRay(Ray{Vector3(0, 0, -10), -unitZ}, point, normal));
    EXPECT_EQ(box.hitCount(), 0);
}

TEST(CollisionBoxTest, HugeBoxesGiveMissesNotFaults) {
    // Coordinates near the float limit overflow the slab parameters to
    // infinity; the result must be a clean miss.
    const float big = std::numeric_limits<float>::max();
    CollisionBox box(Vector3(big, 0, 0), Vector3(4, 4, 4));
    Vector3 point;
    Vector3 normal;
    EXPECT_FALSE(box.castRay(Ray{kZero, Vector3(0.01f, 0, 0)}, point, normal));
}

Brick standingBrick(const Vector3 &position, const Vector3 &halfExtents) {
    Brick brick(position, halfExtents, Blue, 1);
    brick.advance(0.0f);  // displaySize takes the size on the first frame
    return brick;
}

struct ContactCase {
    const char *name;
    Vector3 position;
    Vector3 velocity;
    Vector3 normal;  // zero for no contact
};

// Against the brick centred at the origin with half-extents (1, 1, 1).
const ContactCase kContactCases[] = {
    {"0.2 ahead along the motion", {0, 0, -1.2f}, {0, 0, 1}, {0, 0, -1}},
    {"0.25 ahead is not a contact", {0, 0, -1.25f}, {0, 0, 1}, {}},
    {"moving away, probe finds the face behind", {0, 0, -1.2f}, {0, 0, -1}, {0, 0, -1}},
    {"sliding along +x face, probe -x", {1.1f, 0, 0}, {0, 0, 1}, {1, 0, 0}},
    {"sliding along -x face, probe +x", {-1.1f, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
    {"below the bottom, probe +y first", {0, -1.1f, 0}, {1, 0, 0}, {0, -1, 0}},
    {"resting ball probes too", {0, 1.2f, 0}, {0, 0, 0}, {0, 1, 0}},
    // The motion ray meets the top about 0.51 away: too far; the -y probe finds it 0.1 away.
    {"oblique approach found by a probe", {0, 1.1f, 0}, {0.5f, -0.1f, 0}, {0, 1, 0}},
    // Inside: the motion ray meets +x far away; the +z probe meets the near face.
    {"centre inside the box", {0, 0, 0.9f}, {1, 0, 0}, {0, 0, 1}},
    // Beside an edge, 0.14 from it, but no axis probe passes over the box.
    {"beside an edge", {-1.1f, -1.1f, 0}, {0, 0, 1}, {}},
    // Inside by an edge two probes reach a face within 0.25; probe order decides.
    {"inside by the pos x pos y edge", {0.9f, 0.9f, 0}, {0, 0, 0}, {1, 0, 0}},
    {"inside by the neg x neg y edge", {-0.9f, -0.9f, 0}, {0, 0, 0}, {-1, 0, 0}},
    {"inside by the neg y neg z edge", {0, -0.9f, -0.9f}, {0, 0, 0}, {0, -1, 0}},
    {"far away", {5, 5, 5}, {-1, -1, -1}, {}},
};

class ContactNormalTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactNormalTest, FaceTouched) {
    const ContactCase &c = GetParam();
    const Brick brick = standingBrick(kZero, kOne);
    EXPECT_TRUE(sameVector(contactNormal(brick, c.position, c.velocity), c.normal));
}

INSTANTIATE_TEST_SUITE_P(UnitBrick, ContactNormalTest, ::testing::ValuesIn(kContactCases),
                         [](const ::testing::TestParamInfo<ContactCase> &info) {
                             return caseName(info.param.name);
                         });

TEST(CollisionBoxTest, ContactUsesTheShrinkingDisplaySize) {
    Brick brick(Vector3(0, 0, 10), Vector3(2, 2, 2), Blue, 7);
    brick.advance(0.0f);
    const Vector3 nearFullFace(0, 0, 7.9f);
    EXPECT_TRUE(sameVector(contactNormal(brick, nearFullFace, unitZ), -unitZ));

    brick.hit();
    brick.advance(1.0f);  // half size: the front face is now at z = 9
    ASSERT_EQ(brick.state, Breaking);
    EXPECT_TRUE(sameVector(contactNormal(brick, nearFullFace, unitZ), kZero));
    EXPECT_TRUE(sameVector(contactNormal(brick, Vector3(0, 0, 8.9f), unitZ), -unitZ));

    // Before its first advance a brick has no size to touch.
    const Brick fresh(Vector3(0, 0, 10), Vector3(2, 2, 2), Blue, 7);
    EXPECT_TRUE(sameVector(contactNormal(fresh, nearFullFace, unitZ), kZero));
}

}  // namespace
