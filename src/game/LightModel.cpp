#include "game/LightModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

void mergeSpans(BrickSpans &spans, int at) {
    spans.farZ[at] = std::max(spans.farZ[at], spans.farZ[at + 1]);
    for (int i = at + 1; i + 1 < spans.count; ++i) {
        spans.nearZ[i] = spans.nearZ[i + 1];
        spans.farZ[i] = spans.farZ[i + 1];
    }
    --spans.count;
}

void addSpan(BrickSpans &spans, float nearZ, float farZ) {
    int at = spans.count;
    while (at > 0 && spans.nearZ[at - 1] > nearZ) {
        spans.nearZ[at] = spans.nearZ[at - 1];
        spans.farZ[at] = spans.farZ[at - 1];
        --at;
    }
    spans.nearZ[at] = nearZ;
    spans.farZ[at] = farZ;
    ++spans.count;
    // Sorted by their fronts, the spans overlap only where a span meets the
    // ones after it: merge them while the gap is too narrow.
    for (int i = 0; i + 1 < spans.count;) {
        if (spans.nearZ[i + 1] - spans.farZ[i] < kNarrowestBrickGap) {
            mergeSpans(spans, i);
        } else {
            ++i;
        }
    }
    if (spans.count > kMostBrickSpans) {
        int narrowest = 0;
        for (int i = 1; i + 1 < spans.count; ++i) {
            if (spans.nearZ[i + 1] - spans.farZ[i] < spans.nearZ[narrowest + 1] - spans.farZ[narrowest]) {
                narrowest = i;
            }
        }
        mergeSpans(spans, narrowest);
    }
}

}  // namespace

BrickSpans brickSpans(const std::vector<Brick> &bricks) {
    BrickSpans spans;
    for (const Brick &brick : bricks) {
        if (brick.state != Gone) {
            addSpan(spans, brick.position.z - brick.displaySize.z, brick.position.z + brick.displaySize.z);
        }
    }
    return spans;
}

void orderFarthestFirst(LightBatch &batch) {
    // Insertion sort: a handful of lights, and no allocation.
    float *p = batch.positions;
    for (int i = 1; i < batch.count; ++i) {
        for (int j = i; j > 0 && p[3 * j + 2] > p[3 * (j - 1) + 2]; --j) {
            for (int k = 0; k < 3; ++k) {
                std::swap(p[3 * j + k], p[3 * (j - 1) + k]);
            }
        }
    }
}

LightRun lightsAtDepths(const LightBatch &ordered, float nearZ, float farZ) {
    LightRun run;
    const float *p = ordered.positions;
    while (run.first < ordered.count && p[3 * run.first + 2] > farZ) {
        ++run.first;
    }
    run.end = run.first;
    while (run.end < ordered.count && p[3 * run.end + 2] >= nearZ) {
        ++run.end;
    }
    return run;
}

LightRun lightsInGap(const LightBatch &ordered, const BrickSpans &spans, int gap) {
    if (spans.empty()) {
        return LightRun{0, ordered.count};
    }
    const float nearZ = gap == 0 ? -std::numeric_limits<float>::infinity() : spans.farZ[gap - 1];
    const float farZ = gap == spans.count ? std::numeric_limits<float>::infinity() : spans.nearZ[gap];
    return lightsAtDepths(ordered, nearZ, farZ);
}

LightRun lightsMissingFront(const LightBatch &ordered, const BrickSpans &spans, float frontZ) {
    // The deepest reach of the spans that begin in front of the face: a light
    // at least that deep has no brick between it and the face.
    float reach = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < spans.count && spans.nearZ[i] < frontZ; ++i) {
        reach = std::max(reach, spans.farZ[i]);
    }
    return lightsAtDepths(ordered, std::min(reach, frontZ), std::numeric_limits<float>::infinity());
}
