#include "SpriteArt.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "SurfaceArt.h"

namespace {

constexpr float pi = 3.14159265f;

int samplesFor(int size) {
    return size >= 256 ? 2 : 3;
}

// The bulb: a glass sphere over a narrowing neck, then a threaded metal cap.
struct BulbShape {
    float cx = 0.5f, cy = 0.38f, radius = 0.25f;
    float neckTop = 0.52f, capTop = 0.68f, capBottom = 0.86f;
    float capHalfWidth = 0.1f;

    // Signed distance to the glass (negative inside), in picture units.
    float glass(float u, float v) const {
        float dx = u - cx, dy = v - cy;
        float sphere = std::sqrt(dx * dx + dy * dy) - radius;
        float neck = 1.0f;  // far outside; a huge value would swamp the blend below
        if (v > neckTop && v < capTop + 0.01f) {
            float t = (v - neckTop) / (capTop - neckTop);
            float half = mixf(radius * 0.72f, capHalfWidth, t);
            neck = std::abs(u - cx) - half;
        }
        // A smooth union so the sphere flows into the neck.
        float k = 0.06f;
        float h = clamp01(0.5f + 0.5f * (neck - sphere) / k);
        return mixf(neck, sphere, h) - k * h * (1.0f - h);
    }
    bool inCap(float u, float v, float &across, float &down) const {
        if (v < capTop || v > capBottom) {
            return false;
        }
        float t = (v - capTop) / (capBottom - capTop);
        float half = capHalfWidth * (1.0f - 0.25f * t * t);
        if (std::abs(u - cx) > half) {
            return false;
        }
        across = (u - cx) / half;
        down = t;
        return true;
    }
};

Rgba capColour(float across, float down) {
    // Threads: bright ridges across the cap, shaded like a cylinder.
    float ridge = 0.5f + 0.5f * std::cos(down * 2.0f * pi * 4.0f);
    float cylinder = std::sqrt(clamp01(1.0f - across * across));
    float light = 0.35f + 0.5f * cylinder * (0.7f + 0.3f * ridge) + 0.2f * clamp01(-across) * ridge;
    Rgba metal = scaled(rgb(0.75f, 0.72f, 0.66f), light);
    if (down > 0.9f) {
        metal = scaled(rgb(0.2f, 0.2f, 0.22f), 0.8f + 0.4f * cylinder);  // the contact at the tip
    }
    return metal;
}

Raster paintLamp(int size, float glow, bool lit, float filamentHeat) {
    BulbShape bulb;
    auto paint = [&](float u, float v, float pixel) {
        Rgba c = rgb(0, 0, 0, 0);
        float d = bulb.glass(u, v);
        float dx = (u - bulb.cx) / bulb.radius, dy = (v - bulb.cy) / bulb.radius;
        float r = std::sqrt(dx * dx + dy * dy);
        if (lit) {
            // The halo reaches past the glass and breathes with `glow`.
            float halo = std::exp(-std::pow(r / (1.3f + 0.45f * glow), 2.0f) * 1.6f);
            // Fade out before the picture's edge so no square shows around the glow.
            float fromCentre = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - bulb.cy) * (v - bulb.cy));
            halo *= smoothstep(0.5f, 0.3f, fromCentre);
            c = rgb(1.0f, 0.85f, 0.45f, clamp01(halo * (0.55f + 0.4f * glow)));
        }
        float inside = smoothstep(pixel, -pixel, d);
        if (inside > 0.0f) {
            Rgba glass;
            float nz = std::sqrt(clamp01(1.0f - std::min(r, 1.0f) * std::min(r, 1.0f)));
            float specular = std::pow(clamp01(-dx * 0.45f - dy * 0.5f + nz * 0.74f), 30.0f);
            if (lit) {
                float core = std::exp(-r * r * 2.2f);
                glass =
                    lerp(rgb(1.0f, 0.78f, 0.3f), rgb(1.0f, 1.0f, 0.9f), clamp01(core * (0.6f + 0.5f * glow)));
                glass.a = 1.0f;
            } else {
                float edge = smoothstep(0.5f, 1.0f, r);
                glass = lerp(rgb(0.16f, 0.17f, 0.2f), rgb(0.32f, 0.34f, 0.38f), edge);
                glass.a = 0.92f;
            }
            // The filament: a little zigzag that glows orange when warm.
            float fy = v - bulb.cy - 0.04f;
            float fx = u - bulb.cx;
            if (std::abs(fx) < 0.09f && std::abs(fy) < 0.03f) {
                float zig = 0.025f * std::abs(std::fmod(fx * 40.0f + 100.0f, 2.0f) - 1.0f) - 0.0125f;
                float k = smoothstep(0.009f + pixel, 0.005f, std::abs(fy - zig));
                Rgba wire =
                    lit ? rgb(1, 1, 1) : lerp(rgb(0.1f, 0.08f, 0.07f), rgb(1.0f, 0.5f, 0.15f), filamentHeat);
                glass = lerp(glass, wire, k);
            }
            // Support wires from the neck to the filament.
            if (fy > 0.0f && v < bulb.neckTop + 0.08f) {
                float k =
                    smoothstep(0.006f + pixel, 0.003f, std::min(std::abs(fx - 0.08f), std::abs(fx + 0.08f)));
                glass = lerp(glass, lit ? rgb(1.0f, 0.9f, 0.7f) : rgb(0.45f, 0.45f, 0.48f), k * 0.8f);
            }
            glass = lerp(glass, rgb(1, 1, 1, 1), specular * (lit ? 0.5f : 0.9f));
            // A thin rim where the glass curves away.
            float rim = smoothstep(-0.025f, 0.0f, d);
            glass = lerp(glass, lit ? rgb(1, 0.95f, 0.8f, 1) : rgb(0.5f, 0.52f, 0.56f, 1), rim * 0.6f);
            Raster one(1, 1, c);
            one.blendOver(0, 0, glass, inside);
            c = one.at(0, 0);
        }
        float across = 0.0f, down = 0.0f;
        if (bulb.inCap(u, v, across, down)) {
            Rgba metal = capColour(across, down);
            c = lerp(c, metal, 1.0f);
            c.a = 1.0f;
        }
        return c;
    };
    return supersample(size, size, samplesFor(size), paint);
}

}  // namespace

Raster paintBall(int size) {
    // A bright steel ball of radius 0.4 in a 1 x 1 sprite, with a faint glow around it. The 3D
    // sprite shows the picture transposed while the 2D markers show it upright; a light from the
    // upper right is the one direction that looks the same both ways.
    auto paint = [&](float u, float v, float pixel) {
        float dx = (u - 0.5f) / 0.4f, dy = (v - 0.5f) / 0.4f;
        float r = std::sqrt(dx * dx + dy * dy);
        float glowAlpha = 0.3f * std::pow(clamp01((1.25f - r) / 0.25f), 2.0f);
        Rgba c = rgb(0.8f, 0.9f, 1.0f, glowAlpha);
        float inside = smoothstep(1.0f + pixel * 2.5f, 1.0f - pixel * 2.5f, r);
        if (inside > 0.0f) {
            float rr = std::min(r, 1.0f);
            float nz = std::sqrt(1.0f - rr * rr);
            float lx = 0.5f, ly = -0.5f, lz = 0.71f;
            float diffuse = clamp01(dx * lx + dy * ly + nz * lz);
            float specular = std::pow(clamp01(dx * 0.34f + dy * -0.34f + nz * 0.87f), 40.0f);
            float bounce = 0.25f * clamp01(-dx * 0.5f + dy * 0.5f);  // light thrown back from below left
            float light = 0.5f + 0.55f * diffuse + bounce;
            Rgba body = scaled(rgb(0.88f, 0.92f, 1.0f), light);
            body = lerp(body, rgb(1, 1, 1), clamp01(specular * 1.2f));
            body.r = clamp01(body.r);
            body.g = clamp01(body.g);
            body.b = clamp01(body.b);
            body.a = 1.0f;
            c = lerp(c, body, inside);
        }
        return c;
    };
    return supersample(size, size, samplesFor(size), paint);
}

Raster paintLitLamp(int size, int frame) {
    float glow = 0.5f + 0.5f * std::sin(2.0f * pi * frame / lampFrameCount);
    return paintLamp(size, glow, true, 1.0f);
}

Raster paintUnlitLamp(int size, int frame) {
    // A cold filament that now and then flickers faintly.
    float flicker = hashUnit(frame, 0, 77u);
    float heat = flicker > 0.8f ? 0.15f + 0.25f * (flicker - 0.8f) / 0.2f : 0.05f;
    return paintLamp(size, 0.0f, false, heat);
}
