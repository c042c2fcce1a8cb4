// The players' names beside the high scores, and the name being written.

#include <algorithm>

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "game/FontText.h"
#include "game/ProgramWide.h"
#include "game/Translate.h"
#include "menu/MenuSystem.h"

namespace {

const char kNamePromptHint[] = N_("New high score! Type your name, then press Return.");
constexpr float kHintYFraction = 0.73f;

CL_Color themeShade(int alpha) {
    return CL_Color(static_cast<int>(themeColor.x * 255.0f), static_cast<int>(themeColor.y * 255.0f),
                    static_cast<int>(themeColor.z * 255.0f), alpha);
}

}  // namespace

// Names are drawn only beside the table they were kept for: the one the page
// shows, Classic's or Arcade's alike.
void MenuSystem::drawScoreName(int x, int y, int row) {
    const NamedScores &shown = namePrompt.shown;
    if (shown.scores != session.keptScores() || row >= static_cast<int>(shown.names.size())) {
        return;
    }
    CL_Font &font = *textures.gameFont;
    CL_GraphicContext *gc = screen.window->get_gc();
    if (!namePrompt.isOpen() || row != namePrompt.place()) {
        if (!shown.names[static_cast<std::size_t>(row)].empty()) {
            font.draw(x, y, fontText(shown.names[static_cast<std::size_t>(row)]), gc);
        }
        return;
    }
    // The name being written: the offer still standing on a band of the theme
    // colour, as selected text, and the letter under the cursor underlined.
    const NameEditor &name = namePrompt.name();
    const std::string glyphs = fontText(utf8Of(name.letters()));
    const std::string before = fontText(utf8Of(name.letters().substr(0, name.cursor())));
    const int height = font.get_height();
    const int left = x + (before.empty() ? 0 : font.get_size(before).width);
    const std::string under = name.cursor() < name.letters().size()
                                  ? fontText(utf8Of(name.letters().substr(name.cursor(), 1)))
                                  : "M";
    const int width = font.get_size(under).width;
    if (name.offerStanding()) {
        gc->fill_rect(CL_Rect(x - 2, y, x + font.get_size(glyphs).width + 2, y + height), themeShade(110));
    }
    if (!glyphs.empty()) {
        font.draw(x, y, glyphs, gc);
    }
    const int thickness = std::max(2, height / 10);
    gc->fill_rect(CL_Rect(left, y + height, left + width, y + height + thickness), themeShade(255));
}

void MenuSystem::drawNamePromptHint() {
    if (namePrompt.isOpen()) {
        drawCentred(kHintYFraction, trShown(kNamePromptHint));
    }
}
