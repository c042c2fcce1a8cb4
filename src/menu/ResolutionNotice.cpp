// The resolution page's word on a refused mode, above the first choice.
#include <ClanLib/display.h>

#include "game/Translate.h"
#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"

// TRANSLATORS: on the Screen Resolution page after a size larger than the screen was chosen.
const char kModeRefusedText[] = N_("Too large for this screen");

namespace {
constexpr float kNoticeYFraction = 0.1f;  // the free row above "400 x 300"
}

void MenuSystem::drawResolutionNotice() {
    if (!resolutionRefused || state.page != ResolutionPage) {
        return;
    }
    drawCentred(kNoticeYFraction, trShown(kModeRefusedText));
}
