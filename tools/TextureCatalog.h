// What the archive holds: for every detail level the resource names the game loads and the picture
// file behind each, and for every distinct picture file the painter that makes it. Levels share a
// file wherever they use the same picture at the same size.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FontStrip.h"
#include "NumberArt.h"
#include "Raster.h"

struct DetailLevel {
    std::string descriptionFile;  // "low.xml" ...
    int baseSize;                 // bricks and cracks; the other pictures scale from it
};

const std::vector<DetailLevel> &detailLevels();

struct SurfaceEntry {
    std::string resourceName;
    std::string file;  // path inside the archive
};

struct PictureJob {
    std::string file;
    std::function<Raster()> paint;
};

class TextureCatalog {
public:
    static constexpr const char *fontName = "Font";
    static constexpr const char *fontGlyphsName = "FontGlyphs";
    // The font's strips, one per run of letters: ASCII, the rest of Latin-1, the extra slots.
    static const std::vector<std::string> &fontFiles();
    // The Russian game's font: the same strips but the second, whose letters are Cyrillic.
    static constexpr const char *cyrillicFontName = "FontCyrillic";
    static constexpr const char *cyrillicGlyphsName = "FontCyrillicGlyphs";
    static const std::vector<std::string> &cyrillicFontFiles();

    // ttfPath draws the font and the score-wheel digits; fontPixelHeight sizes the font.
    TextureCatalog(const std::string &ttfPath, int fontPixelHeight, int fontOutline);
    bool ok() const { return errorText.empty(); }
    const std::string &error() const { return errorText; }

    // Surfaces of one level, in the order the game loads them.
    const std::vector<SurfaceEntry> &surfaces(size_t level) const { return levelSurfaces[level]; }
    // Every distinct picture file, each once.
    const std::vector<PictureJob> &jobs() const { return pictureJobs; }
    const FontStrip &font() const { return fontStrip; }

    std::string descriptionXml(size_t level) const;

private:
    std::string errorText;
    FontStrip fontStrip;
    FontStrip cyrillicStrip;
    std::map<int, std::unique_ptr<OdometerStrip>> odometers;  // by picture width
    std::vector<std::vector<SurfaceEntry>> levelSurfaces;
    std::vector<PictureJob> pictureJobs;
    std::map<std::string, size_t> jobIndex;

    void addSurface(size_t level, const std::string &name, const std::string &file,
                    std::function<Raster()> paint);
    void buildLevel(size_t level, const std::string &ttfPath);
};
