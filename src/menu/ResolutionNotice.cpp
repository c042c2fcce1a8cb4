// The resolution page's word on a refused mode, above the first choice.
#include <ClanLib/display.h>

#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"

const char kModeRefusedText[] = "Too large for this screen";

namespace {
constexpr float kNoticeYFraction = 0.1f;  // the free row above "400 x 300"
}

void MenuSystem::drawResolutionNotice() {
    if (!resolutionRefused || state.page != ResolutionPage) {
        return;
    }
    static const std::string text(kModeRefusedText);
    const CL_Size size = textures.gameFont->get_size(text);
    const PixelRect box = menuTextBox(screen.window->get_width(), screen.window->get_height(), size.width,
                                      size.height, kNoticeYFraction);
    textures.gameFont->draw(CL_Rect(box.left, box.top, box.right, box.bottom), text, screen.window->get_gc());
}
