// A FreeType face rendered to coverage bitmaps: used for the game's bitmap font, the digits of the
// score wheels and the labels of the contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GlyphBitmap {
    int width = 0, rows = 0;
    int left = 0;     // pen position to the bitmap's left edge
    int top = 0;      // baseline to the bitmap's top row (up is positive)
    int advance = 0;  // whole pixels
    std::vector<uint8_t> coverage;
};

class GlyphFace {
public:
    GlyphFace() = default;
    ~GlyphFace();
    GlyphFace(const GlyphFace &) = delete;
    GlyphFace &operator=(const GlyphFace &) = delete;

    bool open(const std::string &ttfPath, int pixelHeight);
    GlyphBitmap render(char32_t ch) const;

    int ascender() const { return ascent; }    // pixels above the baseline
    int descender() const { return descent; }  // pixels below the baseline, positive
    int lineHeight() const { return ascent + descent; }
    const std::string &error() const { return lastError; }

private:
    void *library = nullptr;  // FT_Library, kept opaque so users need no FreeType headers
    void *face = nullptr;     // FT_Face
    int ascent = 0, descent = 0;
    std::string lastError;
};
