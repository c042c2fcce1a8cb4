#include "app/ReplayWatch.h"

#include "game/FontText.h"

bool ReplayWatch::open(const std::string &path, const std::string &name_, std::string &problem) {
    loaded = loadReplay(path);
    if (!loaded.ok) {
        problem = loaded.problem;
        return false;
    }
    const ReplayHeader &header = loaded.read.header;
    watched = std::make_unique<GameSession>();
    watched->levels = std::move(loaded.levels);
    watched->rules = header.rules;
    watched->gameSeed = header.seed;
    player = std::make_unique<ReplayPlayer>(*watched, loaded.read.stream.data(), loaded.read.stream.size(),
                                            loaded.read.header.frames);
    player->begin();
    name = name_.empty() ? header.playerName : name_;
    speed = 1;
    paused = false;
    owed = 0.0;
    describe();
    return true;
}

void ReplayWatch::describe() {
    const ReplayHeader &header = loaded.read.header;
    line =
        "Replay: " + (name.empty() ? std::string("Player") : name) + ", " + std::to_string(header.finalScore);
    if (paused) {
        line += " - paused";
    } else if (speed > 1) {
        line += " - x" + std::to_string(speed);
    }
    line = fontText(line);
}

void ReplayWatch::togglePause() {
    paused = !paused;
    describe();
}

void ReplayWatch::faster() {
    speed = speed < kFastest ? speed * 2 : speed;
    describe();
}

void ReplayWatch::slower() {
    speed = speed > 1 ? speed / 2 : 1;
    describe();
}
