#pragma once

#include <string>
#include <vector>

#include "game/PadMapping.h"

struct _SDL_GameController;

// Game controllers through SDL's game controller API, and nothing else of
// SDL: its video is never started, the window stays the SDK's. Pads come and
// go while the game runs; the first one connected steers, and any pad's
// buttons count. With none connected nothing happens at all.
class GamePad {
public:
    GamePad() = default;
    ~GamePad();
    GamePad(const GamePad &) = delete;
    GamePad &operator=(const GamePad &) = delete;

    // False when SDL's controller support cannot start; the game then plays
    // without pads.
    bool start();
    void stop();
    bool started() const { return running; }

    // What the pads did since the last poll: the button presses, the d-pad
    // and the stick as they stand now.
    void poll(PadFrame &frame);

    // Names of the pads that came or went during the last poll, for the log.
    const std::vector<std::string> &connected() const { return connectedNames; }
    const std::vector<std::string> &disconnected() const { return disconnectedNames; }
    int count() const { return static_cast<int>(pads.size()); }

private:
    void open(int deviceIndex);
    void close(int instanceId);

    struct Pad {
        _SDL_GameController *controller = nullptr;
        int instanceId = -1;
    };
    std::vector<Pad> pads;  // in the order they came
    std::vector<std::string> connectedNames;
    std::vector<std::string> disconnectedNames;
    StickPresses stickPresses;
    bool running = false;
};
