// The play update: balls against walls, paddle and bricks, and the points,
// extra balls and lost lives that follow.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/CollisionBox.h"
#include "game/Field.h"
#include "game/GameSession.h"
#include "game/Translate.h"

namespace {

// Ball-centre limits: the walls less the ball radius. The depth is measured
// from z = 8 both ways: the end wall one way, the lost line behind the paddle
// the other.
constexpr float kSideLimit = field::kHalfWidth - field::kBallRadius;
constexpr float kFloorLimit = field::kHalfHeight - field::kBallRadius;
constexpr float kDepthCentre = 8.0f;
constexpr float kDepthLimit = field::kFarWall - field::kBallRadius - kDepthCentre;
// The limits have always been these numbers; the rules compare against them
// exactly, so the sums must land on the same floats.
static_assert(kSideLimit == 15.6f && kFloorLimit == 11.6f && kDepthLimit == 23.6f);

constexpr float kPaddleDepthAim = 1.2f;

constexpr float kNoticeSeconds = 4.0f;

// Long enough to find the paddle again after the menu, short enough not to
// bore; "Ready..." says why nothing moves.
constexpr float kResumeHoldSeconds = 1.0f;

// Play advances in ticks of this length.
constexpr double kPlayTickSeconds = 1.0 / 240.0;
// A frame step that is a whole number of ticks in decimal (0.1 s as a float is
// a hair short of 24 ticks) must not lose a tick to rounding.
constexpr double kTickRoundingSlack = 1e-4;
// A ball touches a brick within 0.25 outside a face and is still caught up to
// 0.25 inside it; moves shorter than that never carry it through unseen.
constexpr float kMaxTravelPerMove = 0.2f;

// Bricks touch a ball whose centre is less than 0.25 from their box. Twice
// that is far enough that float rounding never hides a real contact.
constexpr float kBrickReach = 0.5f;

bool isAxis(const Vector3 &normal, const Vector3 &axis) {
    return manhattanDistance(normal, axis) < kSameVectorTolerance ||
           manhattanDistance(normal, -axis) < kSameVectorTolerance;
}

// Cheap rejection before the ray casts of contactNormal, which could only
// report no contact for a brick this far away: every ball is tested against
// every brick in every frame, and nearly all of those pairs are far apart.
bool outOfReach(const Brick &brick, const Vector3 &position) {
    const Vector3 d = (position - brick.position).absolute();
    const Vector3 &h = brick.displaySize;
    return d.x > h.x + kBrickReach || d.y > h.y + kBrickReach || d.z > h.z + kBrickReach;
}

}  // namespace

bool bounceOffWalls(Ball &ball) {
    const Vector3 &p = ball.position;
    Vector3 &v = ball.velocity;
    // Set the sign rather than flip it: a ball still beyond a wall next frame
    // must not be turned back into it.
    if (p.x < -kSideLimit) {
        v.x = std::fabs(v.x);
    }
    if (p.x > kSideLimit) {
        v.x = -std::fabs(v.x);
    }
    if (p.y < -kFloorLimit) {
        v.y = std::fabs(v.y);
    }
    if (p.y > kFloorLimit) {
        v.y = -std::fabs(v.y);
    }
    if (p.z - kDepthCentre > kDepthLimit) {
        v.z = -std::fabs(v.z);
    }
    return p.z - kDepthCentre < -kDepthLimit;
}

void bounceOffPaddle(Ball &ball, const Paddle &paddle, float boost) {
    // Only a ball coming toward the paddle bounces: one leaving it, or just
    // launched from it, is still inside the reach for a few moves and would
    // gain speed in every one of them.
    if (ball.velocity.z >= 0.0f) {
        return;
    }
    const Vector3 reach = paddle.halfSize + splat(field::kBallRadius);
    const Vector3 offset = ball.position - paddle.position;
    if (!(std::fabs(offset.x) <= reach.x && std::fabs(offset.y) <= reach.y &&
          std::fabs(offset.z) <= reach.z)) {
        return;
    }
    // Where the ball meets the paddle decides where it goes; how it arrived
    // does not matter.
    const float speed = ball.velocity.length() + boost;
    Vector3 aim = offset / paddle.halfSize;
    aim.z = kPaddleDepthAim;
    const float aimLength = std::sqrt(aim.x * aim.x + aim.y * aim.y + 1.44f);
    ball.velocity = aim / splat(aimLength) * splat(speed);
}

Ball GameSession::makeLaunchBall() const {
    Ball ball;
    ball.position = paddle.position + unitZ * paddle.halfSize;
    const DifficultyNumbers &n = numbers();
    ball.velocity.set(0.0f, 0.0f, n.launchSpeed + n.speedPerLevel * static_cast<float>(levelCounter));
    ball.held = false;
    return ball;
}

void GameSession::launchHeldBalls() {
    launchAsked = true;
    size_t i = 0;
    while (i < balls.size()) {
        if (balls[i].held) {
            balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(i));
            balls.push_back(makeLaunchBall());  // flying, so the walk passes it by
            events.push(GameEventKind::Launch, balls.back().position);
        } else {
            ++i;
        }
    }
}

void GameSession::announceHit(bool extraLife) {
    const int place = scoresKept ? highScoreNotice.placeToAnnounce(keptScores(), scoreBoard.score) : 0;
    if (place > 0) {
        // TRANSLATORS: announced when the score passes a place in the table; %1$d is the place, 1 the best.
        postMessage(trf(tr("#%1$d High Score!"), place), 0.0f, kNoticeSeconds);
    }
    if (extraLife) {
        // Both on one hit: the notice is rare, so it is not thrown away; the
        // extra life follows when the notice has had half its time.
        postMessage(tr("Extra Life!"), place > 0 ? -kNoticeSeconds / 2.0f : 0.0f, kNoticeSeconds);
        events.push(GameEventKind::ExtraLife);
    }
}

void GameSession::countHit(const Brick &brick) {
    if (arcadeRules()) {
        creepArcadeSpeed();
    }
    if (brick.health <= brick.strength) {
        if (arcadeRules()) {
            releaseCapsule(brick.position);
        }
        bricksBroken += 1;
        if (bricksBroken == kBricksPerExtraBall) {
            balls.push_back(makeLaunchBall());
            events.push(GameEventKind::ExtraBall, balls.back().position);
            bricksBroken = 0;
        }
    }
    announceHit(scoreBoard.addPoints(kPointsPerHit));
}

bool GameSession::ballInFlight() const {
    return std::any_of(balls.begin(), balls.end(), [](const Ball &ball) { return !ball.held; });
}

void GameSession::holdAfterResume() {
    resumeHold = kResumeHoldSeconds;
    postMessage(tr("Ready..."), 0.0f, kResumeHoldSeconds);
}

void GameSession::updatePlay(bool paused) {
    if (!paused) {
        // A ball in flight when the menu closed would be lost before the
        // player's hand is back on the paddle. The countdown needs no such
        // hold: its ball waits on the paddle anyway.
        if (pausedLastFrame && ballInFlight()) {
            holdAfterResume();
        }
        float step = frameStep();
        if (resumeHold > 0.0f) {
            const float held = std::min(step, resumeHold);
            resumeHold -= held;
            step -= held;
        }
        // Play runs in ticks of fixed length whatever the frame rate: the same
        // game time gives the same game at 30 frames a second and at 1000. Time
        // short of a whole tick waits for the next frame.
        unsimulatedTime += step;
        const int ticks = static_cast<int>(unsimulatedTime / kPlayTickSeconds + kTickRoundingSlack);
        unsimulatedTime = std::max(0.0, unsimulatedTime - ticks * kPlayTickSeconds);
        for (int tick = 0; tick < ticks && phase == PhasePlay; ++tick) {
            ++ticksPlayed;
            // A ball fast enough to cross a brick's contact shell in one tick
            // splits the tick; how it splits follows from the game state alone.
            const int parts = std::max(
                1, static_cast<int>(std::ceil(fastestBallSpeed() * kPlayTickSeconds / kMaxTravelPerMove)));
            for (int part = 0; part < parts && phase == PhasePlay; ++part) {
                moveBalls(static_cast<float>(kPlayTickSeconds / parts));
            }
            if (arcadeRules() && phase == PhasePlay) {
                advanceArcade(static_cast<float>(kPlayTickSeconds));
            }
        }
        // Held balls ride on the paddle in every frame, tick or none.
        for (Ball &ball : balls) {
            if (ball.held) {
                ball.position = paddle.position + unitZ * paddle.halfSize;
            }
        }
    }

    // Checked behind the menu too: the last brick may finish shrinking there.
    // Not after a game over in this same frame: the last life is gone, and
    // moving on to the next level would revive a finished game.
    if (phase == PhasePlay && breakableCount == 0) {
        enterPhase(PhaseLevelComplete);
    }
}

float GameSession::fastestBallSpeed() const {
    float fastest = 0.0f;
    for (const Ball &ball : balls) {
        if (!ball.held) {
            fastest = std::max(fastest, ball.velocity.length());
        }
    }
    return fastest;
}

void GameSession::moveBalls(float seconds) {
    const Vector3 stepVector = splat(seconds);
    const bool piercing = arcadeRules() && arcade.active(CapsuleKind::Pierce);
    // Index walk: a lost ball is removed at once and an extra ball appended
    // here is reached later in this same move.
    size_t i = 0;
    while (i < balls.size()) {
        if (balls[i].held) {
            balls[i].position = paddle.position + unitZ * paddle.halfSize;
            balls[i].sinceUsefulContact = 0.0f;
            ++i;
            continue;
        }
        balls[i].position += balls[i].velocity * stepVector;
        balls[i].sinceUsefulContact += seconds;
        const Vector3 arriving = balls[i].velocity;
        if (bounceOffWalls(balls[i])) {
            events.push(GameEventKind::BallLost, balls[i].position);
            balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(i));
            // Arcade speeds up by play: a lost ball starts the climb again.
            arcade.creep = 0.0f;
            continue;
        }
        const Vector3 offWalls = balls[i].velocity;
        bounceOffPaddle(balls[i], paddle, numbers().paddleBoost);
        noteBounces(events, arriving, offWalls, balls[i]);
        // A paddle touch keeps the trap clock running: a paddle left still
        // returns a straight ball by itself, and that loop needs no player.
        if (balls[i].velocity != offWalls) {
            if (arcadeRules()) {
                creepArcadeSpeed();
                if (arcade.active(CapsuleKind::Catch)) {
                    balls[i].held = true;  // until the next click launches it
                    ++i;
                    continue;
                }
            }
        }

        // Each contact counts its own hit, but a component is reflected once
        // however many bricks the ball touches: two bricks side by side must
        // turn the ball back, not let it through the seam between them.
        bool flip[3] = {false, false, false};
        for (Brick &brick : currentLevel.bricks) {
            if (outOfReach(brick, balls[i].position)) {
                continue;
            }
            // balls[i], not a reference: an extra ball may reallocate the list.
            const Vector3 normal = contactNormal(brick, balls[i].position, balls[i].velocity);
            // Only a ball coming toward the face touches it: a ball just turned
            // back is still within reach of the face for a few short moves.
            if (normal == Vector3() || dot(normal, balls[i].velocity) >= 0.0f) {
                continue;
            }
            const bool breakable = brick.strength >= 1 && brick.health > 0;
            if (breakable) {
                balls[i].sinceUsefulContact = 0.0f;
                if (piercing) {
                    brick.health = std::min(brick.health, brick.strength);  // this hit breaks it
                }
                countHit(brick);
            }
            if (brick.state == Standing) {
                brick.hit();
                noteBrickStruck(events, brick, balls[i].position);
                // A piercing ball goes on through what it breaks; steel still turns it.
                if (!(piercing && breakable)) {
                    flip[0] = flip[0] || isAxis(normal, unitX);
                    flip[1] = flip[1] || isAxis(normal, unitY);
                    flip[2] = flip[2] || isAxis(normal, unitZ);
                }
            }
        }
        Vector3 &velocity = balls[i].velocity;
        if (flip[0]) {
            velocity.x = -velocity.x;
        }
        if (flip[1]) {
            velocity.y = -velocity.y;
        }
        if (flip[2]) {
            velocity.z = -velocity.z;
        }
        if (arcadeRules()) {
            keepArcadeSpeed(balls[i]);
        }
        nudgeIfTrapped(balls[i]);
        ++i;
    }

    if (balls.empty()) {
        scoreBoard.lives -= 1;
        bricksBroken = 0;
        events.push(GameEventKind::LifeLost);
        if (arcadeRules()) {
            endAllEffects();
        }
        if (scoreBoard.lives > 0) {
            Ball held;
            held.held = true;  // the next move puts it on the paddle
            balls.push_back(held);
        } else {
            enterPhase(PhaseGameOver);
        }
    }
}
