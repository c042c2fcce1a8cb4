/*
 * Renders the sound of each game event and measures it against limits. The samples of one kind are
 * reduced to length, peak, average loudness and final value, then compared with that kind's own
 * shortest and longest times and with level limits shared by all. A second test renders one kind
 * twice to show that the result repeats exactly, and two kinds to show that they differ.
 */
#include "audio/synth/EffectSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/synth/Tone.h"

namespace {

struct Stats {
    float seconds;
    float peak;
    float rms;
    float last;
};

Stats statsOf(const std::vector<float> &samples) {
    double sum = 0.0;
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        // The squares are summed in double because a float total would lose the small ones over
        // many thousands of samples.
        sum += static_cast<double>(s) * s;
    }
    // With no samples the divisor of 1 avoids dividing zero by zero, and the last value is given
    // as 1, so an empty sound also fails the check for a silent end.
    return {static_cast<float>(samples.size()) / tone::kSampleRate, peak,
            static_cast<float>(std::sqrt(sum / std::max<std::size_t>(samples.size(), 1))),
            samples.empty() ? 1.0f : std::fabs(samples.back())};
}

}  // namespace

// Every kind: a sound of the expected length, at the common peak, clearly
// audible, ending on silence (no click when the voice stops).
TEST(EffectSynth, EveryKindHasALengthAPeakAndSound) {
    const struct {
        GameEventKind kind;
        float shortest;
        float longest;
    } cases[] = {
        {GameEventKind::WallBounce, 0.05f, 0.4f},     {GameEventKind::PaddleBounce, 0.05f, 0.6f},
        {GameEventKind::BrickHit, 0.1f, 0.8f},        {GameEventKind::BrickBroken, 0.3f, 1.2f},
        {GameEventKind::SteelHit, 0.5f, 3.0f},        {GameEventKind::Launch, 0.1f, 0.8f},
        {GameEventKind::BallLost, 0.4f, 1.5f},        {GameEventKind::LifeLost, 0.5f, 2.5f},
        {GameEventKind::ExtraLife, 0.3f, 2.0f},       {GameEventKind::ExtraBall, 0.2f, 1.5f},
        {GameEventKind::CountdownTick, 0.05f, 0.6f},  {GameEventKind::Go, 0.2f, 2.0f},
        {GameEventKind::LevelComplete, 0.5f, 4.0f},   {GameEventKind::GameOver, 1.0f, 6.0f},
        {GameEventKind::MenuHover, 0.01f, 0.15f},     {GameEventKind::MenuClick, 0.02f, 0.3f},
        {GameEventKind::CapsuleReleased, 0.1f, 0.8f}, {GameEventKind::CapsuleCaught, 0.2f, 1.2f},
        {GameEventKind::CapsuleMissed, 0.2f, 2.0f},   {GameEventKind::EffectEnded, 0.2f, 1.2f},
        {GameEventKind::BallNudged, 0.03f, 0.6f},
    };
    // A new event kind without a row here fails at this line. Only the number of rows is compared,
    // so a repeated row would hide a missing one.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kGameEventKindCount));
    for (const auto &c : cases) {
        const Stats s = statsOf(renderEffect(c.kind));
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_GE(s.seconds, c.shortest);
        EXPECT_LE(s.seconds, c.longest);
        EXPECT_NEAR(s.peak, kEffectPeak, 1e-4f);
        EXPECT_GT(s.rms, 0.02f);  // about -34 dBFS: heard, not a faint tick
        EXPECT_EQ(s.last, 0.0f);
    }
}

TEST(EffectSynth, SameSoundOnEveryRunAndDistinctKinds) {
    EXPECT_EQ(renderEffect(GameEventKind::BrickBroken), renderEffect(GameEventKind::BrickBroken));
    EXPECT_NE(renderEffect(GameEventKind::CountdownTick), renderEffect(GameEventKind::Go));
}
