/*
 * Points a frame's view at data owned elsewhere, either static empties or the running session,
 * without copying bricks, balls or messages, so the session must outlive the view.
 */
#include "render/FrameView.h"

#include "game/GameSession.h"
#include "render/ArcadeDrawing.h"

FrameView emptyFrameView() {
    // Static because the returned view keeps their addresses; plain locals would leave it
    // dangling.
    static const std::vector<Brick> kNoBricks;
    static const std::vector<Ball> kNoBalls;
    static const Paddle kNoPaddle;
    FrameView view;
    view.bricks = &kNoBricks;
    view.balls = &kNoBalls;
    view.paddle = &kNoPaddle;
    view.camera = Camera::following(kNoPaddle.position);
    return view;
}

FrameView frameViewOf(const GameSession &session, bool menuShown) {
    FrameView view;
    view.bricks = &session.currentLevel.bricks;
    view.balls = &session.balls;
    view.paddle = &session.paddle;
    view.camera = Camera::following(session.paddle.position);
    if (session.phase != PhaseAttract) {
        view.scoreBoard = &session.scoreBoard;
    }
    view.levelNumber = session.levelCounter + 1;
    if (!menuShown) {
        view.messages = &session.messages;
        view.banner = &session.banner;
    }
    // Without a frame timer the rate reads 0.
    view.fps = session.frameTimer ? session.frameTimer->fps : 0;
    view.arcade = arcadeViewOf(session);
    return view;
}
