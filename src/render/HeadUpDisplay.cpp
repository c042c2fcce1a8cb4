// The 2D layer over the frame: score wheels, lives, level, the rising
// messages and the frame rate, drawn with the SDK's surfaces and font.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "game/Announcement.h"
#include "game/FontText.h"
#include "game/Translate.h"
#include "render/HudLayout.h"
#include "render/Renderer.h"

namespace {

CL_Rect toRect(const HudRect &r) {
    return CL_Rect(r.left, r.top, r.right, r.bottom);
}

CL_Rect toRect(const TextPlace &p) {
    return CL_Rect(p.left, p.top, p.right, p.bottom);
}

CL_Rect shifted(const CL_Rect &r, int dx, int dy) {
    return CL_Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

// Text that reads on any background: a dark rim drawn around it first, then
// the text in the font's own colour. The font's colour is left as it was.
void drawOutlined(CL_Font &font, const CL_Rect &place, const std::string &text, int rim, float alpha) {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    font.get_color(r, g, b, a);
    // The eight copies overlap, and overlapping copies darken together: most
    // rim pixels lie under two of them, which together give the text's alpha.
    const float rimAlpha = 1.0f - std::sqrt(1.0f - std::min(1.0f, alpha * a));
    font.set_color(0.0f, 0.0f, 0.0f, rimAlpha);
    for (int dy = -rim; dy <= rim; dy += rim) {
        for (int dx = -rim; dx <= rim; dx += rim) {
            if (dx != 0 || dy != 0) {
                font.draw(shifted(place, dx, dy), text);
            }
        }
    }
    font.set_color(r, g, b, alpha * a);
    font.draw(place, text);
    font.set_color(r, g, b, a);
}

// The font scaled up for the announcements, back to its own size when it goes.
class LargeText {
public:
    explicit LargeText(CL_Font &font_) : font(font_) {
        font.get_scale(scaleX, scaleY);
        font.set_scale(scaleX * kAnnouncementScale, scaleY * kAnnouncementScale);
    }
    ~LargeText() { font.set_scale(scaleX, scaleY); }
    LargeText(const LargeText &) = delete;
    LargeText &operator=(const LargeText &) = delete;

private:
    CL_Font &font;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace

void Renderer::drawHeadUpDisplay() {
    const int unit = hudUnit(frameWidth, frameHeight);

    const ScoreBoard::Wheels wheels = frame.scoreBoard->shownWheels();
    // Most significant first, so each picture lies over its left neighbour.
    for (int k = 0; k < ScoreBoard::kWheelCount; ++k) {
        const int position = wheels[ScoreBoard::kWheelCount - 1 - k];
        textureSet.numberPictures[wheelPicture(position)]->draw(
            toRect(wheelRect(k, unit, frameWidth, frameHeight)));
    }

    for (int i = 0; i < frame.scoreBoard->lives; ++i) {
        const HudRect life = lifeRect(i, unit, frameWidth, frameHeight);
        if (life.bottom <= 0) {
            break;  // the rest of the column is above the window
        }
        textureSet.ballTexture->draw(toRect(life));
    }

    CL_Font &font = *textureSet.gameFont;
    // TRANSLATORS: the head-up display's corner: the number of the level being played.
    levelText.assign(fontText(trf(tr("Level %1$d"), frame.levelNumber)));
    const CL_Size size = font.get_size(levelText);
    font.draw(toRect(levelTextRect(size.width, size.height, frameWidth, frameHeight)), levelText);
}

void Renderer::drawMessages() {
    const Message *shown = messageShownNow(*frame.messages);
    const Message *banner = bannerShown(frame.banner) ? frame.banner : nullptr;
    if (!shown && !banner) {
        return;
    }
    CL_Font &font = *textureSet.gameFont;
    // White whatever the font was left in; its colour is put back after.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    font.get_color(r, g, b, a);
    font.set_color(1.0f, 1.0f, 1.0f, 1.0f);
    const LargeText large(font);
    const ScreenSize window{frameWidth, frameHeight};
    TextPlace bannerPlace;
    if (banner) {
        const std::string text = fontText(banner->text);
        const CL_Size size = font.get_size(text);
        bannerPlace = placeBanner(window, {size.width, size.height}, *banner);
        drawOutlined(font, toRect(bannerPlace), text, announcementRim(size.height), bannerPlace.alpha);
    }
    if (shown) {
        const std::string text = fontText(shown->text);
        const CL_Size size = font.get_size(text);
        const TextPlace place =
            placeMessage(window, {size.width, size.height}, *shown, banner ? &bannerPlace : nullptr);
        drawOutlined(font, toRect(place), text, announcementRim(size.height), place.alpha);
    }
    font.set_color(r, g, b, a);
}

void Renderer::drawFpsCounter() {
    // TRANSLATORS: the frames-per-second counter in the top left corner.
    fpsText.assign(fontText(trf(tr("FPS: %1$d"), frame.fps)));
    textureSet.gameFont->draw(0, 0, fpsText);
}

// Centred at the top, clear of the frame-rate counter at the left.
void Renderer::drawCaption() {
    CL_Font &font = *textureSet.gameFont;
    const CL_Size size = font.get_size(*frame.caption);
    font.draw((frameWidth - size.width) / 2, size.height / 2, *frame.caption);
}
