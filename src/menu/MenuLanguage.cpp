// The Language page: System, then every language by its own name, the one in force marked.

#include "game/Language.h"
#include "menu/MenuSystem.h"

namespace {
// Order matters: entry i is labelled from languageChoices()[i], which chooseLanguage counts as
// choice i + 1.
constexpr MenuItemId kLanguageItems[] = {ItemLanguage1, ItemLanguage2, ItemLanguage3, ItemLanguage4,
                                         ItemLanguage5, ItemLanguage6, ItemLanguage7, ItemLanguage8,
                                         ItemLanguage9, ItemLanguage10};
}  // namespace

void MenuSystem::nameLanguages() {
    static_assert(sizeof kLanguageItems / sizeof kLanguageItems[0] == 10, "one item per language");
    const std::vector<LanguageChoice> &choices = languageChoices();
    for (size_t i = 0; i < std::size(kLanguageItems); ++i) {
        MenuItem &named = item(kLanguageItems[i]);
        // Buttons beyond the end of the list get an empty label, and languages beyond the tenth
        // get no button here.
        named.label = i < choices.size() ? choices[i].ownName : "";
        named.labelKind = MenuItem::LabelKind::OwnName;
    }
}

void MenuSystem::chooseLanguage(int, int choice) {
    const std::vector<LanguageChoice> &choices = languageChoices();
    // 0 stands for System, so a language's number is its index plus one: choice 3 stores
    // choices[2].code. A number out of range returns with the setting untouched and nothing
    // applied.
    if (choice == 0) {
        settings.language = kAutomaticLanguage;
    } else if (choice > 0 && static_cast<size_t>(choice) <= choices.size()) {
        settings.language = choices[static_cast<size_t>(choice - 1)].code;
    } else {
        return;
    }
    actions.applyLanguageSetting();
}

void MenuSystem::drawLanguageMarker() {
    // Stays 0, marking System, when the setting matches no listed code; a match at index 2 gives
    // 3.
    int chosen = 0;
    const std::vector<LanguageChoice> &choices = languageChoices();
    for (size_t i = 0; i < choices.size(); ++i) {
        if (settings.language == choices[i].code) {
            chosen = static_cast<int>(i + 1);
        }
    }
    drawDetailMarker(itemOnPage(&MenuSystem::chooseLanguage, chosen));
}
