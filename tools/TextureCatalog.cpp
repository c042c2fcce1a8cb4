/*
 * Plans the pictures of a texture archive instead of painting them at once. The constructor builds
 * the two font strips, then walks the detail levels; for each one it works out pixel sizes and
 * registers named surfaces, each with a painter to be run later. File names carry stem and size,
 * so levels that arrive at the same name share one picture job. descriptionXml then turns a
 * level's list, plus both fonts, into the resource file. Callers check ok() first, since a failed
 * font leaves the lists empty or partial.
 */
#include "TextureCatalog.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "CrackArt.h"
#include "SpriteArt.h"
#include "SurfaceArt.h"

namespace {

// Pads to two digits, so 7 gives "07". The buffer holds three characters and the terminator.
std::string twoDigits(int i) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}

// The name is the key for sharing pictures, so it has to carry whatever makes two pictures differ.
// A height of 0 means square: "steel", 32 gives images/steel_32.png, while "button", 128, 32 gives
// images/button_128x32.png.
std::string sized(const std::string &stem, int w, int h = 0) {
    return "images/" + stem + "_" + std::to_string(w) + (h ? "x" + std::to_string(h) : "") + ".png";
}

// Apostrophes pass through unchanged, so the result belongs inside double-quoted attributes only.
std::string xmlEscape(const std::string &s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The name serves as both the resource name and the stem of the picture file.
struct Wall {
    const char *name;
    int tilesAcross, tilesDown;  // 4-unit tiles: square on the wall whatever its shape
    Rgba dark, light;
};

// Texture s runs along the walls' long side for the side walls, along x for the others.
const Wall walls[] = {
    {"checkerTop", 8, 16, rgb(0.16f, 0.26f, 0.52f), rgb(0.55f, 0.68f, 0.9f)},
    {"checkerBottom", 8, 16, rgb(0.14f, 0.36f, 0.2f), rgb(0.56f, 0.78f, 0.5f)},
    {"checkerLeft", 16, 6, rgb(0.5f, 0.17f, 0.18f), rgb(0.9f, 0.74f, 0.56f)},
    {"checkerRight", 16, 6, rgb(0.36f, 0.2f, 0.5f), rgb(0.76f, 0.66f, 0.9f)},
    {"checkerEnd", 8, 6, rgb(0.2f, 0.22f, 0.27f), rgb(0.74f, 0.72f, 0.66f)},
};

struct BrickColour {
    const char *name;
    Rgba base;
};

// A brick's position here sets its seed, 11 for blue up to 16 for yellow, so reordering the rows
// changes the pictures.
const BrickColour brickColours[] = {
    {"blue", rgb(0.2f, 0.36f, 0.95f)},   {"cyan", rgb(0.12f, 0.82f, 0.88f)},
    {"green", rgb(0.22f, 0.78f, 0.24f)}, {"red", rgb(0.9f, 0.16f, 0.12f)},
    {"violet", rgb(0.6f, 0.26f, 0.9f)},  {"yellow", rgb(0.97f, 0.84f, 0.14f)},
};

}  // namespace

// The order has to match the runs in FontStrip::pictures, because the constructor pairs them by
// index.
const std::vector<std::string> &TextureCatalog::fontFiles() {
    static const std::vector<std::string> files = {"fonts/font.png", "fonts/font_latin1.png",
                                                   "fonts/font_extra.png"};
    return files;
}

// Only the second file differs from fontFiles(); the first and third are shared, so both strips
// must agree on those two runs.
const std::vector<std::string> &TextureCatalog::cyrillicFontFiles() {
    static const std::vector<std::string> files = {"fonts/font.png", "fonts/font_cyrillic.png",
                                                   "fonts/font_extra.png"};
    return files;
}

// A level's position here is the index that surfaces() and descriptionXml() take.
const std::vector<DetailLevel> &detailLevels() {
    static const std::vector<DetailLevel> levels = {
        {"low.xml", 32}, {"medium.xml", 64}, {"high.xml", 128}, {"veryhigh.xml", 256}, {"ultra.xml", 512},
    };
    return levels;
}

TextureCatalog::TextureCatalog(const std::string &ttfPath, int fontPixelHeight, int fontOutline) {
    GlyphFace face;
    if (!face.open(ttfPath, fontPixelHeight)) {
        errorText = face.error();
        return;
    }
    fontStrip = buildFontStrip(face, fontOutline);
    cyrillicStrip = buildFontStrip(face, fontOutline, FontCodePage::Cyrillic);
    // addSurface indexes this vector directly, so it needs its full size before the first
    // buildLevel.
    levelSurfaces.resize(detailLevels().size());
    for (size_t level = 0; level < detailLevels().size(); ++level) {
        buildLevel(level, ttfPath);
        if (!ok()) {
            return;
        }
    }
    // Font pictures are the same at every level, so they bypass addSurface and get one job each.
    // The painters hold this, so the catalog must stay at its address and outlive its jobs.
    for (size_t run = 0; run < fontStrip.pictures.size(); ++run) {
        pictureJobs.push_back({fontFiles()[run], [this, run] { return fontStrip.pictures[run]; }});
    }
    // The other two Cyrillic files already have jobs from the loop above; a second job would write
    // the same file twice.
    pictureJobs.push_back({cyrillicFontFiles()[1], [this] { return cyrillicStrip.pictures[1]; }});
}

// The level always gets its entry, but only the first painter offered for a file is kept. Two
// different pictures under one file name would therefore silently become the first.
void TextureCatalog::addSurface(size_t level, const std::string &name, const std::string &file,
                                std::function<Raster()> paint) {
    levelSurfaces[level].push_back({name, file});
    if (jobIndex.count(file) == 0) {
        jobIndex[file] = pictureJobs.size();
        pictureJobs.push_back({file, std::move(paint)});
    }
}

void TextureCatalog::buildLevel(size_t level, const std::string &ttfPath) {
    const int s = detailLevels()[level].baseSize;
    // Walls fill the screen, so they get twice the brick resolution.
    const int wallSize = std::min(2 * s, 1024);
    // The clamps make neighbouring levels share files. Base sizes 32 to 512 give balls of 64, 128,
    // 256, 256 and 256 pixels, and lamps of 64, 64, 128, 128 and 128. All limits are powers of
    // two, so the results stay powers of two as well.
    const int ballSize = std::clamp(s * 2, 64, 256);
    const int paddleSize = std::clamp(s * 2, 64, 256);
    const int buttonWidth = std::clamp(s * 4, 128, 512);
    const int numberWidth = std::clamp(s, 32, 128);
    const int lampSize = std::clamp(s, 64, 128);

    addSurface(level, "white", sized("white", 16), [] { return paintWhite(16); });
    addSurface(level, "button", sized("button", buttonWidth, buttonWidth / 4),
               [=] { return paintButton(buttonWidth, buttonWidth / 4); });
    for (const BrickColour &b : brickColours) {
        Rgba base = b.base;
        unsigned seed = static_cast<unsigned>(&b - brickColours) + 11u;
        addSurface(level, b.name, sized(b.name, s), [=] { return paintBrick(s, base, seed); });
    }
    addSurface(level, "steel", sized("steel", s), [=] { return paintSteelBrick(s); });
    for (int stage = 0; stage < CrackNetwork::stageCount; ++stage) {
        std::string name = "break" + std::to_string(stage);
        // The seed is the same for all stages and sizes, so each break picture starts from an
        // identically built network.
        addSurface(level, name, sized(name, s), [=] { return CrackNetwork(1234u).paint(stage, s); });
    }
    for (const Wall &w : walls) {
        // The style is copied into the painter, which runs after this loop has ended. The seed is
        // the wall's row plus 3, so row order matters here too.
        CheckerStyle style{w.tilesAcross, w.tilesDown, w.dark, w.light,
                           static_cast<unsigned>(&w - walls) + 3u};
        addSurface(level, w.name, sized(w.name, wallSize),
                   [=] { return paintChecker(wallSize, wallSize, style); });
    }
    addSurface(level, "ball", sized("ball", ballSize), [=] { return paintBall(ballSize); });
    addSurface(level, "paddle", sized("paddle", paddleSize), [=] { return paintPaddle(paddleSize); });

    // Levels with the same digit width reuse one strip: base sizes 128, 256 and 512 all clamp to
    // 128.
    auto &odometer = odometers[numberWidth];
    if (!odometer) {
        odometer = std::make_unique<OdometerStrip>(ttfPath, numberWidth);
        if (!odometer->ok()) {
            errorText = "cannot draw the score digits with " + ttfPath;
            return;
        }
    }
    // The painters keep this bare pointer. The map owns the strip through a unique_ptr, so adding
    // other widths does not move it, but the catalog has to outlive the jobs.
    const OdometerStrip *wheel = odometer.get();
    for (int p = 0; p < OdometerStrip::pictureCount; ++p) {
        std::string name = "n" + twoDigits(p);
        addSurface(level, name, sized(name, numberWidth, numberWidth * 2), [=] { return wheel->picture(p); });
    }
    for (int frame = 0; frame < lampFrameCount; ++frame) {
        std::string lit = "lit" + twoDigits(frame), unlit = "unlit" + twoDigits(frame);
        addSurface(level, lit, sized(lit, lampSize), [=] { return paintLitLamp(lampSize, frame); });
        addSurface(level, unlit, sized(unlit, lampSize), [=] { return paintUnlitLamp(lampSize, frame); });
    }
}

// With iso-8859-1 declared, a parser takes each byte of the letters as one character, so bytes
// above 127 need no UTF-8 form. The level must be a valid index, as it is not checked.
std::string TextureCatalog::descriptionXml(size_t level) const {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<resources>\n";
    for (const SurfaceEntry &e : levelSurfaces[level]) {
        xml << "  <surface name=\"" << e.resourceName << "\" file=\"" << e.file << "\" />\n";
    }
    // The alpha cutter with a zero limit keeps every full-height cell of a strip as one frame;
    // the strips' frames follow one another as the letters do.
    const auto font = [&xml](const char *name, const char *glyphs, const std::vector<std::string> &files,
                             const FontStrip &strip) {
        // The sprite is named by glyphs, the same string the bitmap element below uses to find its
        // frames. Files go in run order, so the frames line up with strip.letters.
        xml << "  <sprite name=\"" << glyphs << "\">\n";
        for (const std::string &file : files) {
            xml << "    <image file=\"" << file << "\"><alpha trans_limit=\"0\" /></image>\n";
        }
        xml << "  </sprite>\n"
            << "  <font name=\"" << name << "\">\n"
            << "    <bitmap glyphs=\"" << glyphs << "\" letters=\"" << xmlEscape(strip.letters)
            << "\" spacelen=\"" << strip.spaceLength << "\" monospace=\"0\" />\n"
            << "  </font>\n";
    };
    font(fontName, fontGlyphsName, fontFiles(), fontStrip);
    font(cyrillicFontName, cyrillicGlyphsName, cyrillicFontFiles(), cyrillicStrip);
    xml << "</resources>\n";
    return xml.str();
}
