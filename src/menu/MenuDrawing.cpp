// The page shown, drawn with the SDK's 2D calls over the finished 3D frame:
// tinted buttons with their labels, and on five pages something more.

#include <charconv>

#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "menu/MenuSystem.h"

const char kHelpText[] =
    "Use your mouse to move the paddle around the screen; the paddle will follow your mouse.\n\n"
    "Press the left mouse button to launch a ball.\n\n"
    "Every 500 points, you receive an extra life.";
static_assert(sizeof kHelpText - 1 == 180, "the help text is three sentences, 180 characters");

namespace {

// Under an option this system cannot switch on.
const std::string kNotAvailableText = "not available on this system";

constexpr unsigned kLampFrameMilliseconds = 20;
constexpr unsigned kLampFrameCount = 32;

// In the picture's own colours, whatever tint another drawer left on it, and
// leaving that tint as it was.
void drawUntinted(CL_Surface &picture, const CL_Rect &dest, CL_GraphicContext *gc) {
    float red, green, blue, alpha;
    picture.get_color(red, green, blue, alpha);
    picture.set_color(1.0f, 1.0f, 1.0f, 1.0f);
    picture.draw(dest, gc);
    picture.set_color(red, green, blue, alpha);
}

}  // namespace

void MenuSystem::drawMenus() {
    if (!screen.window || !textures.buttonTexture || !textures.gameFont) {
        return;
    }
    CL_GraphicContext *gc = screen.window->get_gc();
    for (MenuItem *shown : menuPages[state.page].items) {
        const Vector3 tint = shown->color();
        textures.buttonTexture->set_color(tint.x, tint.y, tint.z, 1.0f);
        textures.buttonTexture->draw(shown->buttonBox(), gc);
        textures.gameFont->draw(shown->textBox(), shown->label, gc);
    }

    switch (state.page) {
        case HighScoresPage:
            drawHighScores();
            break;
        case HelpPage:
            drawHelp();
            break;
        case OptionsPage:
            drawToggleLamp(item(ItemFpsCounter), settings.fpsCounter);
            break;
        case GraphicsPage:
            drawLightingLamp();
            drawToggleLamp(item(ItemDynamicShadows), settings.dynamicShadows);
            drawToggleLamp(item(ItemProgramableShaders), settings.programmableShaders);
            if (!capabilities.programmableShaders) {
                drawBelowButton(item(ItemProgramableShaders), kNotAvailableText);
            }
            break;
        case ResolutionPage:
            drawToggleLamp(item(ItemFullscreen), settings.fullscreen);
            break;
        case ObjectDetailPage:
            drawObjectDetailMarker();
            break;
        case TextureDetailPage:
            drawTextureDetailMarker();
            break;
        case LevelSetsPage:
            drawLevelSetsPage();
            break;
        case SoundsPage:
        case MusicPage:
            drawSoundPage();
            break;
        default:
            break;
    }
    drawResolutionNotice();
}

void MenuSystem::drawNumber(int x, int y, int value) {
    // Into a kept string: short enough for its own buffer, so no allocation.
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    numberText.assign(digits, written.ptr);
    textures.gameFont->draw(x, y, numberText, screen.window->get_gc());
}

void MenuSystem::drawHighScores() {
    const int windowWidth = screen.window->get_width();
    const int step = screen.window->get_height() / 20;
    // Every level set keeps its own table: say whose this is.
    const std::string &setName = levelSets.nameInForce();
    if (!setName.empty()) {
        const CL_Size size = textures.gameFont->get_size(setName);
        textures.gameFont->draw(windowWidth / 2 - size.width / 2, 2 * step, setName, screen.window->get_gc());
    }
    // Lowest score first, at the bottom as place 10; the best ends at the top.
    int place = 10;
    int y = 13 * step;
    for (const int score : session.highScores) {
        drawNumber(windowWidth / 2 - 2 * step, y, place);
        drawNumber(windowWidth / 2, y, score);
        place -= 1;
        y -= step;
    }
}

void MenuSystem::drawHelp() {
    const PixelRect r = helpTextRect(screen.window->get_width(), screen.window->get_height());
    static const std::string text(kHelpText);
    textures.gameFont->draw(CL_Rect(r.left, r.top, r.right, r.bottom), text, screen.window->get_gc());
}

void MenuSystem::drawLightingLamp() {
    drawToggleLamp(item(ItemDynamicLighting), settings.dynamicLighting);
}

// Every on/off item shows its state the way "Dynamic Lighting" always has:
// a lamp, lit while the option is on.
void MenuSystem::drawToggleLamp(const MenuItem &toggle, bool on) {
    const PixelRect button = toggle.buttonRect();
    const int d = button.bottom - button.top;
    // A square about twice the button's height, its right edge on the button's left edge.
    const CL_Rect lamp(button.left - 2 * d, button.top - d / 2, button.left, button.bottom + d / 2);
    const unsigned frame =
        (CL_System::get_time() % (kLampFrameMilliseconds * kLampFrameCount)) / kLampFrameMilliseconds;
    auto &pictures = on ? textures.litPictures : textures.unlitPictures;
    if (pictures[frame]) {
        drawUntinted(*pictures[frame], lamp, screen.window->get_gc());
    }
}

// Centred under the button, in the gap before the next item down.
void MenuSystem::drawBelowButton(const MenuItem &above, const std::string &text) {
    const PixelRect button = above.buttonRect();
    const CL_Size size = textures.gameFont->get_size(text);
    const int x = (button.left + button.right) / 2 - size.width / 2;
    textures.gameFont->draw(x, button.bottom + size.height / 4, text, screen.window->get_gc());
}

void MenuSystem::drawDetailMarker(const MenuItem *marked) {
    if (!marked || !textures.ballTexture) {
        return;
    }
    const PixelRect button = marked->buttonRect();
    const CL_Rect marker(button.left - (button.bottom - button.top), button.top, button.left, button.bottom);
    drawUntinted(*textures.ballTexture, marker, screen.window->get_gc());
}

void MenuSystem::drawObjectDetailMarker() {
    static const MenuItemId kLevels[] = {ItemVeryLow, ItemLow,      ItemMedium,
                                         ItemHigh,    ItemVeryHigh, ItemUltraHigh};
    const int level = settings.objectDetail;
    drawDetailMarker(level >= 0 && level <= 5 ? &item(kLevels[level]) : nullptr);
}

void MenuSystem::drawTextureDetailMarker() {
    // Levels 4 and 5 come only from the settings file; their marker stands where
    // the items stand on the object detail page, beside no button of this page.
    static const MenuItemId kLevels[] = {ItemLow, ItemMedium, ItemHigh, ItemVeryHigh, ItemUltraHigh};
    const int level = settings.textureDetail;
    drawDetailMarker(level >= 1 && level <= 5 ? &item(kLevels[level - 1]) : nullptr);
}
