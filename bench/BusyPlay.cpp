/*
 * Builds the brick lattice and drives a session through its own updates into play, then swaps in
 * ten balls whose places and speeds follow from their index, so each run starts alike.
 */
#include "BusyPlay.h"

Level latticeLevel() {
    Level level;
    int index = 0;
    for (int zi = 0; zi < 4; ++zi) {
        for (int yi = 0; yi < 5; ++yi) {
            for (int xi = 0; xi < 5; ++xi) {
                const Vector3 position(-12.0f + 6.0f * xi, -8.0f + 4.0f * yi, 9.0f + 6.0f * zi);
                const bool breakable = index % 2 == 0;
                level.bricks.emplace_back(position, splat(1.0f), breakable ? Red : Steel, breakable ? 1 : 0);
                ++index;
            }
        }
    }
    return level;
}

void startPlay(GameSession &session) {
    session.levels.levels.push_back(makeAttractLevel());
    session.levels.levels.push_back(latticeLevel());
    session.highScores = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    session.enterPhase(PhaseNewGame);
    // Ends only once the updates reach play, so the session's clock has to advance between them.
    while (session.phase != PhasePlay) {
        session.update(false);
    }
    session.balls.clear();
    for (int i = 0; i < 10; ++i) {
        Ball ball;
        ball.position.set(-9.0f + 2.0f * i, (i % 3 - 1) * 5.0f, 12.0f + i);
        // Ball 0 gets (7, -8, -14) and ball 1 (5.5, 0, 15): odd balls fly towards larger z, even
        // ones back.
        ball.velocity.set(7.0f - 1.5f * i, 4.0f * ((i * 7) % 5 - 2), (i % 2 ? 1.0f : -1.0f) * (14.0f + i));
        session.balls.push_back(ball);
    }
    session.messages.clear();
}
