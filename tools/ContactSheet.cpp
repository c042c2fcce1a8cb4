/*
 * Draws pictures in rows on one sheet, each scaled to a handy size with its label below. The first
 * pass gives every picture its place and size, because the sheet's height is known only after the
 * last row; the second paints them. Both passes follow the order of items, so placed[i] belongs to
 * items[i].
 */
#include "ContactSheet.h"

#include <algorithm>

namespace {

constexpr int margin = 8;

// Display size: big pictures shrink to fit 192 px, tiny ones grow to at least 48 px.
void displaySize(const Raster &r, int &w, int &h) {
    if (r.width() > 4 * r.height()) {  // a strip such as the font: keep it at its own size
        w = std::min(r.width(), 1584);
        h = r.height() * w / r.width();
        return;
    }
    float longest = static_cast<float>(std::max(r.width(), r.height()));
    // A 384 x 192 picture is halved, a 16 x 16 one tripled to 48 x 48, and 100 x 100 stays as it
    // is.
    float scale = longest > 192.0f ? 192.0f / longest : (longest < 48.0f ? 48.0f / longest : 1.0f);
    // A 1 x 400 picture would round down to a width of zero, so one pixel is kept.
    w = std::max(1, static_cast<int>(r.width() * scale));
    h = std::max(1, static_cast<int>(r.height() * scale));
}

void drawLabel(Raster &sheet, const GlyphFace &face, const std::string &text, int x, int baseline) {
    for (char ch : text) {
        GlyphBitmap g = face.render(static_cast<char32_t>(ch));
        for (int y = 0; y < g.rows; ++y) {
            for (int i = 0; i < g.width; ++i) {
                sheet.blendOver(x + g.left + i, baseline - g.top + y, rgb(0, 0, 0),
                                g.coverage[static_cast<size_t>(y) * g.width + i] / 255.0f);
            }
        }
        x += g.advance;
    }
}

}  // namespace

Raster buildContactSheet(const std::vector<SheetItem> &items, const GlyphFace &labelFace, int sheetWidth) {
    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    int labelHeight = labelFace.lineHeight() + 2;
    int x = margin, y = margin, rowHeight = 0;
    for (const SheetItem &item : items) {
        int w, h;
        displaySize(*item.picture, w, h);
        int cellWidth = std::max(w, 40);
        // On a sheet 400 wide, a second cell of 192 would start at 208 and need 408 with its
        // margin, so it begins a new row below the tallest cell of this one.
        if (x + cellWidth + margin > sheetWidth) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({x, y, w, h});
        x += cellWidth + margin;
        rowHeight = std::max(rowHeight, h + labelHeight);
    }
    int height = y + rowHeight + margin;
    Raster sheet(sheetWidth, height, rgb(0.96f, 0.96f, 0.96f));
    for (size_t i = 0; i < items.size(); ++i) {
        const Placed &p = placed[i];
        Raster shown = items[i].picture->resized(p.w, p.h);
        // Checkerboard under each picture so its alpha shows.
        for (int j = 0; j < p.h; ++j) {
            for (int k = 0; k < p.w; ++k) {
                bool dark = ((k / 8) + (j / 8)) & 1;
                sheet.at(p.x + k, p.y + j) = dark ? rgb(0.45f, 0.45f, 0.45f) : rgb(0.7f, 0.7f, 0.7f);
            }
        }
        sheet.composite(shown, p.x, p.y);
        // The label's baseline lies one ascender below the picture, so the letters do not run into
        // it.
        drawLabel(sheet, labelFace, items[i].label, p.x, p.y + p.h + labelFace.ascender() + 1);
    }
    return sheet;
}
