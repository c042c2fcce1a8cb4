#include "game/LightModel.h"

#include <algorithm>
#include <cmath>

float lightShare(const Vector3 &point, const Vector3 &normal, const Vector3 &light) {
    const Vector3 toLight = light - point;
    const float distanceSquared = dot(toLight, toLight);
    const float normalLength = std::sqrt(dot(normal, normal));
    if (distanceSquared <= 0.0f || normalLength <= 0.0f) {
        return 0.0f;
    }
    const float facing = dot(normal, toLight) / (normalLength * std::sqrt(distanceSquared));
    if (facing <= 0.0f) {
        return 0.0f;
    }
    return std::min(1.0f, (facing + 1.0f) / (kLightQuadraticAttenuation * distanceSquared));
}

int frameLightCount(const std::vector<Ball> &balls) {
    return static_cast<int>(balls.size()) + 1;
}

Vector3 frameLight(const std::vector<Ball> &balls, const Vector3 &paddle, int index) {
    return index < static_cast<int>(balls.size()) ? balls[static_cast<size_t>(index)].position : paddle;
}

int packLightBatch(const std::vector<Ball> &balls, const Vector3 &paddle, int first, LightBatch &batch,
                   int most) {
    const int total = frameLightCount(balls);
    batch.count = std::clamp(total - first, 0, std::clamp(most, 1, kLightsPerShaderPass));
    for (int i = 0; i < batch.count; ++i) {
        const Vector3 light = frameLight(balls, paddle, first + i);
        batch.positions[3 * i] = light.x;
        batch.positions[3 * i + 1] = light.y;
        batch.positions[3 * i + 2] = light.z;
    }
    return batch.count;
}

void invertRigidTransform(const float m[16], float inverse[16]) {
    // The rotation's inverse is its transpose; the translation goes back
    // through it with its sign turned.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            inverse[column * 4 + row] = m[row * 4 + column];
        }
        inverse[column * 4 + 3] = 0.0f;
    }
    for (int row = 0; row < 3; ++row) {
        inverse[12 + row] = -(m[row * 4] * m[12] + m[row * 4 + 1] * m[13] + m[row * 4 + 2] * m[14]);
    }
    inverse[15] = 1.0f;
}

float cubeShadowDepth(const Vector3 &offset) {
    const float viewDepth = std::max({std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z)});
    // What a perspective projection from kShadowNear to kShadowFar and the
    // default depth range make of that view depth.
    const float n = kShadowNear;
    const float f = kShadowFar;
    const float ndc = (f + n) / (f - n) - 2.0f * f * n / ((f - n) * viewDepth);
    return 0.5f * ndc + 0.5f;
}

bool cubeFaceSeesBox(const Vector3 &light, int face, const Vector3 &low, const Vector3 &high) {
    const int axis = face / 2;
    const float sign = face % 2 == 0 ? 1.0f : -1.0f;
    const float lightAt[3] = {light.x, light.y, light.z};
    const float lows[3] = {low.x, low.y, low.z};
    const float highs[3] = {high.x, high.y, high.z};
    // The farthest the box reaches along the face's direction, and how near it
    // comes to the light's line across each of the two other axes: the face
    // sees a point only where the first is at least as large as both.
    const float reach = std::max(sign * (lows[axis] - lightAt[axis]), sign * (highs[axis] - lightAt[axis]));
    float across = 0.0f;
    for (int other = 0; other < 3; ++other) {
        if (other != axis) {
            const float gap = std::max({lows[other] - lightAt[other], lightAt[other] - highs[other], 0.0f});
            across = std::max(across, gap);
        }
    }
    return reach > 0.0f && reach >= across && across <= kShadowFar;
}

BrickSlab brickSlab(const std::vector<Brick> &bricks) {
    BrickSlab slab;
    for (const Brick &brick : bricks) {
        if (brick.state == Gone) {
            continue;
        }
        const float front = brick.position.z - brick.displaySize.z;
        const float back = brick.position.z + brick.displaySize.z;
        slab.nearZ = slab.empty ? front : std::min(slab.nearZ, front);
        slab.farZ = slab.empty ? back : std::max(slab.farZ, back);
        slab.empty = false;
    }
    return slab;
}

ShadowRuns orderForShadows(LightBatch &batch, const BrickSlab &slab) {
    // Insertion sort: a handful of lights, and no allocation.
    float *p = batch.positions;
    for (int i = 1; i < batch.count; ++i) {
        for (int j = i; j > 0 && p[3 * j + 2] > p[3 * (j - 1) + 2]; --j) {
            for (int k = 0; k < 3; ++k) {
                std::swap(p[3 * j + k], p[3 * (j - 1) + k]);
            }
        }
    }
    ShadowRuns runs{0, batch.count};
    if (slab.empty) {
        return runs;
    }
    while (runs.frontEnd < batch.count && p[3 * runs.frontEnd + 2] > slab.nearZ) {
        ++runs.frontEnd;
    }
    while (runs.backFirst > 0 && p[3 * (runs.backFirst - 1) + 2] < slab.farZ) {
        --runs.backFirst;
    }
    return runs;
}
