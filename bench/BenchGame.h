#pragma once

// The real game, started in the working directory for a benchmark that draws
// frames: the same start-up as the game's own, with its failures printed.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <ClanLib/core.h>

#include "app/GameApp.h"

// Null when start-up failed (the reason is on stderr). The game lives until
// the process ends: the SDK tears itself down at exit.
inline GameApp *startBenchGame() {
    GameApp &app = *new GameApp();
    app.logFile.open("log.txt");
    app.resetSettings();
    try {
        if (app.startUp() != 0) {
            std::fprintf(stderr, "start-up failed, see log.txt in %s\n",
                         std::filesystem::current_path().c_str());
            return nullptr;
        }
        app.openDevices();  // as the game does after its first frame
    } catch (CL_Error &error) {
        std::fprintf(stderr, "SDK error at start-up: %s\n", error.message.c_str());
        return nullptr;
    }
    return &app;
}

// Moves into a fresh working directory under the temporary folder holding
// copies of the shipped levels and textures of `runDir`. Returns the
// directory, empty when it could not be entered; the caller removes it.
inline std::filesystem::path enterFreshWorkDir(const std::filesystem::path &runDir,
                                               const std::string &prefix) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / (prefix + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(runDir / "levels", work / "levels", fs::copy_options::recursive);
    fs::copy(runDir / "textures", work / "textures", fs::copy_options::recursive);
    if (chdir(work.c_str()) != 0) {
        return {};
    }
    return work;
}
