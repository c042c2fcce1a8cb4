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
    drawCentred(kNoticeYFraction, text);
}
