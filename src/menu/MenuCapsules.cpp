// The help's page of capsules: each kind the Arcade rules drop, drawn as it
// falls in play, with its name and what it does.

#include <algorithm>
#include <array>
#include <string>

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "game/Capsule.h"
#include "game/FontText.h"
#include "game/Translate.h"
#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"
#include "render/ArcadeDrawing.h"
#include "render/HudLayout.h"

namespace {

// What each kind does, in CapsuleKind order; a timed kind's time follows
// from its traits.
const std::array<const char *, kCapsuleKindCount> kEffects = {
    N_("the paddle half as wide again"),
    N_("the balls fly slower"),
    N_("every ball in flight becomes three"),
    N_("the paddle holds each ball until you click"),
    N_("a ball breaks any brick but steel at a touch and flies on"),
    N_("one more life"),
    N_("the paddle little more than half as wide"),
    N_("the balls fly faster"),
    N_("only the balls give light"),
};

const char kIntroLine[] = N_("Arcade rules: broken bricks drop capsules. Catch them with the paddle.");
// TRANSLATORS: Wide, Narrow, Slow and Fast stand for the capsules "Wide Paddle", "Narrow Paddle",
// "Slow Balls" and "Fast Balls": use the words of those names.
const char kLastLine[] =
    N_("Wide and Narrow end each other, as do Slow and Fast; a lost life ends them all.");

std::string effectLine(CapsuleKind kind) {
    const CapsuleTraits &traits = capsuleTraits(kind);
    const char *effect = tr(kEffects[static_cast<size_t>(kind)]);
    if (traits.seconds > 0.0f) {
        const int seconds = static_cast<int>(traits.seconds);
        // TRANSLATORS: a capsule's line on the Capsules page: %1$s is its name, %2$s what it does
        // (lower case, as after a colon), %3$d how many seconds it lasts.
        return fontText(trf(trn("%1$s: %2$s, for %3$d second", "%1$s: %2$s, for %3$d seconds",
                                static_cast<unsigned long>(seconds)),
                            tr(traits.name), effect, seconds));
    }
    // TRANSLATORS: a capsule's line on the Capsules page: %1$s is its name, %2$s what it does.
    return fontText(trf(tr("%1$s: %2$s"), tr(traits.name), effect));
}

// Made at each drawing: the language may have changed since the last.
std::array<std::string, kCapsuleKindCount> effectLines() {
    std::array<std::string, kCapsuleKindCount> made;
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        made[static_cast<size_t>(k)] = effectLine(static_cast<CapsuleKind>(k));
    }
    return made;
}

}  // namespace

// In the help text's room: a line above, a row per kind with its picture, a
// line below; the text as large as the widest row lets it be.
void MenuSystem::drawCapsulesPage() {
    const int width = screen.window->get_width();
    const int height = screen.window->get_height();
    const HudRect wheels = wheelRect(0, hudUnit(width, height), width, height);
    const PixelRect area = helpTextArea(width, height, wheels.bottom, item(ItemBack).buttonRect().top);
    constexpr int kRows = kCapsuleKindCount + 2;
    const int rowHeight = (area.bottom - area.top) / kRows;
    const int picture = rowHeight * 9 / 10;
    const int textLeft = area.left + picture + rowHeight / 2;
    const std::string intro = trShown(kIntroLine);
    const std::string last = trShown(kLastLine);
    const std::array<std::string, kCapsuleKindCount> lines = effectLines();

    CL_Font &font = *textures.gameFont;
    CL_GraphicContext *gc = screen.window->get_gc();
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    float scale = scaleToFit(scaleY, area.right - area.left, [&](float s) {
        font.set_scale(s, s);
        return std::max(font.get_size(intro).width, font.get_size(last).width);
    });
    scale = scaleToFit(scale, area.right - textLeft, [&](float s) {
        font.set_scale(s, s);
        int widest = 0;
        for (const std::string &line : lines) {
            widest = std::max(widest, font.get_size(line).width);
        }
        return widest;
    });
    scale = scaleToFit(scale, rowHeight, [&](float s) {
        font.set_scale(s, s);
        return font.get_height();
    });
    font.set_scale(scale, scale);
    const int textHeight = font.get_height();
    const auto middleOf = [&](int row) {
        const PixelRect r = tableRow(area, kRows, row);
        return (r.top + r.bottom) / 2;
    };
    const auto drawCentred = [&](const std::string &text, int row) {
        const int textWidth = font.get_size(text).width;
        font.draw((area.left + area.right) / 2 - textWidth / 2, middleOf(row) - textHeight / 2, text, gc);
    };
    drawCentred(intro, 0);
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        font.draw(textLeft, middleOf(k + 1) - textHeight / 2, lines[static_cast<size_t>(k)], gc);
    }
    drawCentred(last, kRows - 1);
    font.set_scale(scaleX, scaleY);

    // The pictures over the text's batch, in OpenGL of their own.
    gc->flush();
    for (int k = 0; k < kCapsuleKindCount; ++k) {
        drawCapsulePicture(static_cast<CapsuleKind>(k), area.left + picture / 2, middleOf(k + 1), picture,
                           width, height);
    }
}
