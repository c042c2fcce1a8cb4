#include "game/Language.h"

#include <algorithm>

namespace {

// The own names are written as their speakers write them on a language menu.
const std::vector<LanguageChoice> kChoices = {
    {"en", "English"},      {"de", "Deutsch"},    {"fr", "Français"}, {"es", "Español"}, {"it", "Italiano"},
    {"pt_BR", "Português"}, {"nl", "Nederlands"}, {"pl", "Polski"},   {"cs", "Čeština"}, {"ru", "Русский"},
};

constexpr const char kPseudoOpen[] = "\xc2\xab";   // «
constexpr const char kPseudoClose[] = "\xc2\xbb";  // »

bool isEnglishLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C." ||
           (locale.substr(0, 2) == "en" && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.'));
}

// "de_AT.UTF-8@euro" -> "de_AT@euro" -> tried as "de_AT", then "de".
void addLocaleName(std::string_view name, std::vector<std::string> &out) {
    const size_t at = name.find('@');
    std::string_view modifier = at == std::string_view::npos ? std::string_view() : name.substr(at);
    std::string_view base = name.substr(0, at);
    base = base.substr(0, base.find('.'));
    if (base.empty()) {
        return;
    }
    const auto add = [&out](std::string candidate) {
        if (std::find(out.begin(), out.end(), candidate) == out.end()) {
            out.push_back(std::move(candidate));
        }
    };
    if (!modifier.empty()) {
        add(std::string(base) + std::string(modifier));
    }
    add(std::string(base));
    const size_t territory = base.find('_');
    if (territory != std::string_view::npos) {
        add(std::string(base.substr(0, territory)));
    }
}

size_t utf8Length(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

const std::vector<LanguageChoice> &languageChoices() {
    return kChoices;
}

bool isLanguageSetting(std::string_view code) {
    if (code == kAutomaticLanguage || code == kPseudoLanguage) {
        return true;
    }
    return std::any_of(kChoices.begin(), kChoices.end(),
                       [code](const LanguageChoice &choice) { return code == choice.code; });
}

std::vector<std::string> environmentLanguages(const EnvironmentLookup &lookup) {
    const auto value = [&lookup](const char *name) -> std::string_view {
        const char *v = lookup(name);
        return v ? std::string_view(v) : std::string_view();
    };
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) {
            break;
        }
    }
    std::vector<std::string> out;
    // gettext reads no LANGUAGE under the C locale: a program run as "C" speaks English.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return out;
    }
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const size_t colon = list.find(':');
        addLocaleName(list.substr(0, colon), out);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    addLocaleName(locale, out);
    // English anywhere in the list ends it: the texts as written are English, and a
    // language after it was only asked for when English was missing.
    const auto english =
        std::find_if(out.begin(), out.end(), [](const std::string &name) { return isEnglishLocale(name); });
    out.erase(english, out.end());
    return out;
}

std::string languageSearchList(std::string_view setting, const EnvironmentLookup &lookup) {
    std::vector<std::string> names;
    if (setting == kAutomaticLanguage || !isLanguageSetting(setting)) {
        names = environmentLanguages(lookup);
    } else {
        addLocaleName(setting, names);
    }
    if (names.empty()) {
        return "en";
    }
    std::string joined;
    for (const std::string &name : names) {
        joined += (joined.empty() ? "" : ":") + name;
    }
    return joined;
}

std::string pseudoText(std::string_view english) {
    if (english.empty()) {
        return std::string();
    }
    std::string out = kPseudoOpen;
    out += english;
    // A third longer than the English, counted in characters, the marks included.
    const size_t length = utf8Length(english);
    const size_t padding = (length + 2) / 3 > 2 ? (length + 2) / 3 - 2 : 0;
    // Before any trailing line breaks, so the layout of the lines is kept.
    size_t end = out.size();
    while (end > 0 && out[end - 1] == '\n') {
        --end;
    }
    const std::string tail = out.substr(end);
    out.resize(end);
    out.append(padding, '~');
    out += kPseudoClose;
    out += tail;
    return out;
}

bool isPseudoText(std::string_view shown) {
    return shown.empty() || shown.substr(0, sizeof kPseudoOpen - 1) == kPseudoOpen;
}
