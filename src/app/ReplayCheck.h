#pragma once

#include <iosfwd>
#include <string>

#include "game/Level.h"
#include "store/ReplayFile.h"

// A replay file made ready to play: read, its version ours, its level set
// there and unchanged and read into `levels`. `problem` is the one line that
// says why not (without the file's name).
struct LoadedReplay {
    bool ok = false;
    ReplayProblem problem;
    ReplayRead read;
    LevelSet levels;
};
LoadedReplay loadReplay(const std::string &path);

// The problem in the language that speaks; a path in it is as the file named it, to be
// escaped for a terminal (escapeControl) or the game's font (fontText).
std::string problemText(const ReplayProblem &problem);

// zorvex --verify FILE: plays the replay through the rules alone, as fast as
// they run, and says on `out` whether it reproduces its recorded end. Returns
// 0 when it does, 1 when it does not (naming the tick where the two part), 2
// when the file or its level set cannot be had (said on `err`).
int verifyReplay(const std::string &path, std::ostream &out, std::ostream &err);
