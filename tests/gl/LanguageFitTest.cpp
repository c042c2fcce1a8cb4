// Every text of every language in its place: each button inside the window at the five window
// sizes and full screen, every letter one the font draws, and, in the pseudo-language, every
// text marked, so a text that escapes the catalogues shows here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlTestSupport.h"
#include "game/FontText.h"
#include "game/Language.h"
#include "game/Translate.h"
#include "menu/MenuSystem.h"

namespace {

class LanguageFit : public ::testing::Test {
protected:
    void SetUp() override {
        GameApp &app = testApp();
        saved = app.settings;
    }
    void TearDown() override {
        GameApp &app = testApp();
        app.settings.language = saved.language;
        app.applyLanguageSetting();
        app.settings.screenResolution = saved.screenResolution;
        app.settings.fullscreen = saved.fullscreen;
        app.setScreenMode();
    }
    Settings saved;
};

struct Mode {
    int resolution;
    bool fullscreen;
};
const Mode kModes[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {2, true}};

bool isLevelSetSlot(int id) {
    return id >= ItemLevelSet1 && id <= ItemLevelSet5;
}

// The texts drawn centred across the window, besides the buttons.
const char *const kCentredTexts[] = {kEndGameQuestion, kQuitQuestion, kModeRefusedText};

TEST_F(LanguageFit, EveryLabelOfEveryLanguageStaysInsideTheWindowAndDrawsEveryLetter) {
    GameApp &app = testApp();
    std::vector<std::string> languages = {kPseudoLanguage};
    for (const LanguageChoice &choice : languageChoices()) {
        languages.push_back(choice.code);
    }
    for (const std::string &language : languages) {
        app.settings.language = language;
        app.applyLanguageSetting();
        CL_Font &font = *app.textures.gameFont;
        for (const Mode &mode : kModes) {
            app.settings.screenResolution = mode.resolution;
            app.settings.fullscreen = mode.fullscreen;
            app.setScreenMode();
            const int width = app.displayWindow->get_width();
            const int height = app.displayWindow->get_height();
            const std::string where =
                language + " at " + std::to_string(width) + "x" + std::to_string(height);
            for (int page = 0; page < MenuPageCount; ++page) {
                for (const MenuItem *item : app.menus.menuPages[page].items) {
                    const int id = static_cast<int>(item - &app.menus.menuItems.front());
                    if (isLevelSetSlot(id)) {
                        continue;  // the players' own names, fitted to the window elsewhere
                    }
                    const PixelRect button = item->buttonRect();
                    const std::string shown = item->shownLabel();
                    EXPECT_GE(button.left, 0) << item->label << ", " << where;
                    EXPECT_LE(button.right, width) << item->label << ", " << where;
                    EXPECT_GE(button.top, 0) << item->label << ", " << where;
                    EXPECT_LE(button.bottom, height) << item->label << ", " << where;
                    EXPECT_EQ(shown.find(FontGlyph::placeholder), std::string::npos)
                        << item->label << ", " << where << ": a letter the font does not draw";
                    if (language == kPseudoLanguage && item->labelKind == MenuItem::LabelKind::Text) {
                        EXPECT_TRUE(isPseudoText(tr(item->label.c_str())))
                            << item->label << " escapes the catalogue";
                    }
                }
            }
            for (const char *text : kCentredTexts) {
                const std::string shown = trShown(text);
                EXPECT_LE(font.get_size(shown).width + 2, width) << text << ", " << where;
                EXPECT_EQ(shown.find(FontGlyph::placeholder), std::string::npos) << text << ", " << where;
            }
        }
        // The texts that are laid out to fit (the help, the notes) must still draw every letter.
        for (const char *text :
             {kHelpText, kHelpReplaysText, kEndGameQuestion, kQuitQuestion, kModeRefusedText}) {
            EXPECT_EQ(trShown(text).find(FontGlyph::placeholder), std::string::npos)
                << text << ", " << language;
            if (language == kPseudoLanguage) {
                EXPECT_TRUE(isPseudoText(tr(text))) << text << " escapes the catalogue";
            }
        }
    }
}

}  // namespace
