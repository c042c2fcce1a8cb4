#pragma once

#include <string>

// Puts a language in force for every text the game shows: `setting` is `ui.language` ("auto",
// "de", ...). Works whether or not the machine has generated a locale for it: the messages
// category is set to the built-in C.UTF-8 locale and the catalogue is named through LANGUAGE,
// which gettext reads under any locale but C. Only LC_MESSAGES changes, so numbers in the
// files are read and written as ever. Returns the catalogue list in force ("de", "en").
// The catalogues are read from `folder` (catalogueFolder() when empty), fixed at the first call.
std::string applyLanguage(const std::string &setting, const std::string &folder = std::string());

// The folder the catalogues are read from: "locale" beside the binary in a build's run
// directory, else the installed one, found from the binary's own place.
std::string catalogueFolder();
