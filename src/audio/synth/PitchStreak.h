#pragma once

#include "game/GameEvents.h"

// Rising notes: brick after brick without the paddle in between, each brick
// sound a step higher up a major scale, so a streak is heard. The paddle, a
// launch, a lost life or a pause starts the scale again.
class PitchStreak {
public:
    // The top of the climb: an octave above the first brick.
    static constexpr int kTopStep = 7;

    // The pitch ratio for `event`, in the frame's order: a brick sound gets
    // the streak's step and climbs it; anything else gets 1, and the kinds
    // that end a streak end it.
    float hear(const GameEvent &event);
    // A pause (the menu over a game) ends the streak.
    void reset() { step = 0; }
    int steps() const { return step; }

    // 2^(semitones / 12) of the scale's `step`th note, held at the top.
    static float ratioForStep(int step);

private:
    int step = 0;
};
