// The page shown, drawn with the SDK's 2D calls over the finished 3D frame:
// tinted buttons with their labels, and on five pages something more.

#include <algorithm>
#include <charconv>

#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "game/FontText.h"
#include "game/ProgramWide.h"
#include "game/Translate.h"
#include "menu/MenuGlow.h"
#include "menu/MenuSystem.h"
#include "render/HudLayout.h"

// TRANSLATORS: the Help page. The keys (W A S D, Space, Return, Escape, F10-F12) and the
// controller's buttons (A, B, Start) keep their names as printed on them.
const char kHelpText[] = N_(
    "Move the mouse, or hold the arrow keys or W A S D, to steer the paddle; press the left button or Space "
    "to launch a ball.\n\n"
    "Escape or the right button pauses the game and opens this menu; press either again to play on. In the "
    "menus the arrow keys choose, Return picks and Escape goes back.\n\n"
    "A game controller steers with its left stick or d-pad; A launches and picks, B goes back, Start opens "
    "the menu.\n\n"
    "Hold F10, F11 or F12 for slow motion.\n\n"
    "Under the Arcade rules (Rules, on the main page) broken bricks drop capsules that help or hinder: "
    "Capsules, below, shows each one.\n\n"
    "Every 500 points earn an extra life, and every tenth brick you break an extra ball.");
// TRANSLATORS: the Help page's paragraph on watching recorded games; ">" is the mark drawn
// beside such a row.
const char kHelpReplaysText[] = N_(
    "On High Scores a row marked > holds its game: click it, press its number, or choose it with Up and Down "
    "and press Return. While it plays, Space pauses, Right and Left (or a controller's shoulder buttons) "
    "change its speed, and Escape goes back.");
const char kEndGameQuestion[] = N_("End this game?");
const char kQuitQuestion[] = N_("Quit Zorvex?");

namespace {

// Under an option this system cannot switch on.
const char kNotAvailableText[] = N_("not available on this system");
// Beside the shadows' lamp while the lighting, which casts them, is off.
// TRANSLATORS: beside "Dynamic Shadows" while "Dynamic Lighting" is off.
const char kNeedsLightingText[] = N_("needs the lighting");
constexpr float kUnavailableLampAlpha = 0.35f;
constexpr float kQuestionYFraction = 0.35f;

constexpr unsigned kLampFrameMilliseconds = 20;
constexpr unsigned kLampFrameCount = 32;

// In the picture's own colours, whatever tint another drawer left on it, and
// leaving that tint as it was.
void drawUntinted(CL_Surface &picture, const CL_Rect &dest, CL_GraphicContext *gc, float alpha = 1.0f) {
    float red, green, blue, oldAlpha;
    picture.get_color(red, green, blue, oldAlpha);
    picture.set_color(1.0f, 1.0f, 1.0f, alpha);
    picture.draw(dest, gc);
    picture.set_color(red, green, blue, oldAlpha);
}

// The label in the font's own white, rimmed in black as far as the button
// is bright (labelRimAlpha): white on a lit white button would vanish.
void drawLabel(CL_Font &font, const CL_Rect &box, const std::string &label, const Vector3 &buttonColour,
               CL_GraphicContext *gc) {
    const float rim = labelRimAlpha(buttonColour);
    if (rim > 0.0f) {
        float red, green, blue, alpha;
        font.get_color(red, green, blue, alpha);
        font.set_color(0.0f, 0.0f, 0.0f, rim * alpha);
        const int d = std::max(1, box.get_height() / 14);
        for (int dy = -d; dy <= d; dy += d) {
            for (int dx = -d; dx <= d; dx += d) {
                if (dx != 0 || dy != 0) {
                    font.draw(CL_Rect(box.left + dx, box.top + dy, box.right + dx, box.bottom + dy), label,
                              gc);
                }
            }
        }
        font.set_color(red, green, blue, alpha);
    }
    font.draw(box, label, gc);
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
        drawLabel(*textures.gameFont, shown->textBox(), shown->shownLabel(), tint, gc);
    }

    switch (state.page) {
        case MainPage:
            drawInForceLine();
            break;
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
            drawToggleLamp(item(ItemCameraShake), settings.cameraShake);
            drawLightingLamp();
            // Shadows are cast by the dynamic lights: without them none are drawn.
            if (settings.dynamicLighting) {
                drawToggleLamp(item(ItemDynamicShadows), settings.dynamicShadows);
            } else {
                drawToggleLamp(item(ItemDynamicShadows), false, kUnavailableLampAlpha);
                drawBeside(item(ItemDynamicShadows), trShown(kNeedsLightingText));
            }
            drawToggleLamp(item(ItemProgramableShaders), settings.programmableShaders);
            if (!capabilities.programmableShaders) {
                drawBelowButton(item(ItemProgramableShaders), trShown(kNotAvailableText));
            }
            break;
        case ResolutionPage:
            drawResolutionMarker();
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
        case ThemeColorPage:
            drawThemeMarker();
            break;
        case ConfirmPage:
            drawConfirmPage();
            break;
        case RulesPage:
            drawRulesPage();
            break;
        case MouseSpeedPage:
            drawMouseSpeedMarker();
            break;
        case RenderScalePage:
            drawRenderScaleMarker();
            break;
        case CapsulesPage:
            drawCapsulesPage();
            break;
        case LanguagePage:
            drawLanguageMarker();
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
    // Shown as the set's button shows it, in the font's glyphs and fitted to
    // the window; made anew only when the set or the window changes.
    // The rules have a table each: the title says which one this is.
    const std::string setName = levelsInForceName();
    // TRANSLATORS: after the level set's name above the high scores: %1$s the rules (Classic,
    // Arcade), %2$s the difficulty (Easy, Normal, Hard) of the table, as their buttons say them.
    const std::string rules = fontText(
        trf(tr(" - %1$s, %2$s"), tr(rulesName(session.rules)), tr(difficultyName(session.difficulty))));
    const std::string &title = highScoresTitle.glyphs;
    if (setName != highScoresTitle.name || windowWidth != highScoresTitle.windowWidth ||
        session.rules != highScoresTitle.rules || session.difficulty != highScoresTitle.difficulty ||
        title.size() < rules.size() || title.compare(title.size() - rules.size(), rules.size(), rules) != 0) {
        const CL_Font &font = *textures.gameFont;
        highScoresTitle.name = setName;
        highScoresTitle.windowWidth = windowWidth;
        highScoresTitle.rules = session.rules;
        highScoresTitle.difficulty = session.difficulty;
        highScoresTitle.glyphs =
            levelSetButtonText(setName, windowWidth * 9 / 10 - font.get_size(rules).width,
                               [&font](const std::string &glyphs) { return font.get_size(glyphs).width; }) +
            rules;
    }
    if (!highScoresTitle.glyphs.empty()) {
        const CL_Size size = textures.gameFont->get_size(highScoresTitle.glyphs);
        textures.gameFont->draw(windowWidth / 2 - size.width / 2, 2 * step, highScoresTitle.glyphs,
                                screen.window->get_gc());
    }
    // Lowest score first, at the bottom as place 10; the best ends at the top.
    int place = 10;
    int y = 13 * step;
    int row = 0;
    const int litRow = keyRowShown() ? keyRow : -1;
    for (const int score : session.keptScores()) {
        if (row == litRow) {
            drawKeyRowFrame(y, step);
        }
        // A recorded game to watch: picked by a click on its row or its place's digit.
        if (actions.entryHasReplay(row)) {
            textures.gameFont->draw(windowWidth / 2 - 3 * step, y, ">", screen.window->get_gc());
        }
        drawNumber(windowWidth / 2 - 2 * step, y, place);
        drawNumber(windowWidth / 2, y, score);
        drawScoreName(windowWidth / 2 + 3 * step, y, row++);
        place -= 1;
        y -= step;
    }
    drawNamePromptHint();
    if (!replayProblem.empty()) {
        const CL_Size size = textures.gameFont->get_size(replayProblem);
        textures.gameFont->draw(windowWidth / 2 - size.width / 2, 15 * step, replayProblem,
                                screen.window->get_gc());
    }
}

// The row the keys point at: framed in the theme colour across the width a
// click picks it by, on a faint band of the same colour, as a lit button glows.
void MenuSystem::drawKeyRowFrame(int y, int step) {
    const int windowWidth = screen.window->get_width();
    const int margin = std::max(2, step / 8);
    const CL_Rect box(windowWidth / 2 - 3 * step - margin, y - margin, windowWidth / 2 + 12 * step,
                      y + step - margin);
    const int thickness = std::max(2, step / 15);
    const auto shade = [](int alpha) {
        return CL_Color(static_cast<int>(themeColor.x * 255.0f), static_cast<int>(themeColor.y * 255.0f),
                        static_cast<int>(themeColor.z * 255.0f), alpha);
    };
    CL_GraphicContext *gc = screen.window->get_gc();
    gc->fill_rect(box, shade(70));
    gc->fill_rect(CL_Rect(box.left, box.top, box.right, box.top + thickness), shade(255));
    gc->fill_rect(CL_Rect(box.left, box.bottom - thickness, box.right, box.bottom), shade(255));
    gc->fill_rect(CL_Rect(box.left, box.top, box.left + thickness, box.bottom), shade(255));
    gc->fill_rect(CL_Rect(box.right - thickness, box.top, box.right, box.bottom), shade(255));
}

int MenuSystem::highScoreRowAt(int x, int y) const {
    const int windowWidth = screen.window->get_width();
    const int step = screen.window->get_height() / 20;
    if (step <= 0 || x < windowWidth / 2 - 3 * step || x > windowWidth / 2 + 12 * step) {
        return -1;
    }
    // Row r is drawn from y = (13 - r) * step down to the next row.
    const int r = 13 - (y < 0 ? -1 : y / step);
    return r >= 0 && r < GameSession::kHighScoreCount ? r : -1;
}

// Between the score wheels and the Capsules button, at the font's own scale where the text
// fits, smaller where it would not (a small or a very wide window).
void MenuSystem::drawHelp() {
    const int width = screen.window->get_width();
    const int height = screen.window->get_height();
    const HudRect wheels = wheelRect(0, hudUnit(width, height), width, height);
    const PixelRect r = helpTextArea(width, height, wheels.bottom, item(ItemCapsules).buttonRect().top);
    const std::string text = trShown(kHelpText) + "\n\n" + trShown(kHelpReplaysText);
    CL_Font &font = *textures.gameFont;
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    const int textWidth = r.right - r.left;
    const float scale = scaleToFit(scaleY, r.bottom - r.top, [&](float s) {
        font.set_scale(s, s);
        return font.get_size(text, CL_Size(textWidth, 0)).height;
    });
    font.set_scale(scale, scale);
    font.draw(CL_Rect(r.left, r.top, r.right, r.bottom), text, screen.window->get_gc());
    font.set_scale(scaleX, scaleY);
}

void MenuSystem::drawLightingLamp() {
    drawToggleLamp(item(ItemDynamicLighting), settings.dynamicLighting);
}

// Every on/off item shows its state the way "Dynamic Lighting" always has:
// a lamp, lit while the option is on.
void MenuSystem::drawToggleLamp(const MenuItem &toggle, bool on, float alpha) {
    const PixelRect button = toggle.buttonRect();
    const int d = button.bottom - button.top;
    // A square about twice the button's height, its right edge on the button's left edge.
    const CL_Rect lamp(button.left - 2 * d, button.top - d / 2, button.left, button.bottom + d / 2);
    const unsigned frame =
        (CL_System::get_time() % (kLampFrameMilliseconds * kLampFrameCount)) / kLampFrameMilliseconds;
    auto &pictures = on ? textures.litPictures : textures.unlitPictures;
    if (pictures[frame]) {
        drawUntinted(*pictures[frame], lamp, screen.window->get_gc(), alpha);
    }
}

// Right of the button, on its line; smaller where the window's edge is near.
void MenuSystem::drawBeside(const MenuItem &item, const std::string &text) {
    const PixelRect button = item.buttonRect();
    const int x = button.right + (button.bottom - button.top) / 4;
    CL_Font &font = *textures.gameFont;
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    const int room = screen.window->get_width() - x - (button.bottom - button.top) / 4;
    const float scale = scaleToFit(scaleY, room, [&](float s) {
        font.set_scale(s, s);
        return font.get_size(text).width;
    });
    font.set_scale(scale, scale);
    const CL_Size size = font.get_size(text);
    font.draw(x, (button.top + button.bottom) / 2 - size.height / 2, text, screen.window->get_gc());
    font.set_scale(scaleX, scaleY);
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

void MenuSystem::drawResolutionMarker() {
    const int mode = screenModeInForce({screen.window->get_width(), screen.window->get_height()},
                                       settings.fullscreen, settings.screenResolution);
    drawDetailMarker(itemOnPage(&MenuSystem::chooseScreenMode, mode));
}

void MenuSystem::drawThemeMarker() {
    drawDetailMarker(itemOnPage(&MenuSystem::chooseThemeColour, themeIndexOf(themeColor)));
}

// The item of the page shown that makes this choice, if there is one.
const MenuItem *MenuSystem::itemOnPage(MenuItem::Action action, int argument) const {
    for (const MenuItem *shown : menuPages[state.page].items) {
        if (shown->action == action && shown->argument == argument) {
            return shown;
        }
    }
    return nullptr;
}

void MenuSystem::drawConfirmPage() {
    drawCentred(kQuestionYFraction,
                trShown(state.question == MenuQuestion::EndGame ? kEndGameQuestion : kQuitQuestion));
}

// Centred across the window at a height fraction, like a label without its button.
void MenuSystem::drawCentred(float yFraction, const std::string &text) {
    const CL_Size size = textures.gameFont->get_size(text);
    const PixelRect box = menuTextBox(screen.window->get_width(), screen.window->get_height(), size.width,
                                      size.height, yFraction);
    textures.gameFont->draw(CL_Rect(box.left, box.top, box.right, box.bottom), text, screen.window->get_gc());
}
