#include "SurfaceArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

Raster supersample(int width, int height, int n, const std::function<Rgba(float, float, float)> &paint) {
    Raster out(width, height);
    float pixel = 1.0f / static_cast<float>(std::max(width, height));
    float inv = 1.0f / static_cast<float>(n * n);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba acc{0, 0, 0, 0};
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    float u = (x + (i + 0.5f) / n) / width, v = (y + (j + 0.5f) / n) / height;
                    Rgba c = paint(u, v, pixel);
                    acc.r += c.r * c.a;
                    acc.g += c.g * c.a;
                    acc.b += c.b * c.a;
                    acc.a += c.a;
                }
            }
            if (acc.a > 0.0f) {
                acc.r /= acc.a;
                acc.g /= acc.a;
                acc.b /= acc.a;
            }
            acc.a *= inv;
            out.at(x, y) = acc;
        }
    }
    return out;
}

namespace {

int samplesFor(int size) {
    return size >= 256 ? 2 : (size >= 64 ? 3 : 4);
}

// Octaves up to the picture's resolution: finer noise would only alias.
int octavesFor(float baseFrequency, int size) {
    int octaves = 1;
    while (baseFrequency * static_cast<float>(1 << octaves) < size * 0.5f && octaves < 6) {
        ++octaves;
    }
    return octaves;
}

// Shade of the chamfered rim of a box face: which edge is nearest decides the light it catches.
// Returns 0 inside the flat face and the rim's brightness factor on the rim.
float bevelShade(float u, float v, float width, float top, float left, float right, float bottom) {
    float dl = u, dr = 1.0f - u, dt = v, db = 1.0f - v;
    float nearest = std::min(std::min(dl, dr), std::min(dt, db));
    if (nearest >= width) {
        return 0.0f;
    }
    if (nearest == dt) {
        return top;
    }
    if (nearest == dl) {
        return left;
    }
    if (nearest == dr) {
        return right;
    }
    return bottom;
}

// Noise changes slowly next to the pixel grid, so it is worked out once per pixel rather than once
// per subsample; the subsamples only smooth the hard edges.
class NoiseField {
public:
    NoiseField(int width, int height, float frequency, unsigned seed, int octaves, float stretchY = 1.0f)
        : w(width), h(height), values(static_cast<size_t>(width) * height) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
                values[static_cast<size_t>(y) * w + x] =
                    fbm(u * frequency, v * frequency * stretchY, seed, octaves);
            }
        }
    }
    float at(float u, float v) const {
        int x = std::min(w - 1, static_cast<int>(u * w)), y = std::min(h - 1, static_cast<int>(v * h));
        return values[static_cast<size_t>(y) * w + x];
    }

private:
    int w, h;
    std::vector<float> values;
};

}  // namespace

Raster paintChecker(int width, int height, const CheckerStyle &style) {
    int size = std::max(width, height);
    NoiseField grainField(width, height, 8.0f, style.seed + 7u, std::min(octavesFor(8.0f, size), 5));
    auto paint = [&](float u, float v, float) {
        float cu = u * style.tilesAcross, cv = v * style.tilesDown;
        int ix = static_cast<int>(std::floor(cu)), iy = static_cast<int>(std::floor(cv));
        float fx = cu - ix, fy = cv - iy;
        Rgba c = ((ix + iy) & 1) ? style.light : style.dark;
        // Tiles are square on the wall, so distances in tile units measure the same both ways.
        float edge = std::min(std::min(fx, 1.0f - fx), std::min(fy, 1.0f - fy));
        float tileTone = 0.94f + 0.1f * hashUnit(ix, iy, style.seed);
        float grain = 0.92f + 0.16f * grainField.at(u, v);
        // Pillowed tiles: the face darkens toward its rim, which reads as depth in perspective.
        float pillow = 0.78f + 0.22f * smoothstep(0.0f, 0.22f, edge);
        // A faint sheen from the upper left of each tile.
        float sheen = 1.0f + 0.08f * (1.0f - fx - fy) * smoothstep(0.0f, 0.2f, edge);
        float k = tileTone * grain * pillow * sheen;
        c = scaled(c, k);
        float grout = 1.0f - smoothstep(0.03f, 0.05f, edge);
        Rgba groutColour = scaled(lerp(style.dark, rgb(0.1f, 0.1f, 0.1f), 0.7f), grain);
        c = lerp(c, groutColour, grout);
        c.a = 1.0f;
        return c;
    };
    return supersample(width, height, samplesFor(size), paint);
}

Raster paintBrick(int size, const Rgba &base, unsigned seed) {
    NoiseField grainField(size, size, 6.0f, seed, octavesFor(6.0f, size));
    auto paint = [&](float pu, float pv, float) {
        float grain = 0.95f + 0.1f * grainField.at(pu, pv);
        // The brick faces put the picture's first row at the bottom and its left edge on the
        // right, so the face is painted turned half round to look lit from the upper left.
        float u = 1.0f - pu, v = 1.0f - pv;
        float rim = bevelShade(u, v, 0.12f, 1.45f, 1.2f, 0.72f, 0.55f);
        Rgba c;
        if (rim > 0.0f) {
            c = scaled(base, rim * grain);
        } else {
            // The flat face: lit from the upper left, with a soft gloss band.
            float gradient = 1.08f - 0.18f * (u * 0.4f + v * 0.6f);
            float gloss = 0.12f * std::exp(-std::pow((v - 0.3f) * 6.0f, 2.0f)) * (1.0f - u * 0.6f);
            c = scaled(base, gradient * grain);
            c = lerp(c, rgb(1, 1, 1), gloss);
        }
        // A dark seam at the very edge keeps neighbouring bricks apart.
        float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        c = lerp(scaled(base, 0.25f), c, smoothstep(0.0f, 0.025f, edge));
        c.r = clamp01(c.r);
        c.g = clamp01(c.g);
        c.b = clamp01(c.b);
        c.a = 1.0f;
        return c;
    };
    return supersample(size, size, samplesFor(size), paint);
}

Raster paintSteelBrick(int size) {
    const Rgba steel = rgb(0.6f, 0.63f, 0.68f);
    NoiseField brushField(size, size, 3.0f, 31u, std::min(octavesFor(4.0f, size), 3), 30.0f);
    const float rivetRadius = 0.055f;
    const float rivetAt[2] = {0.2f, 0.8f};
    auto paint = [&](float pu, float pv, float) {
        // Brushed metal: long streaks along u.
        float brush = 0.88f + 0.2f * brushField.at(pu, pv);
        float u = 1.0f - pu, v = 1.0f - pv;  // turned half round, as for the coloured bricks
        float sheen = 1.0f + 0.18f * std::sin((u + v) * 3.14159f * 1.5f);
        float rim = bevelShade(u, v, 0.1f, 1.5f, 1.25f, 0.7f, 0.5f);
        Rgba c = scaled(steel, (rim > 0.0f ? rim : sheen) * brush);
        for (float rx : rivetAt) {
            for (float ry : rivetAt) {
                float dx = (u - rx) / rivetRadius, dy = (v - ry) / rivetRadius;
                float d = std::sqrt(dx * dx + dy * dy);
                // Drop shadow to the lower right, then the domed head lit from the upper left.
                float sdx = dx - 0.35f, sdy = dy - 0.35f;
                float shadow = 1.0f - smoothstep(0.9f, 1.4f, std::sqrt(sdx * sdx + sdy * sdy));
                c = scaled(c, 1.0f - 0.45f * shadow);
                if (d < 1.0f) {
                    float nz = std::sqrt(1.0f - d * d);
                    float light = clamp01(0.35f + 0.9f * (-dx * 0.5f - dy * 0.6f + nz * 0.62f));
                    float specular = std::pow(clamp01(-dx * 0.45f - dy * 0.45f + nz * 0.77f), 24.0f);
                    Rgba head = scaled(rgb(0.7f, 0.72f, 0.76f), light);
                    head = lerp(head, rgb(1, 1, 1), specular);
                    c = lerp(c, head, smoothstep(1.0f, 0.85f, d));
                }
            }
        }
        float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        c = lerp(rgb(0.12f, 0.13f, 0.15f), c, smoothstep(0.0f, 0.02f, edge));
        c.r = clamp01(c.r);
        c.g = clamp01(c.g);
        c.b = clamp01(c.b);
        c.a = 1.0f;
        return c;
    };
    return supersample(size, size, samplesFor(size), paint);
}

Raster paintButton(int width, int height) {
    // Light grey so the theme tint multiplies into a clean colour; the bevel is measured in
    // pixels of the short side so it stays thin on a wide button.
    float aspect = static_cast<float>(width) / height;
    auto paint = [&](float u, float v, float) {
        float px = u * aspect, dx = std::min(px, aspect - px), dy = std::min(v, 1.0f - v);
        float edge = std::min(dx, dy);
        float tone = 0.9f - 0.12f * v;
        if (edge < 0.08f) {
            bool topOrLeft = (dy < dx) ? (v < 0.5f) : (px < aspect * 0.5f);
            tone = topOrLeft ? 0.98f : 0.62f;
        }
        tone = mixf(0.45f, tone, smoothstep(0.0f, 0.03f, edge));
        return rgb(tone, tone, tone);
    };
    return supersample(width, height, samplesFor(height * 2), paint);
}

Raster paintPaddle(int size) {
    // Drawn at half alpha by the game: a bright frame with a faint glassy pane and corner marks.
    auto paint = [&](float u, float v, float pixel) {
        float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        Rgba pane = rgb(0.75f, 0.88f, 1.0f, 0.22f + 0.1f * (1.0f - v));
        float frame = smoothstep(0.1f + pixel, 0.1f - pixel, edge);
        Rgba frameColour = rgb(0.85f, 0.95f, 1.0f, 0.95f);
        frameColour =
            scaled(frameColour, 0.85f + 0.15f * smoothstep(0.1f, 0.0f, std::abs(edge - 0.05f) * 2.0f));
        Rgba c = lerp(pane, frameColour, frame);
        // A thin inner line and a centre cross for aiming.
        float inner = smoothstep(1.5f * pixel + 0.006f, 0.006f, std::abs(edge - 0.16f));
        float cross = 0.0f;
        if (std::abs(u - 0.5f) < 0.12f && std::abs(v - 0.5f) < 0.12f) {
            float line = std::min(std::abs(u - 0.5f), std::abs(v - 0.5f));
            cross = smoothstep(0.012f + pixel, 0.012f, line);
        }
        float mark = std::max(inner * 0.6f, cross * 0.7f);
        c = lerp(c, rgb(1, 1, 1, 0.85f), mark);
        return c;
    };
    return supersample(size, size, samplesFor(size), paint);
}

Raster paintWhite(int size) {
    return Raster(size, size, rgb(1, 1, 1));
}
