#pragma once

#include <array>

#include "game/GameEvents.h"

// How each kind of event is played: how much it matters when voices run short,
// how many of it may sound at once, whether it comes from its place in the box
// or from everywhere (the menu, the countdown, the messages), and how loud.
struct EffectRule {
    int priority;     // higher wins a voice
    int mostAtOnce;   // a rally of contacts never crowds out the rest
    bool positional;  // placed in the box; otherwise played at the listener
    float gain;
};

const EffectRule &effectRule(GameEventKind kind);

// Of a frame's events, the one of each kind that will be heard: the strongest,
// the first on a tie. A hundred contacts in one frame make one sound per kind,
// so a burst neither clips nor costs the frame anything. Indices into the
// queue, -1 where a kind did not happen.
using FrameChoice = std::array<int, kGameEventKindCount>;
FrameChoice chooseFrameEvents(const GameEventQueue &events);

// The fixed set of voices and what each one plays, so that a new sound can be
// given the right one without asking the device.
class VoiceTable {
public:
    static constexpr int kVoiceCount = 24;

    // The voice for a new sound, which ends `seconds` after `now`: a free one;
    // else, when its kind is at its limit, the oldest of its kind; else the
    // oldest of the lowest priority below it. -1 when none may be taken.
    int pick(GameEventKind kind, double now, double seconds);
    int playingCount(double now) const;

private:
    struct Slot {
        double startedAt = 0.0;
        double endsAt = -1.0;
        int priority = 0;
        GameEventKind kind = GameEventKind::Count;
    };
    void take(int voice, GameEventKind kind, double now, double seconds);
    std::array<Slot, kVoiceCount> slots{};
};
