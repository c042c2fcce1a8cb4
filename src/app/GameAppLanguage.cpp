// The language chosen on the Language page, in force at once on every page.

#include "app/GameApp.h"
#include "app/Languages.h"
#include "game/FontText.h"

void GameApp::applyLanguageSetting() {
    const FontCodePage before = fontCodePage();
    applyLanguage(settings.language);
    // Russian and the Latin languages draw from different fonts.
    if (fontCodePage() != before && displayWindow) {
        reloadTextures();
    }
}
