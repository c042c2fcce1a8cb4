/*
 * Picks which of a frame's events are heard and which of the fixed voices plays a sound, working
 * from a table of rules and the times it is handed; no audio device is touched. chooseFrameEvents
 * thins a queue to one index per kind, while pick scans the slots against the kind's rule and
 * books its choice through take. Nothing marks a slot as finished: it counts as free once the
 * caller's clock reaches its end time, so the times passed in must come from one clock that does
 * not run backwards.
 */
#include "audio/synth/VoicePlan.h"

namespace {

// In GameEventKind order.
const EffectRule kRules[kGameEventKindCount] = {
    {2, 4, true, 0.55f},   // WallBounce
    {3, 3, true, 0.8f},    // PaddleBounce
    {3, 4, true, 0.6f},    // BrickHit
    {4, 3, true, 0.85f},   // BrickBroken
    {3, 3, true, 0.5f},    // SteelHit
    {4, 2, true, 0.6f},    // Launch
    {5, 2, true, 0.55f},   // BallLost: close to the listener, so softer
    {6, 1, false, 0.6f},   // LifeLost
    {6, 1, false, 0.55f},  // ExtraLife
    {5, 1, false, 0.55f},  // ExtraBall
    {6, 1, false, 0.45f},  // CountdownTick
    {6, 1, false, 0.5f},   // Go
    {6, 1, false, 0.55f},  // LevelComplete
    {6, 1, false, 0.6f},   // GameOver
    {1, 2, false, 0.25f},  // MenuHover
    {2, 2, false, 0.45f},  // MenuClick
    {3, 2, true, 0.5f},    // CapsuleReleased
    {5, 1, true, 0.6f},    // CapsuleCaught
    {3, 1, true, 0.45f},   // CapsuleMissed
    {4, 1, false, 0.5f},   // EffectEnded
    {2, 1, true, 0.4f},    // BallNudged
};

}  // namespace

// A kind outside the table, Count included, gets the first row, so the reference is valid for
// whatever value comes in.
const EffectRule &effectRule(GameEventKind kind) {
    const int index = static_cast<int>(kind);
    return kRules[index >= 0 && index < kGameEventKindCount ? index : 0];
}

FrameChoice chooseFrameEvents(const GameEventQueue &events) {
    FrameChoice chosen;
    chosen.fill(-1);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const int kind = static_cast<int>(events[i].kind);
        // Such a kind would index past the end of `chosen`.
        if (kind < 0 || kind >= kGameEventKindCount) {
            continue;
        }
        int &best = chosen[static_cast<std::size_t>(kind)];
        // Strengths 0.4, 0.9, 0.9 at indices 0, 1, 2 leave index 1: an equal one does not replace
        // it.
        if (best < 0 || events[i].strength > events[static_cast<std::size_t>(best)].strength) {
            best = static_cast<int>(i);
        }
    }
    return chosen;
}

// Overwrites whatever the slot held, which is how a voice is taken from a sound still playing.
void VoiceTable::take(int voice, GameEventKind kind, double now, double seconds) {
    Slot &slot = slots[static_cast<std::size_t>(voice)];
    slot.startedAt = now;
    slot.endsAt = now + seconds;
    slot.priority = effectRule(kind).priority;
    slot.kind = kind;
}

int VoiceTable::pick(GameEventKind kind, double now, double seconds) {
    const EffectRule &rule = effectRule(kind);
    int sameKind = 0;
    int oldestOfKind = -1;
    int free = -1;
    int victim = -1;
    for (int v = 0; v < kVoiceCount; ++v) {
        const Slot &slot = slots[static_cast<std::size_t>(v)];
        // A sound ending exactly at `now` has ended; playingCount draws the line at the same
        // place.
        if (slot.endsAt <= now) {
            if (free < 0) {
                free = v;
            }
            continue;
        }
        if (slot.kind == kind) {
            ++sameKind;
            if (oldestOfKind < 0 ||
                slot.startedAt < slots[static_cast<std::size_t>(oldestOfKind)].startedAt) {
                oldestOfKind = v;
            }
        }
        // Strictly lower, so equals never displace each other: with all voices busy, a BrickBroken
        // (4) takes a MenuHover (1) before a WallBounce (2), and a MenuHover gets nothing.
        if (slot.priority < rule.priority) {
            const Slot *current = victim < 0 ? nullptr : &slots[static_cast<std::size_t>(victim)];
            if (!current || slot.priority < current->priority ||
                (slot.priority == current->priority && slot.startedAt < current->startedAt)) {
                victim = v;
            }
        }
    }
    int chosen = -1;
    // The limit comes before the free voices: a fourth PaddleBounce (limit 3) takes over the
    // oldest one even when other voices are idle.
    if (sameKind >= rule.mostAtOnce) {
        chosen = oldestOfKind;
    } else if (free >= 0) {
        chosen = free;
    } else {
        chosen = victim;
    }
    if (chosen >= 0) {
        take(chosen, kind, now, seconds);
    }
    return chosen;
}

int VoiceTable::playingCount(double now) const {
    int count = 0;
    for (const Slot &slot : slots) {
        count += slot.endsAt > now ? 1 : 0;
    }
    return count;
}
