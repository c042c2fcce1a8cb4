/*
 * Stores float pictures, blends and rescales them, and turns them into PNG. Alpha is straight in
 * memory, so code that mixes pixels weights colour by alpha and divides by the resulting alpha,
 * guarding against zero. Resizing averages bilinear samples, and placing one picture on another
 * goes through the single-pixel blend, which also does the clipping. The file writer saves the
 * bytes the encoder has gathered in memory.
 */
#include "Raster.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Raster::Raster(int width, int height, Rgba fill)
    : w(width), h(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Raster::blendOver(int x, int y, const Rgba &c, float k) {
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    Rgba &d = at(x, y);
    float sa = clamp01(c.a * k);
    // Half-covering white over opaque black gives sa 0.5, oa 1 and a grey of 0.5.
    float oa = sa + d.a * (1.0f - sa);
    // Both layers are transparent here, and the divisions below would be 0 / 0.
    if (oa <= 0.0f) {
        d = Rgba{0, 0, 0, 0};
        return;
    }
    float da = d.a * (1.0f - sa);
    d.r = (c.r * sa + d.r * da) / oa;
    d.g = (c.g * sa + d.g * da) / oa;
    d.b = (c.b * sa + d.b * da) / oa;
    d.a = oa;
}

// Whole coordinates are pixel centres. The picture must hold at least one pixel, or the clamp
// ranges would be upside down.
Rgba Raster::sample(float x, float y) const {
    x = std::clamp(x, 0.0f, static_cast<float>(w - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(h - 1));
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    float fx = x - x0, fy = y - y0;
    // Weight colours by alpha so transparent black does not darken soft edges.
    Rgba acc{0, 0, 0, 0};
    auto add = [&](const Rgba &p, float k) {
        acc.r += p.r * p.a * k;
        acc.g += p.g * p.a * k;
        acc.b += p.b * p.a * k;
        acc.a += p.a * k;
    };
    add(at(x0, y0), (1 - fx) * (1 - fy));
    add(at(x1, y0), fx * (1 - fy));
    add(at(x0, y1), (1 - fx) * fy);
    add(at(x1, y1), fx * fy);
    if (acc.a > 0.0f) {
        acc.r /= acc.a;
        acc.g /= acc.a;
        acc.b /= acc.a;
    }
    return acc;
}

Raster Raster::resized(int newWidth, int newHeight) const {
    Raster out(newWidth, newHeight);
    float sx = static_cast<float>(w) / newWidth, sy = static_cast<float>(h) / newHeight;
    // Box-filter when shrinking, bilinear when growing.
    int nx = std::max(1, static_cast<int>(std::ceil(sx))), ny = std::max(1, static_cast<int>(std::ceil(sy)));
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Rgba acc{0, 0, 0, 0};
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    // Subtracting 0.5 turns edge-based positions into the centre-based ones
                    // sample() takes. Doubling a width gives sx 0.5 and nx 1, so x = 1 samples at
                    // 0.25: three quarters pixel 0, one quarter pixel 1.
                    Rgba p = sample((x + (i + 0.5f) / nx) * sx - 0.5f, (y + (j + 0.5f) / ny) * sy - 0.5f);
                    acc.r += p.r * p.a;
                    acc.g += p.g * p.a;
                    acc.b += p.b * p.a;
                    acc.a += p.a;
                }
            }
            if (acc.a > 0.0f) {
                acc.r /= acc.a;
                acc.g /= acc.a;
                acc.b /= acc.a;
            }
            acc.a /= static_cast<float>(nx * ny);
            out.at(x, y) = acc;
        }
    }
    return out;
}

// x and y may be negative: blendOver drops whatever falls outside.
void Raster::composite(const Raster &src, int x, int y) {
    for (int j = 0; j < src.h; ++j) {
        for (int i = 0; i < src.w; ++i) {
            blendOver(x + i, y + j, src.at(i, j));
        }
    }
}

// Alpha must reach a full 1: 0.999 would round to byte 255, yet it keeps the picture RGBA.
bool Raster::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](const Rgba &p) { return p.a >= 1.0f; });
}

namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// libpng delivers its output in pieces; the io pointer is the vector given to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto *out = static_cast<std::vector<uint8_t> *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

}  // namespace

std::vector<uint8_t> Raster::encodePng(int compressionLevel) const {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so it has to come before the write
    // calls. The caller then gets an empty vector, which writePng treats as failure.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    bool opaque = isOpaque();
    int channels = opaque ? 3 : 4;
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_compression_level(png, compressionLevel);
    png_set_IHDR(png, info, w, h, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(w) * channels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba &p = at(x, y);
            uint8_t *d = &row[static_cast<size_t>(x) * channels];
            d[0] = toByte(p.r);
            d[1] = toByte(p.g);
            d[2] = toByte(p.b);
            if (!opaque) {
                d[3] = toByte(p.a);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Raster::writePng(const std::string &path, int compressionLevel) const {
    std::vector<uint8_t> bytes = encodePng(compressionLevel);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || bytes.empty()) {
        if (f) {
            std::fclose(f);
        }
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and the result counts because buffered bytes
    // may only fail to reach the disk here.
    return std::fclose(f) == 0 && ok;
}
