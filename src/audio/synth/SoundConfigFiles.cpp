/*
 * Works out which OpenAL configuration files would be read, and how to keep the bad ones from
 * being read. The first function lists the paths in reading order; the second asks the caller for
 * each one's state, points the variable behind a bad file at a dead end, then lists the paths
 * again to find which good files were lost with it and must be replayed.
 */
#include "audio/synth/SoundConfigFiles.h"

#include <algorithm>
#include <cstddef>

// Not a folder, so no path built beneath it can be opened.
const char kNowhere[] = "/dev/null";

namespace {

const std::string kSystemDirs = "/etc/xdg";

// As OpenAL joins them: a folder that ends in a slash gets no second one.
std::string inside(const std::string &dir, const char *name) {
    // back() needs a non-empty string, so callers check dir first.
    return dir + (dir.back() == '/' ? "" : "/") + name;
}

}  // namespace

std::vector<SoundConfigFile> soundConfigFiles(const SoundConfigPlaces &places) {
    std::vector<SoundConfigFile> files;
    files.push_back({"/etc/openal/alsoft.conf", SoundConfigVariable::None});

    // The list is read from its end, since its first folder matters most.
    const std::string &dirs = places.xdgConfigDirs.empty() ? kSystemDirs : places.xdgConfigDirs;
    std::size_t end = dirs.size();
    for (;;) {
        // With a leading colon end reaches 0, and end - 1 would wrap round and search the whole
        // string again, without end. "/a:/b" yields /b, then /a.
        const std::size_t colon = end == 0 ? std::string::npos : dirs.rfind(':', end - 1);
        const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/') {
            files.push_back({inside(dir, "alsoft.conf"), SoundConfigVariable::XdgConfigDirs});
        }
        if (colon == std::string::npos) {
            break;
        }
        end = colon;
    }

    if (!places.home.empty()) {
        files.push_back({inside(places.home, ".alsoftrc"), SoundConfigVariable::Home});
    }
    if (!places.xdgConfigHome.empty()) {
        files.push_back({inside(places.xdgConfigHome, "alsoft.conf"), SoundConfigVariable::XdgConfigHome});
    } else if (!places.home.empty()) {
        // Marked with XdgConfigHome although it lies under home: setting that variable takes this
        // fallback out and leaves .alsoftrc readable.
        files.push_back({inside(places.home, ".config/alsoft.conf"), SoundConfigVariable::XdgConfigHome});
    }
    if (!places.programDir.empty()) {
        files.push_back({inside(places.programDir, "alsoft.conf"), SoundConfigVariable::None});
    }
    return files;
}

SoundConfigPlan planSoundConfig(const SoundConfigPlaces &places,
                                const std::function<SoundConfigState(const std::string &)> &stateOf) {
    SoundConfigPlan plan;
    plan.openWith = places;
    const std::vector<SoundConfigFile> files = soundConfigFiles(places);
    std::vector<SoundConfigState> states;
    for (const SoundConfigFile &file : files) {
        states.push_back(stateOf(file.path));
        if (states.back() != SoundConfigState::Bad) {
            continue;
        }
        switch (file.hiddenBy) {
            case SoundConfigVariable::None:
                // No variable moves this path, so the file cannot be hidden.
                plan.silent = true;
                break;
            case SoundConfigVariable::XdgConfigDirs:
                plan.openWith.xdgConfigDirs = kNowhere;
                break;
            case SoundConfigVariable::Home:
                plan.openWith.home = kNowhere;
                break;
            case SoundConfigVariable::XdgConfigHome:
                plan.openWith.xdgConfigHome = kNowhere;
                break;
        }
    }
    if (plan.silent) {
        // Undoes any folders already redirected; the replay list stays empty.
        plan.openWith = places;
        return plan;
    }

    const std::vector<SoundConfigFile> stillRead = soundConfigFiles(plan.openWith);
    const auto isStillRead = [&](const std::string &path) {
        return std::any_of(stillRead.begin(), stillRead.end(),
                           [&](const SoundConfigFile &file) { return file.path == path; });
    };
    bool hidden = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Once one file is hidden, the good ones after it are replayed too, even if still read, so
        // that later files keep the last word. Hiding a bad .alsoftrc, for instance, also hides
        // .config/alsoft.conf when xdgConfigHome is empty.
        hidden = hidden || !isStillRead(files[i].path);
        if (hidden && states[i] == SoundConfigState::Good) {
            plan.replay.push_back(files[i].path);
        }
    }
    return plan;
}
