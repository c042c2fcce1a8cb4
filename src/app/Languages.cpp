#include "app/Languages.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <clocale>
#include <cstdlib>

#include "game/FontText.h"
#include "game/Language.h"

#ifndef ZORVEX_LOCALE_DIR
#define ZORVEX_LOCALE_DIR "/usr/share/locale"
#endif

namespace {

constexpr const char kDomain[] = "zorvex";

bool isFolder(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string binaryFolder() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return std::string();
    }
    std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// LANGUAGE as the player set it. The game rewrites LANGUAGE to name its catalogue, and "auto"
// must go on reading the player's own: a value other than the one last written is the
// player's (the environment changed since), the one last written stands for the one before.
std::string playersLanguage;
std::string writtenLanguage;
bool languageWritten = false;

void notePlayersLanguage() {
    const char *now = std::getenv("LANGUAGE");
    if (!languageWritten || !now || writtenLanguage != now) {
        playersLanguage = now ? now : "";
    }
}

const char *playersEnvironment(const char *name) {
    return std::string(name) == "LANGUAGE" ? playersLanguage.c_str() : std::getenv(name);
}

}  // namespace

std::string catalogueFolder() {
    const std::string binary = binaryFolder();
#ifdef ZORVEX_GAME_TO_LOCALE
    const std::string installed = binary + "/" + ZORVEX_GAME_TO_LOCALE;
#else
    const std::string installed = std::string(ZORVEX_LOCALE_DIR);
#endif
    for (const std::string &folder : {binary + "/locale", installed}) {
        if (isFolder(folder)) {
            return folder;
        }
    }
    return ZORVEX_LOCALE_DIR;
}

std::string applyLanguage(const std::string &setting, const std::string &folder) {
    static bool bound = false;
    if (!bound) {
        bindtextdomain(kDomain, folder.empty() ? catalogueFolder().c_str() : folder.c_str());
        // The catalogues hand out UTF-8 whatever the locale's codeset: the font and the
        // terminal both take it.
        bind_textdomain_codeset(kDomain, "UTF-8");
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8") && !std::setlocale(LC_MESSAGES, "C.utf8")) {
            std::setlocale(LC_MESSAGES, "");
        }
        bound = true;
    }
    notePlayersLanguage();
    const std::string list = languageSearchList(setting, playersEnvironment);
    ::setenv("LANGUAGE", list.c_str(), 1);
    writtenLanguage = list;
    languageWritten = true;
    // Setting the domain again tells gettext that its cached answers are stale.
    textdomain(kDomain);
    setFontCodePage(fontCodePageFor(list));
    return list;
}
