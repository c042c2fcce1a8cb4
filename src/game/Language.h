#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game speaks, and which one a run speaks: the player's choice in
// "zorvex.cfg" (`ui.language`), or with "auto" the environment, read the way gettext reads it.
// The catalogues are found by the names returned here, so the answer does not depend on
// which locales the machine has generated.

struct LanguageChoice {
    const char *code;     // as kept in zorvex.cfg and as the catalogue's folder is named
    const char *ownName;  // in the language itself, UTF-8: how the Language page lists it
};

// English first (the texts as written), then every language with a catalogue, in the order
// the Language page lists them.
const std::vector<LanguageChoice> &languageChoices();

constexpr const char *kAutomaticLanguage = "auto";
// Every text marked and a third longer: shows at a glance which text escapes the catalogues.
// Kept out of the menu; chosen through LANGUAGE or zorvex.cfg.
constexpr const char *kPseudoLanguage = "pseudo";

// Whether `code` may stand as `ui.language`: "auto", a choice's code, or the pseudo-language.
bool isLanguageSetting(std::string_view code);

// The catalogue names gettext would try for this environment, best first: LC_ALL,
// LC_MESSAGES and LANG name the locale (the first one set); a locale of C or POSIX, or none,
// means English and LANGUAGE is not read; otherwise LANGUAGE's list, when set, comes before the
// locale. Each name loses its codeset and is followed by its bare language ("pt_BR.UTF-8" gives
// "pt_BR", "pt"). Empty for English.
using EnvironmentLookup = std::function<const char *(const char *name)>;
std::vector<std::string> environmentLanguages(const EnvironmentLookup &lookup);

// The catalogue list to search for a `ui.language` value, as a LANGUAGE value ("de",
// "pt_BR:pt"); "auto" asks the environment. English gives "en", which has no catalogue.
std::string languageSearchList(std::string_view setting, const EnvironmentLookup &lookup);

// The pseudo-language's text for an English one: bracketed by marks and padded with tildes to
// a third more characters; printf conversions ("%1$d"), line breaks and every letter stay, so
// the text still works and reads.
std::string pseudoText(std::string_view english);
// Whether a shown text came through the pseudo catalogue (or is no text at all).
bool isPseudoText(std::string_view shown);
