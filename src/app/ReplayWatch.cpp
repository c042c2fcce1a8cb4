/*
 * Sets up a recorded game for watching and keeps its caption current. open() loads the replay,
 * builds a separate session from its header and starts the player; the pause and speed controls
 * then change only the pacing and remake the caption.
 */
#include "app/ReplayWatch.h"

#include "game/FontText.h"
#include "game/Translate.h"

bool ReplayWatch::open(const std::string &path, const std::string &name_, std::string &problem) {
    loaded = loadReplay(path);
    if (!loaded.ok) {
        problem = problemText(loaded.problem);
        return false;
    }
    const ReplayHeader &header = loaded.read.header;
    watched = std::make_unique<GameSession>();
    // Only the levels move out; the header and the stream stay in loaded, where the player and
    // describe() use them.
    watched->levels = std::move(loaded.levels);
    watched->rules = header.rules;
    watched->difficulty = header.difficulty;
    watched->endless = header.levelSource == kLevelsEndless;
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
    const char *player = name.empty() ? tr("Player") : name.c_str();
    // Pause is tested first, so a game paused at x4 shows no speed, yet resumes at x4.
    if (paused) {
        line = trf(tr("Replay: %1$s, %2$d - paused"), player, header.finalScore);
    } else if (speed > 1) {
        line = trf(tr("Replay: %1$s, %2$d - x%3$d"), player, header.finalScore, speed);
    } else {
        line = trf(tr("Replay: %1$s, %2$d"), player, header.finalScore);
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
    // Halves 8 to 4, 2 and 1 and stops there; at 0 advance() would add no time.
    speed = speed > 1 ? speed / 2 : 1;
    describe();
}
