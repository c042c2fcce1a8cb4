// Draws the first endless levels of a few seeds as one PNG, for looking at the
// generator's work: each level seen from the paddle (x across, y up; nearer
// bricks brighter and drawn over farther ones) above the same level seen from
// the ceiling (x across, the end wall at the top, the paddle's plane at the
// bottom). A darker inner square marks a brick that takes more than one hit,
// a light dot one that takes three or more; steel is grey with a cross.
//
//   level_sheet --out sheet.png [--font TTF] [--seeds N] [--levels N]
//               [--first-level L] [--seed S]...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "GlyphFace.h"
#include "Raster.h"
#include "game/BrickColour.h"
#include "game/Field.h"
#include "game/LevelGenerator.h"

namespace {

constexpr int kScale = 4;  // pixels a unit across and up
constexpr int kDepthScale = 2;
constexpr int kWidth = static_cast<int>(2.0f * field::kHalfWidth) * kScale;
constexpr int kFrontHeight = static_cast<int>(2.0f * field::kHalfHeight) * kScale;
constexpr int kTopHeight = static_cast<int>(field::kFarWall) * kDepthScale;
constexpr int kDivider = 3;

Rgba brickColour(int colour) {
    switch (colour) {
        case Blue:
            return rgb(0.20f, 0.35f, 0.95f);
        case Cyan:
            return rgb(0.15f, 0.80f, 0.90f);
        case Green:
            return rgb(0.25f, 0.80f, 0.30f);
        case Red:
            return rgb(0.92f, 0.20f, 0.20f);
        case Violet:
            return rgb(0.65f, 0.30f, 0.90f);
        case Yellow:
            return rgb(0.95f, 0.85f, 0.20f);
        default:
            return rgb(0.62f, 0.64f, 0.68f);
    }
}

void fillRect(Raster &r, int x0, int y0, int x1, int y1, const Rgba &c) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            r.blendOver(x, y, c);
        }
    }
}

// One rectangle of a brick, with a dark rim and its marks inside.
void drawBrick(Raster &r, int x0, int y0, int x1, int y1, const Brick &b, float shade) {
    const Rgba base = scaled(brickColour(b.colour), shade);
    fillRect(r, x0, y0, x1, y1, scaled(base, 0.45f));
    fillRect(r, x0 + 1, y0 + 1, x1 - 1, y1 - 1, base);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (b.strength <= 0) {
        for (int k = 1; k < w - 1; ++k) {
            r.blendOver(x0 + k, y0 + k * h / w, scaled(base, 0.5f));
            r.blendOver(x1 - 1 - k, y0 + k * h / w, scaled(base, 0.5f));
        }
        return;
    }
    const int hits = (Brick::kFullHealth + b.strength - 1) / b.strength;
    if (hits > 1) {
        fillRect(r, x0 + w / 4, y0 + h / 4, x1 - w / 4, y1 - h / 4, scaled(base, 0.6f));
    }
    if (hits > 2) {
        fillRect(r, x0 + w / 2 - 1, y0 + h / 2 - 1, x0 + w / 2 + 1, y0 + h / 2 + 1, rgb(1, 1, 1));
    }
}

Raster drawLevel(const Level &level) {
    Raster picture(kWidth, kFrontHeight + kDivider + kTopHeight, rgb(0.10f, 0.11f, 0.14f));
    fillRect(picture, 0, kFrontHeight, kWidth, kFrontHeight + kDivider, rgb(0.85f, 0.85f, 0.85f));
    fillRect(picture, 0, kFrontHeight + kDivider, kWidth, picture.height(), rgb(0.16f, 0.15f, 0.12f));
    // The paddle's clearance in the view from above.
    const int clearTop = picture.height() - static_cast<int>(field::kPaddleClearance) * kDepthScale;
    fillRect(picture, 0, clearTop, kWidth, picture.height(), rgb(0.22f, 0.12f, 0.12f));

    // Far bricks first, so nearer ones cover them as the player sees it.
    std::vector<const Brick *> order;
    for (const Brick &b : level.bricks) {
        order.push_back(&b);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Brick *a, const Brick *b) { return a->position.z > b->position.z; });
    for (const Brick *b : order) {
        const float shade = 1.0f - 0.55f * (b->position.z - 4.0f) / 28.0f;
        const int x0 = static_cast<int>((b->position.x - b->size.x + field::kHalfWidth) * kScale);
        const int x1 = static_cast<int>((b->position.x + b->size.x + field::kHalfWidth) * kScale);
        const int y0 = static_cast<int>((field::kHalfHeight - b->position.y - b->size.y) * kScale);
        const int y1 = static_cast<int>((field::kHalfHeight - b->position.y + b->size.y) * kScale);
        drawBrick(picture, x0, y0, x1, y1, *b, shade);
    }
    // From above: the ceiling's view, lowest bricks first.
    std::stable_sort(order.begin(), order.end(),
                     [](const Brick *a, const Brick *b) { return a->position.y < b->position.y; });
    const int top = kFrontHeight + kDivider;
    for (const Brick *b : order) {
        const int x0 = static_cast<int>((b->position.x - b->size.x + field::kHalfWidth) * kScale);
        const int x1 = static_cast<int>((b->position.x + b->size.x + field::kHalfWidth) * kScale);
        const int z0 = top + static_cast<int>((field::kFarWall - b->position.z - b->size.z) * kDepthScale);
        const int z1 = top + static_cast<int>((field::kFarWall - b->position.z + b->size.z) * kDepthScale);
        drawBrick(picture, x0, z0, x1, z1, *b, 1.0f);
    }
    return picture;
}

}  // namespace

int main(int argc, char **argv) {
    std::string out;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    int seedCount = 4;
    int levels = 8;
    int firstLevel = 1;
    std::vector<std::uint64_t> seeds;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char *value = argv[i + 1];
        if (key == "--out") {
            out = value;
        } else if (key == "--font") {
            font = value;
        } else if (key == "--seeds") {
            seedCount = std::atoi(value);
        } else if (key == "--levels") {
            levels = std::atoi(value);
        } else if (key == "--first-level") {
            firstLevel = std::atoi(value);
        } else if (key == "--seed") {
            seeds.push_back(std::strtoull(value, nullptr, 10));
        }
    }
    if (out.empty() || levels < 1 || seedCount < 1) {
        std::fprintf(
            stderr,
            "usage: %s --out PNG [--font TTF] [--seeds N] [--levels N] [--first-level L] [--seed S]...\n",
            argv[0]);
        return 2;
    }
    for (int k = static_cast<int>(seeds.size()); k < seedCount; ++k) {
        seeds.push_back(static_cast<std::uint64_t>(k + 1));
    }
    GlyphFace labels;
    if (!labels.open(font, 11)) {
        std::fprintf(stderr, "level_sheet: %s\n", labels.error().c_str());
        return 1;
    }
    std::vector<Raster> pictures;
    std::vector<std::string> names;
    for (std::uint64_t seed : seeds) {
        for (int level = firstLevel; level < firstLevel + levels; ++level) {
            LevelGeneration how;
            const Level made = generateLevel(seed, level, &how);
            pictures.push_back(drawLevel(made));
            names.push_back("seed " + std::to_string(seed) + " L" + std::to_string(level) + " (" +
                            std::to_string(made.bricks.size()) + (how.fallback ? ") FALLBACK" : ")"));
        }
    }
    std::vector<SheetItem> items;
    for (size_t i = 0; i < pictures.size(); ++i) {
        items.push_back({names[i], &pictures[i]});
    }
    const int cell = std::max(kWidth, 40) + 8;
    const Raster sheet = buildContactSheet(items, labels, levels * cell + 8);
    if (!sheet.writePng(out, 6)) {
        std::fprintf(stderr, "level_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("level_sheet: %zu levels in %s\n", pictures.size(), out.c_str());
    return 0;
}
