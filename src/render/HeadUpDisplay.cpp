// The 2D layer over the frame: score wheels, lives, level, the rising
// messages and the frame rate, drawn with the SDK's surfaces and font.
#include <cstdio>

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "render/HudLayout.h"
#include "render/Renderer.h"

namespace {

CL_Rect toRect(const HudRect &r) {
    return CL_Rect(r.left, r.top, r.right, r.bottom);
}

// Decimal digits onto the end of `text`; with the reserved capacity this
// never allocates.
void appendNumber(std::string &text, int number) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", number);
    text.append(digits, static_cast<size_t>(length));
}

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
    levelText.assign("Level ");
    appendNumber(levelText, frame.levelNumber);
    const CL_Size size = font.get_size(levelText);
    font.draw(toRect(levelTextRect(size.width, size.height, frameWidth, frameHeight)), levelText);
}

void Renderer::drawMessages() {
    CL_Font &font = *textureSet.gameFont;
    if (!frame.messages->empty()) {
        for (const Message &message : *frame.messages) {
            if (message.age < 0.0f) {
                continue;
            }
            const float progress = message.age / message.duration;
            const CL_Size size = font.get_size(message.text);
            font.set_alpha(messageAlpha(progress));
            font.draw(toRect(messageRect(size.width, size.height, frameWidth, frameHeight, progress)),
                      message.text);
        }
    }
    font.set_alpha(1.0f);
}

void Renderer::drawFpsCounter() {
    fpsText.assign("FPS: ");
    appendNumber(fpsText, frame.fps);
    textureSet.gameFont->draw(0, 0, fpsText);
}
