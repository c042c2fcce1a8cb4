#pragma once

// The real game, started in the working directory for a benchmark that draws
// frames: the same start-up as the game's own, with its failures printed.

#include <cstdio>
#include <filesystem>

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
    } catch (CL_Error &error) {
        std::fprintf(stderr, "SDK error at start-up: %s\n", error.message.c_str());
        return nullptr;
    }
    return &app;
}
