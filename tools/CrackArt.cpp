#include "CrackArt.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace {

constexpr float pi = 3.14159265f;

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

struct Impact {
    float x, y;
    int stage;  // first stage that shows it
    int arms;
    float width;
};

// How far the arms of an impact reach, by the number of stages since the impact.
float armReach(int age) {
    static const float reach[] = {0.1f, 0.2f, 0.32f, 0.45f, 0.6f};
    return age < 0 ? 0.0f : (age < 5 ? reach[age] : 2.0f);
}

// Rings of cracks that join neighbouring arms: (stages after the impact, radius).
struct Ring {
    int age;
    float radius;
};
const Ring rings[] = {{2, 0.09f}, {4, 0.2f}, {6, 0.33f}};

}  // namespace

CrackNetwork::CrackNetwork(unsigned seed) {
    grow(seed);
}

void CrackNetwork::grow(unsigned seed) {
    Rng rng(seed);
    // Each blow sends jagged arms outward and, as the brick weakens, rings of cracks that join
    // the arms, the way a struck plate shatters. Later blows land elsewhere on the face.
    const Impact impacts[] = {
        {0.56f, 0.44f, 1, 5, 0.008f},
        {0.27f, 0.7f, 4, 4, 0.0065f},
        {0.8f, 0.82f, 6, 4, 0.0055f},
    };
    for (const Impact &impact : impacts) {
        struct Point {
            float x, y, along;
        };
        std::vector<std::vector<Point>> arms;
        std::vector<int> armStart;
        float startAngle = rng.range(0.0f, 2.0f * pi);
        for (int a = 0; a < impact.arms; ++a) {
            float heading = startAngle + 2.0f * pi * (a + rng.range(-0.2f, 0.2f)) / impact.arms;
            // The first three arms open at once, the rest one stage later.
            int start = impact.stage + (a < 3 ? 0 : 1);
            std::vector<Point> arm{{impact.x, impact.y, 0.0f}};
            float angle = heading, along = 0.0f;
            while (along < 0.75f) {
                angle = heading + 0.6f * (angle - heading) + rng.range(-0.35f, 0.35f);
                float len = rng.range(0.03f, 0.055f);
                Point p{arm.back().x + std::cos(angle) * len, arm.back().y + std::sin(angle) * len,
                        along + len};
                along = p.along;
                float w = impact.width * std::max(0.35f, 1.0f - p.along / 0.75f);
                int shown = start;
                while (shown < stageCount && armReach(shown - start) < p.along) {
                    ++shown;
                }
                if (shown >= stageCount) {
                    break;
                }
                segments.push_back({arm.back().x, arm.back().y, p.x, p.y, w, shown});
                arm.push_back(p);
                // Now and then a short side crack splits off, one stage after the arm passes.
                if (rng.unit() < 0.14f && shown + 1 < stageCount) {
                    float side = rng.unit() < 0.5f ? -1.0f : 1.0f;
                    float ba = angle + side * rng.range(0.5f, 1.0f);
                    float bx = p.x, by = p.y;
                    int steps = 2 + static_cast<int>(rng.unit() * 3.0f);
                    for (int k = 0; k < steps; ++k) {
                        ba += rng.range(-0.3f, 0.3f);
                        float bl = rng.range(0.025f, 0.045f);
                        float nx = bx + std::cos(ba) * bl, ny = by + std::sin(ba) * bl;
                        segments.push_back({bx, by, nx, ny, w * 0.55f, shown + 1});
                        bx = nx;
                        by = ny;
                    }
                }
                if (p.x < 0.01f || p.y < 0.01f || p.x > 0.99f || p.y > 0.99f) {
                    break;  // ran off the face
                }
            }
            arms.push_back(arm);
            armStart.push_back(start);
        }
        for (const Ring &ring : rings) {
            int stage = impact.stage + ring.age;
            if (stage >= stageCount) {
                continue;
            }
            for (size_t a = 0; a < arms.size(); ++a) {
                const auto &armA = arms[a];
                const auto &armB = arms[(a + 1) % arms.size()];
                if (rng.unit() > 0.8f) {
                    continue;
                }
                auto nearest = [&](const std::vector<Point> &arm) {
                    const Point *best = nullptr;
                    for (const Point &p : arm) {
                        if (!best || std::abs(p.along - ring.radius) < std::abs(best->along - ring.radius)) {
                            best = &p;
                        }
                    }
                    return best;
                };
                const Point *pa = nearest(armA), *pb = nearest(armB);
                if (pa->along < ring.radius * 0.6f || pb->along < ring.radius * 0.6f) {
                    continue;  // the arms have not got that far
                }
                // A jagged chord bowed outward, like an arc of the ring.
                const int pieces = 3;
                float px = pa->x, py = pa->y;
                for (int k = 1; k <= pieces; ++k) {
                    float t = static_cast<float>(k) / pieces;
                    float qx = pa->x + (pb->x - pa->x) * t, qy = pa->y + (pb->y - pa->y) * t;
                    if (k < pieces) {
                        float ox = qx - impact.x, oy = qy - impact.y;
                        float len = std::sqrt(ox * ox + oy * oy) + 1e-4f;
                        float bow = ring.radius * 0.12f * std::sin(t * pi) + rng.range(-0.02f, 0.02f);
                        qx += ox / len * bow;
                        qy += oy / len * bow;
                    }
                    segments.push_back({px, py, qx, qy, impact.width * 0.5f, stage});
                    px = qx;
                    py = qy;
                }
            }
        }
        // Chips knocked out where rings meet arms, and a crater at the impact itself.
        for (int stage = impact.stage + 3; stage < stageCount; ++stage) {
            for (int k = 0; k < 2; ++k) {
                const auto &arm = arms[rng.next() % arms.size()];
                const Point &p = arm[std::min(arm.size() - 1, static_cast<size_t>(1 + rng.next() % 5))];
                chips.push_back({p.x, p.y, rng.range(0.015f, 0.028f), stage, rng.next()});
            }
        }
        if (impact.stage + 4 < stageCount) {
            chips.push_back({impact.x, impact.y, 0.035f, impact.stage + 4, rng.next()});
        }
    }
}

Raster CrackNetwork::paint(int stage, int size) const {
    Raster out(size, size, rgb(0.06f, 0.05f, 0.05f, 0.0f));
    if (stage <= 0) {
        return out;
    }
    float pixel = 1.0f / size;
    // Three layers, each kept as the strongest coverage per pixel: a dusty halo, the lit lip on
    // one side of each crack, and the dark crack itself.
    std::vector<float> halo(size * size, 0.0f), lip(size * size, 0.0f), core(size * size, 0.0f);
    auto stamp = [&](std::vector<float> &layer, float x0, float y0, float x1, float y1, float w,
                     float strength) {
        w = std::max(w, 0.6f * pixel);
        float reach = w + 2.0f * pixel;
        int ax = std::max(0, static_cast<int>((std::min(x0, x1) - reach) * size));
        int bx = std::min(size - 1, static_cast<int>((std::max(x0, x1) + reach) * size) + 1);
        int ay = std::max(0, static_cast<int>((std::min(y0, y1) - reach) * size));
        int by = std::min(size - 1, static_cast<int>((std::max(y0, y1) + reach) * size) + 1);
        for (int y = ay; y <= by; ++y) {
            for (int x = ax; x <= bx; ++x) {
                float d = segmentDistance((x + 0.5f) * pixel, (y + 0.5f) * pixel, x0, y0, x1, y1);
                float k = strength * smoothstep(w + pixel, w - pixel * 0.5f, d);
                float &cell = layer[y * size + x];
                cell = std::max(cell, k);
            }
        }
    };
    for (const Segment &s : segments) {
        if (s.stage > stage) {
            continue;
        }
        // Cracks widen as the brick takes more hits.
        float w = s.width * (1.0f + 0.15f * (stage - s.stage));
        stamp(halo, s.x0, s.y0, s.x1, s.y1, w * 3.0f, 0.18f);
        float off = w * 0.8f;
        stamp(lip, s.x0 + off, s.y0 + off, s.x1 + off, s.y1 + off, w * 0.7f, 0.4f);
        stamp(core, s.x0, s.y0, s.x1, s.y1, w, 0.9f);
    }
    for (const Chip &c : chips) {
        if (c.stage > stage) {
            continue;
        }
        float r = c.radius * (1.0f + 0.1f * (stage - c.stage));
        int ax = std::max(0, static_cast<int>((c.x - r * 1.5f) * size));
        int bx = std::min(size - 1, static_cast<int>((c.x + r * 1.5f) * size) + 1);
        int ay = std::max(0, static_cast<int>((c.y - r * 1.5f) * size));
        int by = std::min(size - 1, static_cast<int>((c.y + r * 1.5f) * size) + 1);
        for (int y = ay; y <= by; ++y) {
            for (int x = ax; x <= bx; ++x) {
                float px = (x + 0.5f) * pixel - c.x, py = (y + 0.5f) * pixel - c.y;
                float angle = std::atan2(py, px);
                // A ragged outline: the radius wobbles with the angle.
                float wobble = 0.75f + 0.5f * valueNoise(angle * 1.6f + 10.0f, 0.5f, c.seed, 10);
                float d = std::sqrt(px * px + py * py) / (r * wobble);
                float k = smoothstep(1.0f + pixel / r, 1.0f - pixel / r, d);
                // The pit is darkest at its lower right, where its wall faces away from the light.
                float depth = 0.45f + 0.35f * clamp01((px + py) / (r * 1.4f) + 0.5f);
                float &cell = core[y * size + x];
                cell = std::max(cell, k * depth);
                float &lit = lip[y * size + x];
                lit = std::max(lit, 0.5f * smoothstep(0.7f, 1.0f, d) * k * clamp01(-(px + py) / r));
            }
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int i = y * size + x;
            out.blendOver(x, y, rgb(0.1f, 0.08f, 0.07f), halo[i]);
            out.blendOver(x, y, rgb(1.0f, 0.97f, 0.9f), lip[i]);
            out.blendOver(x, y, rgb(0.04f, 0.03f, 0.03f), core[i]);
        }
    }
    return out;
}
