#pragma once

#include <string>
#include <vector>

#include "game/Ball.h"
#include "game/Brick.h"
#include "game/Camera.h"
#include "game/Message.h"
#include "game/Paddle.h"
#include "game/ScoreBoard.h"
#include "render/ArcadeView.h"

class BoxEffects;
class GameSession;

// What one frame shows, handed to the renderer in place of the session: the
// bricks, balls and paddle of the scene, the camera, and what the 2D layer
// shows over them. Built on the stack once a frame; it points at state that
// outlives the frame and costs no allocation. Never a null pointer among the
// scene's three; the head-up display and the messages are left out by null.
struct FrameView {
    const std::vector<Brick> *bricks = nullptr;
    const std::vector<Ball> *balls = nullptr;
    const Paddle *paddle = nullptr;  // also a light, and what the camera follows
    Camera camera;

    const ScoreBoard *scoreBoard = nullptr;          // score wheels and lives; null: no head-up display
    int levelNumber = 0;                             // as shown, counted from 1
    const std::vector<Message> *messages = nullptr;  // null: none shown (the menu is up)
    const Message *banner = nullptr;                 // a finished level's; null or empty text: none
    int fps = 0;                                     // shown when the settings ask for it
    const BoxEffects *effects = nullptr;             // shards, impacts and trails; null: none
    ArcadeView arcade;                               // capsules, lights out, effect timers
    const std::string *caption = nullptr;            // a line across the top (a replay's); null: none
};

// No bricks, no balls, a paddle of zero size at the centre and its camera;
// nothing over the scene.
FrameView emptyFrameView();

// The frame of the game as it stands: the level being played, the camera
// behind the paddle, the head-up display outside the attract phase and the
// messages while the menu is hidden.
FrameView frameViewOf(const GameSession &session, bool menuShown);
