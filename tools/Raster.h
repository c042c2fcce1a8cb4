// Float RGBA pictures for the texture generator: straight (not premultiplied) alpha, row 0 at the
// top, which is also the first row the SDK uploads (texture t = 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

inline Rgba rgb(float r, float g, float b, float a = 1.0f) {
    return Rgba{r, g, b, a};
}
// Painters call these per subsample, so they live here to be inlined.
inline Rgba lerp(const Rgba &x, const Rgba &y, float t) {
    return Rgba{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Rgba scaled(const Rgba &c, float k) {
    return Rgba{c.r * k, c.g * k, c.b * k, c.a};
}  // alpha kept
inline float clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
// Works with e0 > e1 too, for a ramp that falls.
inline float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
inline float mixf(float a, float b, float t) {
    return a + (b - a) * t;
}

class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    int width() const { return w; }
    int height() const { return h; }
    Rgba &at(int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; }
    const Rgba &at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }

    // Porter-Duff "over" of colour c with coverage k at one pixel (ignored outside).
    void blendOver(int x, int y, const Rgba &c, float k = 1.0f);
    // Bilinear sample at fractional pixel coordinates, clamped at the edges.
    Rgba sample(float x, float y) const;
    Raster resized(int newWidth, int newHeight) const;
    // Copies src over this picture with its alpha at (x, y).
    void composite(const Raster &src, int x, int y);
    bool isOpaque() const;

    // PNG bytes; opaque pictures go out as RGB to keep the archive small.
    std::vector<uint8_t> encodePng(int compressionLevel) const;
    bool writePng(const std::string &path, int compressionLevel) const;

private:
    int w = 0, h = 0;
    std::vector<Rgba> pixels;
};
