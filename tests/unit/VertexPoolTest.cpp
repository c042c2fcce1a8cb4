/*
 * Checks that the vertex pool gives nearly equal vertices one shared index, and that its hashed
 * lookup answers exactly as a plain scan does. The parameterised tests run the same expectations
 * under both searches, and a random test then compares the two after every add or move. The last
 * test replaces the graphics calls with recorders to see when a buffer object is updated or
 * deleted. useBufferObjects is a global switch, so the tests that change it save the old value and
 * put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "render/VertexPool.h"

namespace {

// The eight floats are texture s and t, then the normal, then the position. The third texture
// coordinate has no place among them and is set to zero.
MeshVertex vertexFrom(const PooledVertex &f) {
    MeshVertex v;
    v.texCoord = {f[0], f[1], 0.0f};
    v.normal = {f[2], f[3], f[4]};
    v.position = {f[5], f[6], f[7]};
    return v;
}

// The values and their neighbours 1/128 away are exact in binary floating point, so the tolerance
// tests can probe the limit itself without rounding.
const PooledVertex kBase{0.25f, 0.5f, 0.0f, 1.0f, 0.0f, -16.0f, 3.0f, 0.75f};

// Runs every test with the hashed lookup and with the literal scan.
class VertexPoolTest : public ::testing::TestWithParam<VertexSearch> {
protected:
    // Buffer objects are switched off so that the pool works on its own memory without a graphics
    // context. setSearch comes before any vertex is added, so the whole test runs on one search.
    void SetUp() override {
        savedUseBufferObjects = useBufferObjects;
        useBufferObjects = false;
        pool.setSearch(GetParam());
    }
    void TearDown() override { useBufferObjects = savedUseBufferObjects; }

    VertexPool pool;
    bool savedUseBufferObjects = false;
};

TEST_P(VertexPoolTest, StoresEightFloatsInTextureNormalPositionOrder) {
    MeshVertex v = vertexFrom(kBase);
    v.texCoord.r = 9.0f;  // never stored
    EXPECT_EQ(pool.addVertex(v), 0);
    ASSERT_EQ(pool.vertexData.size(), 8u);
    EXPECT_EQ(std::vector<float>(kBase.begin(), kBase.end()), pool.vertexData);
}

TEST_P(VertexPoolTest, TheSameVertexTwiceIsOneIndex) {
    const int first = pool.addVertex(vertexFrom(kBase));
    // Differs from kBase by far more than the tolerance in several components, so it must get an
    // index of its own.
    const int other = pool.addVertex(vertexFrom({0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(pool.addVertex(vertexFrom(kBase)), first);
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.vertexCount, 2);
    EXPECT_EQ(pool.vertexData.size(), 16u);
}

// Each component alone: 1/128 away is a new vertex, the next float closer merges.
TEST_P(VertexPoolTest, MergesStrictlyWithinOneOver128InEveryComponent) {
    const float step = 1.0f / 128.0f;
    for (int c = 0; c < kPooledFloats; ++c) {
        const struct {
            float value;
            bool merges;
        } cases[] = {
            {kBase[c] + step, false},
            {kBase[c] - step, false},
            {std::nextafter(kBase[c] + step, kBase[c]), true},
            {std::nextafter(kBase[c] - step, kBase[c]), true},
        };
        for (const auto &probe : cases) {
            // Each probe starts from a pool holding kBase alone; otherwise a vertex added by an
            // earlier probe could be the one that matches.
            pool.clear();
            pool.addVertex(vertexFrom(kBase));
            PooledVertex moved = kBase;
            // Only component c moves. For c = 0 the base is 0.25, so 0.2578125 is a new vertex and
            // the float just below it merges.
            moved[c] = probe.value;
            SCOPED_TRACE(::testing::Message() << "component " << c << " value " << probe.value);
            EXPECT_EQ(pool.findVertex(vertexFrom(moved)), probe.merges ? 0 : -1);
            EXPECT_EQ(pool.addVertex(vertexFrom(moved)), probe.merges ? 0 : 1);
            EXPECT_EQ(pool.vertexCount, probe.merges ? 1 : 2);
        }
    }
}

// Vertices 1/128 apart cannot both be added, so setVertex moves them close.
TEST_P(VertexPoolTest, ReturnsTheFirstOfSeveralMatchingVertices) {
    const float stored[] = {0.0f, 0.006f, 0.012f, 0.003f};
    for (int k = 0; k < 4; ++k) {
        // Added 10 apart, so none merges with another and the indices are 0 to 3.
        pool.addVertex(vertexFrom({0, 0, 0, 0, 0, 10.0f * k, 0, 0}));
    }
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(pool.setVertex(k, vertexFrom({0, 0, 0, 0, 0, stored[k], 0, 0})), 0);
    }
    // The limit is 0.0078125 and the lowest matching index wins, not the nearest vertex. For x =
    // 0.004 both 0.003 (index 3) and 0.006 (index 1) are closer than 0.0, yet index 0 is within
    // reach and is returned. For x = 0.0199 the closest is 0.012, which is 0.0079 away, so nothing
    // matches.
    const struct {
        float x;
        int expected;
    } cases[] = {{0.009f, 1},   {0.004f, 0},   {0.0115f, 1}, {0.016f, 2},  {0.0195f, 2},
                 {0.0199f, -1}, {0.0205f, -1}, {-0.004f, 0}, {-0.008f, -1}};
    for (const auto &probe : cases) {
        const MeshVertex v = vertexFrom({0, 0, 0, 0, 0, probe.x, 0, 0});
        EXPECT_EQ(pool.findVertex(v), probe.expected) << "x = " << probe.x;
        EXPECT_EQ(pool.findVertexByScan(v), probe.expected) << "x = " << probe.x;
    }
}

TEST_P(VertexPoolTest, SetVertexOutOfRangeReturnsMinusOneAndChangesNothing) {
    pool.addVertex(vertexFrom(kBase));
    pool.addVertex(vertexFrom({1, 1, 1, 1, 1, 1, 1, 1}));
    const std::vector<float> before = pool.vertexData;
    // 2 is the first index past the end. 1 << 28 times eight floats is 2^31, one more than a
    // 32-bit int holds, so the range check must not depend on that product.
    for (int index : {-1, 2, 3, 1 << 28}) {
        EXPECT_EQ(pool.setVertex(index, vertexFrom({5, 5, 5, 5, 5, 5, 5, 5})), -1) << index;
    }
    EXPECT_EQ(pool.vertexData, before);
    EXPECT_EQ(pool.vertexCount, 2);
    // The rejected vertex must not have entered the lookup either.
    EXPECT_EQ(pool.findVertex(vertexFrom({5, 5, 5, 5, 5, 5, 5, 5})), -1);
}

TEST_P(VertexPoolTest, SetVertexMovesTheVertexForLaterLookups) {
    const MeshVertex old = vertexFrom(kBase);
    const MeshVertex moved = vertexFrom({0.75f, 0.0f, 0.0f, 0.0f, -1.0f, 2.0f, -5.0f, 30.0f});
    pool.addVertex(vertexFrom({0, 0, 0, 0, 0, 0, 0, 0}));
    const int k = pool.addVertex(old);
    ASSERT_EQ(pool.setVertex(k, moved), 0);
    // The lookup has to forget the old place as well as learn the new one.
    EXPECT_EQ(pool.findVertex(old), -1);
    EXPECT_EQ(pool.findVertex(moved), k);
    EXPECT_EQ(pool.addVertex(moved), k);
    // The old place is empty now, so the vertex is stored again as index 2, after the zero vertex
    // at 0 and the moved one at 1.
    EXPECT_EQ(pool.addVertex(old), 2);
    // Moving it back onto its old place makes it the first match again.
    ASSERT_EQ(pool.setVertex(k, old), 0);
    // Indices 1 and 2 now hold the same vertex, because setVertex does not merge. The lower index
    // must win although it arrived at this place last.
    EXPECT_EQ(pool.findVertex(old), k);
    EXPECT_EQ(pool.findVertex(moved), -1);
}

TEST_P(VertexPoolTest, NonFiniteComponentsNeverMerge) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A difference with NaN is NaN, and so is infinity minus infinity; neither is less than 1/128.
    // Such a vertex therefore does not even match itself and is stored a second time as index 1.
    for (float odd : {nan, inf, -inf}) {
        pool.clear();
        PooledVertex f = kBase;
        f[6] = odd;
        EXPECT_EQ(pool.addVertex(vertexFrom(f)), 0);
        EXPECT_EQ(pool.addVertex(vertexFrom(f)), 1);
        EXPECT_EQ(pool.findVertex(vertexFrom(f)), -1);
        EXPECT_EQ(pool.findVertex(vertexFrom(kBase)), -1);
    }
}

TEST_P(VertexPoolTest, ClearEmptiesThePool) {
    pool.addVertex(vertexFrom(kBase));
    pool.addVertex(vertexFrom({1, 1, 1, 1, 1, 1, 1, 1}));
    pool.clear();
    EXPECT_EQ(pool.vertexCount, 0);
    EXPECT_TRUE(pool.vertexData.empty());
    EXPECT_EQ(pool.findVertex(vertexFrom(kBase)), -1);
    // Numbering starts again at 0, which also shows that the lookup kept no entry for this vertex,
    // once index 1.
    EXPECT_EQ(pool.addVertex(vertexFrom({1, 1, 1, 1, 1, 1, 1, 1})), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSearches, VertexPoolTest,
                         ::testing::Values(VertexSearch::Hashed, VertexSearch::LinearScan),
                         [](const ::testing::TestParamInfo<VertexSearch> &info) {
                             return info.param == VertexSearch::Hashed ? "Hashed" : "LinearScan";
                         });

// Random vertices on a 1/256 lattice around cell boundaries, so that most
// probes have several stored neighbours within 1/128 and many sit exactly
// 1/128 away; after every change the hashed answer must equal the scan's.
TEST(VertexPoolLookup, HashedLookupAgreesWithTheScanUnderAddsAndMoves) {
    const bool saved = useBufferObjects;
    useBufferObjects = false;
    // The fixed seed gives the same sequence of vertices on every run, so a failing step can be
    // repeated.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> lattice(-12, 12);
    std::uniform_int_distribution<int> coin(0, 9);
    const float centres[kPooledFloats] = {0.0f, 1.0f, -1.0f, 0.5f, 0.015625f, -16.0f, 12.0f, 31.9765625f};
    auto randomVertex = [&]() {
        PooledVertex f;
        for (int c = 0; c < kPooledFloats; ++c) {
            // Half the components are fixed, so that neighbours differ in few of them.
            f[c] = centres[c] + (c % 2 == 0 || coin(random) < 3 ? lattice(random) / 256.0f : 0.0f);
        }
        // About one vertex in ten gets a NaN, so that stored vertices and queries that can never
        // match are mixed in with the others.
        if (coin(random) == 0) {
            f[coin(random) % kPooledFloats] = std::numeric_limits<float>::quiet_NaN();
        }
        return vertexFrom(f);
    };

    VertexPool pool;
    for (int step = 0; step < 3000; ++step) {
        const MeshVertex v = randomVertex();
        // About one step in five moves a stored vertex and the rest add one. The count is checked
        // first because the remainder below needs a divisor other than zero.
        if (coin(random) < 2 && pool.vertexCount > 0) {
            const int index = static_cast<int>(random() % static_cast<unsigned>(pool.vertexCount));
            ASSERT_EQ(pool.setVertex(index, v), 0);
        } else {
            pool.addVertex(v);
        }
        for (int probe = 0; probe < 4; ++probe) {
            const MeshVertex query = randomVertex();
            ASSERT_EQ(pool.findVertex(query), pool.findVertexByScan(query)) << "step " << step;
        }
    }
    useBufferObjects = saved;
}

TEST(VertexPoolLookup, SwitchingToHashedFilesWhatTheScanStored) {
    VertexPool pool;
    pool.setSearch(VertexSearch::LinearScan);
    for (int k = 0; k < 50; ++k) {
        // Neighbours are 1/64 apart, twice the tolerance, so all fifty are kept. The queries below
        // are 0.001 off and can reach only their own vertex.
        pool.addVertex(vertexFrom({k / 64.0f, 0, 0, 0, 1, 0, 0, 0}));
    }
    pool.setSearch(VertexSearch::Hashed);
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(pool.findVertex(vertexFrom({k / 64.0f + 0.001f, 0, 0, 0, 1, 0, 0, 0})), k);
    }
}

struct RecordedBufferCalls {
    std::vector<int> replacedIndices;
    std::vector<PooledVertex> replacedFloats;
    std::vector<unsigned int> deletedBuffers;
};
// The recorders are free functions with no state of their own, so what they record is kept here. A
// test must empty it before use.
RecordedBufferCalls recorded;

void recordReplace(unsigned int, int index, const float *components) {
    recorded.replacedIndices.push_back(index);
    PooledVertex f;
    // Copies the floats, so the record does not depend on the caller's memory after the call
    // returns.
    std::copy(components, components + kPooledFloats, f.begin());
    recorded.replacedFloats.push_back(f);
}
void recordDelete(unsigned int buffer) {
    recorded.deletedBuffers.push_back(buffer);
}
const VertexBufferCalls kRecordingCalls{recordReplace, recordDelete};

// The buffer object mirrors setVertex only while it exists and buffer objects
// are in use; clearing the pool deletes it once.
TEST(VertexPoolBuffer, SetVertexUpdatesAnExistingBufferAndClearDeletesIt) {
    const bool saved = useBufferObjects;
    recorded = {};
    VertexPool pool;
    pool.addVertex(vertexFrom(kBase));
    pool.addVertex(vertexFrom({1, 1, 1, 1, 1, 1, 1, 1}));
    pool.bufferCalls = &kRecordingCalls;
    pool.bufferObject = 7;
    const PooledVertex moved{0.5f, 0.5f, 0, 0, 1, 2, 3, 4};

    useBufferObjects = true;
    pool.setVertex(1, vertexFrom(moved));  // no buffer yet
    pool.bufferCreated = true;
    pool.setVertex(1, vertexFrom(moved));
    pool.setVertex(2, vertexFrom(moved));  // out of range
    useBufferObjects = false;
    pool.setVertex(0, vertexFrom(moved));  // buffer objects off
    useBufferObjects = true;
    // Of the four setVertex calls just one may reach the buffer: the one with an index in range,
    // an existing buffer and the switch on.
    EXPECT_EQ(recorded.replacedIndices, std::vector<int>{1});
    EXPECT_EQ(recorded.replacedFloats, std::vector<PooledVertex>{moved});

    pool.clear();
    // The first clear resets bufferCreated, so the second finds no buffer to delete.
    pool.clear();
    EXPECT_EQ(recorded.deletedBuffers, std::vector<unsigned int>{7});
    EXPECT_FALSE(pool.bufferCreated);
    useBufferObjects = saved;
}

}  // namespace
