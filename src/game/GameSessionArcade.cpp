// The Arcade rules on top of the play: capsules, their effects, the speed creep.
// Everything here runs only when rules == Rules::Arcade, except the trap nudge.
#include <algorithm>

#include <cmath>
#include "game/Translate.h"

#include "game/Field.h"
#include "game/GameSession.h"

namespace {

constexpr float kNoticeSeconds = 4.0f;
// A caught capsule says what it was: read in a glance, gone before the next.
constexpr float kCapsuleNameSeconds = 2.0f;
// Below this the balls already run at the speed they should.
constexpr float kSpeedTolerance = 1e-4f;

}  // namespace

// The factor multiplies the whole sum, so a speed effect scales the level's share and the creep as
// well as the launch speed.
float GameSession::arcadeBallSpeed() const {
    const DifficultyNumbers &n = numbers();
    return (n.launchSpeed + n.speedPerLevel * static_cast<float>(levelCounter) + arcade.creep) *
           arcade.ballSpeedFactor();
}

void GameSession::releaseCapsule(const Vector3 &where) {
    // The kind is drawn only after this roll succeeds. Both draws come from the seeded generator,
    // so changing their number or order changes every later roll of a replay.
    if (!rollCapsuleRelease(random)) {
        return;
    }
    const CapsuleKind kind = rollCapsuleKind(random, numbers().goodCapsuleWeight, numbers().badCapsuleWeight);
    arcade.capsules.push_back(Capsule{kind, where});
    events.push(GameEventKind::CapsuleReleased, where, 1.0f, static_cast<int>(kind));
}

void GameSession::creepArcadeSpeed() {
    const DifficultyNumbers &n = numbers();
    arcade.creep = std::min(arcade.creep + n.creepPerHit, arcade::creepCap(levelCounter, n));
}

void GameSession::endEffect(CapsuleKind kind) {
    float &left = arcade.timeLeft[static_cast<size_t>(kind)];
    // Only a running effect reports its end, so ending an idle one is silent and callers need not
    // check first.
    if (left > 0.0f) {
        left = 0.0f;
        events.push(GameEventKind::EffectEnded, paddle.position, 1.0f, static_cast<int>(kind));
    }
}

void GameSession::endAllEffects() {
    for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
        endEffect(static_cast<CapsuleKind>(kind));
    }
    fitPaddleToEffects();
}

void GameSession::resetArcade() {
    // Must come before the reset: the effects report their end by the time they have left.
    endAllEffects();
    arcade.reset();
}

void GameSession::fitPaddleToEffects() {
    if (!arcadeRules()) {
        return;
    }
    const float scale = arcade.paddleScale();
    // Worked out from the unaffected size each time, never from the current one, so repeated calls
    // do not compound. The depth keeps its size.
    paddle.halfSize = paddleHalfSize() * Vector3(scale, scale, 1.0f);
}

void GameSession::splitBalls() {
    // Fixed before the loop, so the copies appended below are not split in turn.
    const size_t before = balls.size();
    for (size_t i = 0; i < before; ++i) {
        // A held ball leaves along the paddle's line anyway: its copies would
        // fly as one.
        if (balls[i].held) {
            continue;
        }
        // A ball gets both copies or none. The list only grows here, so once two do not fit, no
        // later ball can split either.
        if (balls.size() + 2 > static_cast<size_t>(arcade::kMostBalls)) {
            break;
        }
        for (float degrees : {arcade::kSplitDegrees, -arcade::kSplitDegrees}) {
            // A copy by value, and balls[i] is looked up afresh each time, because push_back may
            // move the list.
            Ball copy = balls[i];
            copy.velocity = turnedBy(balls[i].velocity, degrees);
            copy.sinceUsefulContact = 0.0f;
            balls.push_back(copy);
        }
    }
}

void GameSession::keepArcadeSpeed(Ball &ball) const {
    const float speed = ball.velocity.length();
    const float wanted = arcadeBallSpeed();
    // A ball at rest has no direction to scale and would divide by zero. Otherwise only the length
    // changes: at speed 16 with 20 wanted, each component is multiplied by 1.25.
    if (speed > 0.0f && std::fabs(speed - wanted) > kSpeedTolerance) {
        ball.velocity = ball.velocity * splat(wanted / speed);
    }
}

void GameSession::nudgeIfTrapped(Ball &ball) {
    if (ball.sinceUsefulContact < kTrapSeconds) {
        return;
    }
    ball.velocity = turnedAskew(ball.velocity, kNudgeDegrees);
    // Without this restart the ball would be turned again in every following move.
    ball.sinceUsefulContact = 0.0f;
    events.push(GameEventKind::BallNudged, ball.position);
}

void GameSession::catchCapsule(CapsuleKind kind, const Vector3 &where) {
    events.push(GameEventKind::CapsuleCaught, where, 1.0f, static_cast<int>(kind));
    const CapsuleTraits &traits = capsuleTraits(kind);
    if (kind != CapsuleKind::ExtraLife) {  // it says "Extra Life!" below
        postMessage(tr(traits.name), 0.0f, kCapsuleNameSeconds);
    }
    // Count stands for no opposite. When the opposite is running, the caught capsule only ends it
    // and starts nothing itself.
    if (traits.opposite != CapsuleKind::Count && arcade.active(traits.opposite)) {
        // Opposites cancel: neither runs on.
        endEffect(traits.opposite);
    } else if (kind == CapsuleKind::Split) {
        splitBalls();
    } else if (kind == CapsuleKind::ExtraLife) {
        scoreBoard.lives += 1;
        postMessage(tr("Extra Life!"), 0.0f, kNoticeSeconds);
        events.push(GameEventKind::ExtraLife);
    } else {
        // Caught again, it starts over rather than adding up.
        arcade.timeLeft[static_cast<size_t>(kind)] = traits.seconds;
    }
    fitPaddleToEffects();
}

// Timers run down before the capsules move, so an effect caught in this tick keeps its full time,
// and an opposite that expires in it no longer cancels the catch.
void GameSession::advanceArcade(float seconds) {
    bool ended = false;
    for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
        float &left = arcade.timeLeft[static_cast<size_t>(kind)];
        // The subtraction happens only for a running timer, so an end is reported once: 0.004 s
        // left less a tick of 1/240 s falls below zero, is set to 0 and skipped from then on.
        if (left > 0.0f && (left -= seconds) <= 0.0f) {
            left = 0.0f;
            events.push(GameEventKind::EffectEnded, paddle.position, 1.0f, kind);
            ended = true;
        }
    }
    if (ended) {
        fitPaddleToEffects();
    }

    const Vector3 fall(0.0f, 0.0f, -capsule::kFallSpeed * seconds);
    size_t i = 0;
    while (i < arcade.capsules.size()) {
        Capsule &capsule = arcade.capsules[i];
        capsule.position += fall;
        const CapsuleContact contact = capsuleContact(capsule, paddle);
        if (contact == CapsuleContact::Falling) {
            ++i;
            continue;
        }
        // Copied out because the erase leaves the reference naming another capsule or none. The
        // index stays put, as the next capsule moves into this place.
        const Capsule gone = capsule;
        arcade.capsules.erase(arcade.capsules.begin() + static_cast<std::ptrdiff_t>(i));
        if (contact == CapsuleContact::Caught) {
            catchCapsule(gone.kind, gone.position);
        } else {
            events.push(GameEventKind::CapsuleMissed, gone.position, 1.0f, static_cast<int>(gone.kind));
        }
    }
}
