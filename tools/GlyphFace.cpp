/*
 * Renders single characters of a font file through FreeType into coverage bitmaps that own their
 * pixels. open() comes first: it stores the handles that render() draws with and the destructor
 * releases.
 */
#include "GlyphFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

// The face goes before the library, because FT_Done_FreeType also destroys faces still open and
// would leave this handle dangling.
GlyphFace::~GlyphFace() {
    if (face) {
        FT_Done_Face(static_cast<FT_Face>(face));
    }
    if (library) {
        FT_Done_FreeType(static_cast<FT_Library>(library));
    }
}

bool GlyphFace::open(const std::string &ttfPath, int pixelHeight) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        lastError = "FreeType did not start";
        return false;
    }
    // Stored at once, so the destructor frees the library even if a later step fails.
    library = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, ttfPath.c_str(), 0, &f) != 0) {
        lastError = "cannot open font " + ttfPath;
        return false;
    }
    face = f;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        lastError = "font cannot be sized to " + std::to_string(pixelHeight) + " px";
        return false;
    }
    // 26.6 fixed point; round outward so no glyph pokes out of the line.
    ascent = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
    // FreeType's descender is negative below the baseline, hence the sign flip: -300 becomes 363
    // >> 6 = 5 pixels.
    descent = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
    return true;
}

GlyphBitmap GlyphFace::render(char32_t ch) const {
    GlyphBitmap out;
    FT_Face f = static_cast<FT_Face>(face);
    if (!f || FT_Load_Char(f, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return out;
    }
    FT_GlyphSlot slot = f->glyph;
    out.width = static_cast<int>(slot->bitmap.width);
    out.rows = static_cast<int>(slot->bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // Rounds to the nearest pixel: 608 (9.5 pixels) gives 10.
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.coverage.resize(static_cast<size_t>(out.width) * out.rows);
    for (int y = 0; y < out.rows; ++y) {
        // Rows are stepped by pitch, which can exceed the width through padding; the copy is
        // packed tightly.
        const unsigned char *row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        for (int x = 0; x < out.width; ++x) {
            out.coverage[static_cast<size_t>(y) * out.width + x] = row[x];
        }
    }
    return out;
}
