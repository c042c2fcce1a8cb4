/*
 * Turns the outcome of a contact, or a stretch of countdown time, into queued events, judging only
 * by the values handed in, so a call belongs after the change it reports.
 */
#include "game/GameEvents.h"

#include <algorithm>

#include "game/Ball.h"
#include "game/Brick.h"

namespace {

// A ball this fast, or faster, makes the loudest contact.
constexpr float kLoudestSpeed = 30.0f;

constexpr float kCountdownTicks[] = {0.0f, 0.6666667f, 1.3333334f};

float loudness(const Vector3 &velocity) {
    return std::clamp(velocity.length() / kLoudestSpeed, 0.0f, 1.0f);
}

}  // namespace

void noteBounces(GameEventQueue &events, const Vector3 &arriving, const Vector3 &offWalls, const Ball &ball) {
    if (offWalls != arriving) {
        events.push(GameEventKind::WallBounce, ball.position, loudness(arriving));
    }
    // Compared with the velocity after the walls, not the arriving one, so a ball meeting both in
    // one move records both.
    if (ball.velocity != offWalls) {
        events.push(GameEventKind::PaddleBounce, ball.position, loudness(offWalls));
    }
}

void noteBrickStruck(GameEventQueue &events, const Brick &brick, const Vector3 &where) {
    if (brick.strength <= 0) {
        events.push(GameEventKind::SteelHit, where, 1.0f);
    } else if (brick.state != Standing) {
        events.push(GameEventKind::BrickBroken, brick.position, 1.0f);
    } else {
        const float wear = 1.0f - static_cast<float>(brick.health) / Brick::kFullHealth;
        events.push(GameEventKind::BrickHit, where, std::clamp(wear, 0.0f, 1.0f));
    }
}

void noteCountdownTicks(GameEventQueue &events, float before, float now) {
    for (float tick : kCountdownTicks) {
        // A tick on the border of two spans falls in the later one only, and a paused frame, with
        // both times equal, reports none.
        if (before <= tick && tick < now) {
            events.push(GameEventKind::CountdownTick);
        }
    }
}
