/*
 * Checks the two decisions between game events and audible sounds. chooseFrameEvents reduces a
 * frame's queue to at most one event per kind, and VoiceTable then assigns each sound a voice for
 * a start time and a length. The tests pass these times in themselves, so nothing is played and no
 * clock is read.
 */
#include "audio/synth/VoicePlan.h"

#include <gtest/gtest.h>

#include <set>

using Kind = GameEventKind;

TEST(VoicePlan, ABurstOfAHundredContactsMakesOneSoundPerKindTheStrongest) {
    GameEventQueue events;
    for (int i = 0; i < 100; ++i) {
        events.push(i % 2 ? Kind::WallBounce : Kind::BrickHit, Vector3(), static_cast<float>(i % 37) / 37.0f);
    }
    events.push(Kind::Go);
    const FrameChoice chosen = chooseFrameEvents(events);
    int sounds = 0;
    for (int index : chosen) {
        sounds += index >= 0 ? 1 : 0;
    }
    EXPECT_EQ(sounds, 3);
    // Odd steps are wall bounces, and the strongest of them is step 73: 73 % 37 is 36. The entry
    // for a kind is an index into the queue, or -1 if the kind did not occur.
    EXPECT_NEAR(events[static_cast<std::size_t>(chosen[static_cast<int>(Kind::WallBounce)])].strength,
                36.0f / 37.0f, 1e-6f);
    EXPECT_EQ(chosen[static_cast<int>(Kind::Go)], 100);
    EXPECT_EQ(chosen[static_cast<int>(Kind::SteelHit)], -1);
}

TEST(VoicePlan, AKindAtItsLimitTakesBackItsOwnOldestVoice) {
    VoiceTable voices;
    const int limit = effectRule(Kind::WallBounce).mostAtOnce;
    std::set<int> used;
    for (int i = 0; i < limit; ++i) {
        used.insert(voices.pick(Kind::WallBounce, 0.01 * i, 1.0));
    }
    EXPECT_EQ(static_cast<int>(used.size()), limit);
    const int again = voices.pick(Kind::WallBounce, 0.5, 1.0);
    // The set is sorted, so this is the lowest voice number; it is the oldest voice because an
    // empty table hands out its lowest voice first.
    EXPECT_EQ(again, *used.begin()) << "the first one started is the oldest";
    EXPECT_EQ(voices.playingCount(0.5), limit);
    // Once they have ended their voices are free again.
    EXPECT_EQ(voices.playingCount(2.0), 0);
}

TEST(VoicePlan, WithEveryVoiceBusyOnlyAMoreImportantSoundGetsOne) {
    VoiceTable voices;
    // Every kind up to its limit, long sounds all: more than 24 voices' worth.
    for (int kind = 0; kind < kGameEventKindCount; ++kind) {
        for (int i = 0; i < effectRule(static_cast<Kind>(kind)).mostAtOnce; ++i) {
            voices.pick(static_cast<Kind>(kind), 0.001 * kind, 10.0);
        }
    }
    EXPECT_EQ(voices.playingCount(1.0), VoiceTable::kVoiceCount);
    EXPECT_EQ(voices.pick(Kind::MenuHover, 1.0, 0.1), -1) << "the least important waits";
    // The later, more important kinds took the voices of the earliest contacts.
    EXPECT_EQ(voices.pick(Kind::WallBounce, 1.0, 0.1), -1);
    EXPECT_GE(voices.pick(Kind::LifeLost, 1.0, 0.5), 0) << "a lost life is always heard";
    // The lost life took over a busy voice, so the number playing has not changed.
    EXPECT_EQ(voices.playingCount(1.0), VoiceTable::kVoiceCount);
}
