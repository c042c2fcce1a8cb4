#pragma once

#include <functional>
#include <string>
#include <vector>

// OpenAL Soft 1.19 reads its configuration from several files when the first
// device opens, each later one winning over the earlier, and it reads them
// blindly: a FIFO there blocks it for good, /dev/zero fills the memory. Which
// files it reads follows from a few environment variables, so the game can
// look at each first and keep OpenAL away from the ones it should not read.

// The variables as the process has them; unset and empty mean the same to
// OpenAL, and here both are "".
struct SoundConfigPlaces {
    std::string xdgConfigDirs;
    std::string home;
    std::string xdgConfigHome;
    std::string programDir;  // the folder of the running binary, "" when unknown
};

// The variable whose change keeps OpenAL from a file; None for the two it
// reads whatever the environment says.
enum class SoundConfigVariable { None, XdgConfigDirs, Home, XdgConfigHome };

struct SoundConfigFile {
    std::string path;
    SoundConfigVariable hiddenBy;
};

// In OpenAL's order: /etc/openal/alsoft.conf; DIR/alsoft.conf for each
// absolute DIR of XDG_CONFIG_DIRS (/etc/xdg when unset), last DIR first;
// ~/.alsoftrc; $XDG_CONFIG_HOME/alsoft.conf, or ~/.config/alsoft.conf when it
// is unset; the binary's folder's alsoft.conf. ALSOFT_CONF's file, read last,
// is not among them. (1.19 builds these paths whole, however long.)
std::vector<SoundConfigFile> soundConfigFiles(const SoundConfigPlaces &places);

// Good: read as it is. Bad: not a regular file, or too large; OpenAL must not
// open it. Absent: missing, or one OpenAL cannot read either.
enum class SoundConfigState { Absent, Good, Bad };

// A value under which no file can be found: /dev/null is no folder.
extern const char kNowhere[];

struct SoundConfigPlan {
    SoundConfigPlaces openWith;       // the variables while the device opens
    std::vector<std::string> replay;  // good files to give OpenAL from memory, in order
    bool silent = false;              // a bad file no variable hides: open no device
};

// Hides every bad file by pointing its variable nowhere for the moment the
// device opens. That also hides the good files found through the same
// variable, and OpenAL reads the memory copy after all of its own, so every
// good file from the first one hidden onward is replayed, in order: a setting
// then ends as it would have, the earlier files' read twice to no effect.
SoundConfigPlan planSoundConfig(const SoundConfigPlaces &places,
                                const std::function<SoundConfigState(const std::string &)> &stateOf);
