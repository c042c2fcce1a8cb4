#pragma once

#include <memory>
#include <string>

#include "app/ReplayCheck.h"
#include "game/GameSession.h"

// A recorded game played in the box for the player to watch: a session of
// its own (the game's tables and the one behind the menus stay untouched),
// paced by the recorded frames' time, with a pause and three speeds.
class ReplayWatch {
public:
    static constexpr int kFastest = 8;

    // Ready to play, or false with `problem` saying why not.
    bool open(const std::string &path, const std::string &name, std::string &problem);
    // Plays the recorded frames that `realMilliseconds` of watching cover;
    // `step` is called after each, for the effects and the sound. False once
    // the game has ended (or its frames turned out bad).
    template <typename AfterStep>
    bool advance(unsigned realMilliseconds, AfterStep step);

    void togglePause();
    void faster();
    void slower();

    GameSession &session() { return *watched; }
    const std::string &caption() const { return line; }

private:
    // The caption, made anew only when what it says changes.
    void describe();

    LoadedReplay loaded;
    std::unique_ptr<GameSession> watched;
    std::unique_ptr<ReplayPlayer> player;
    std::string name;
    std::string line;
    int speed = 1;
    bool paused = false;
    double owed = 0.0;  // milliseconds of recorded time the watching is behind
};

template <typename AfterStep>
bool ReplayWatch::advance(unsigned realMilliseconds, AfterStep step) {
    if (!paused) {
        owed += static_cast<double>(realMilliseconds) * speed;
    }
    // A frame of 0 ms costs no time; the bound keeps a stalled window from
    // running the rules for long in one go.
    for (int frames = 0; owed > 0.0 && frames < 64 * kFastest; ++frames) {
        if (player->step() != ReplayPlayer::Progress::Running) {
            return false;
        }
        owed -= player->lastFrame().milliseconds;
        step();
    }
    return true;
}
