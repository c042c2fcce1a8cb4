#include "audio/synth/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "audio/synth/Tone.h"

namespace {

using tone::kSampleRate;

// One struck or sung sound inside an effect: a few partials over a gliding
// fundamental, and a burst of filtered noise for the attack.
struct Strike {
    float start = 0.0f;  // seconds into the effect
    float frequency = 440.0f;
    float glide = 1.0f;  // frequency ratio reached after glideSeconds
    float glideSeconds = 0.1f;
    float attack = 0.002f;
    float decay = 0.1f;
    float partials[4] = {1.0f, 0.0f, 0.0f, 0.0f};  // frequency ratios, 0 = unused
    float levels[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    float noise = 0.0f;  // level of the noise burst
    float noiseDecay = 0.01f;
    float noiseCutoff = 4000.0f;
    float level = 1.0f;
};

// Seconds until a strike has fallen about 60 dB.
float strikeEnd(const Strike &s) {
    return s.start + s.attack + 7.0f * std::max(s.decay, s.noiseDecay);
}

void addStrike(std::vector<float> &out, const Strike &s, unsigned seed) {
    tone::Noise noise(seed);
    tone::LowPass noiseFilter;
    noiseFilter.setCutoff(s.noiseCutoff);
    // Everything that changes smoothly changes by a fixed factor per sample:
    // start-up renders every effect, and a pow and an exp per sample and
    // partial would make it wait.
    const float glidePerSample = std::pow(s.glide, 1.0f / (s.glideSeconds * kSampleRate));
    const int glideSamples = static_cast<int>(s.glideSeconds * kSampleRate);
    const int attackSamples = std::max(1, static_cast<int>(s.attack * kSampleRate));
    float fall[4];
    float level[4];
    for (int p = 0; p < 4; ++p) {
        // Higher partials die away sooner, as in anything struck.
        const float partialDecay = s.decay / (1.0f + 0.5f * static_cast<float>(p));
        fall[p] = std::exp(-1.0f / (partialDecay * kSampleRate));
        level[p] = 1.0f;
    }
    const float noiseFall = std::exp(-1.0f / (s.noiseDecay * kSampleRate));
    float noiseLevel = 1.0f;
    double phases[4] = {0.0, 0.0, 0.0, 0.0};
    float frequency = s.frequency;

    const int first = static_cast<int>(s.start * kSampleRate);
    const int last = std::min(static_cast<int>(out.size()), static_cast<int>(strikeEnd(s) * kSampleRate) + 1);
    for (int i = first; i < last; ++i) {
        const int n = i - first;
        if (n < glideSamples) {
            frequency *= glidePerSample;
        }
        const float rise = n < attackSamples ? static_cast<float>(n) / attackSamples : 1.0f;
        float sample = 0.0f;
        for (int p = 0; p < 4 && s.partials[p] > 0.0f; ++p) {
            phases[p] += static_cast<double>(frequency * s.partials[p]) / kSampleRate;
            phases[p] -= std::floor(phases[p]);
            sample += s.levels[p] * tone::sine(static_cast<float>(phases[p])) * rise * level[p];
            if (n >= attackSamples) {
                level[p] *= fall[p];
            }
        }
        if (s.noise > 0.0f) {
            sample += s.noise * noiseFilter.process(noise.next()) * noiseLevel;
            noiseLevel *= noiseFall;
        }
        out[static_cast<std::size_t>(i)] += s.level * sample;
    }
}

Strike tonal(float start, float note, float decay, float level = 1.0f) {
    Strike s;
    s.start = start;
    s.frequency = tone::noteFrequency(note);
    s.decay = decay;
    s.partials[1] = 2.0f;
    s.levels[1] = 0.35f;
    s.partials[2] = 3.0f;
    s.levels[2] = 0.15f;
    s.level = level;
    return s;
}

std::vector<Strike> strikesOf(GameEventKind kind) {
    switch (kind) {
        case GameEventKind::WallBounce: {
            // A dull knock on a hollow wall.
            Strike s;
            s.frequency = 190.0f;
            s.glide = 0.7f;
            s.glideSeconds = 0.06f;
            s.decay = 0.035f;
            s.partials[1] = 2.3f;
            s.levels[1] = 0.4f;
            s.noise = 0.8f;
            s.noiseDecay = 0.008f;
            s.noiseCutoff = 2500.0f;
            return {s};
        }
        case GameEventKind::PaddleBounce: {
            // A springy pock that bends upward: the paddle gives the ball speed.
            Strike s;
            s.frequency = 300.0f;
            s.glide = 1.6f;
            s.glideSeconds = 0.09f;
            s.decay = 0.06f;
            s.partials[1] = 2.0f;
            s.levels[1] = 0.5f;
            s.partials[2] = 3.01f;
            s.levels[2] = 0.2f;
            s.noise = 0.5f;
            s.noiseDecay = 0.005f;
            s.noiseCutoff = 6000.0f;
            return {s};
        }
        case GameEventKind::BrickHit: {
            // Glassy and inharmonic; play time raises the pitch as the brick wears.
            Strike s;
            s.frequency = 660.0f;
            s.decay = 0.09f;
            s.partials[1] = 2.76f;
            s.levels[1] = 0.5f;
            s.partials[2] = 5.40f;
            s.levels[2] = 0.25f;
            s.noise = 0.4f;
            s.noiseDecay = 0.004f;
            s.noiseCutoff = 8000.0f;
            return {s};
        }
        case GameEventKind::BrickBroken: {
            // A crack, then the pieces falling away.
            Strike crack;
            crack.frequency = 900.0f;
            crack.glide = 0.25f;
            crack.glideSeconds = 0.3f;
            crack.decay = 0.12f;
            crack.partials[1] = 1.5f;
            crack.levels[1] = 0.5f;
            crack.partials[2] = 2.76f;
            crack.levels[2] = 0.3f;
            crack.noise = 1.2f;
            crack.noiseDecay = 0.05f;
            crack.noiseCutoff = 5000.0f;
            std::vector<Strike> strikes{crack};
            for (int i = 0; i < 4; ++i) {
                Strike chip = tonal(0.06f + 0.05f * i, 96.0f - 3.0f * i, 0.03f, 0.35f);
                chip.noise = 0.4f;
                strikes.push_back(chip);
            }
            return strikes;
        }
        case GameEventKind::SteelHit: {
            // A bell-like clang that rings on: this brick does not give.
            Strike s;
            s.frequency = 520.0f;
            s.decay = 0.35f;
            s.partials[1] = 1.48f;
            s.levels[1] = 0.7f;
            s.partials[2] = 2.27f;
            s.levels[2] = 0.5f;
            s.partials[3] = 3.11f;
            s.levels[3] = 0.35f;
            s.noise = 0.6f;
            s.noiseDecay = 0.004f;
            s.noiseCutoff = 9000.0f;
            return {s};
        }
        case GameEventKind::Launch: {
            Strike s;
            s.frequency = 220.0f;
            s.glide = 4.0f;
            s.glideSeconds = 0.16f;
            s.attack = 0.01f;
            s.decay = 0.08f;
            s.partials[1] = 2.0f;
            s.levels[1] = 0.3f;
            s.noise = 0.5f;
            s.noiseDecay = 0.06f;
            s.noiseCutoff = 3000.0f;
            return {s};
        }
        case GameEventKind::BallLost: {
            Strike s;
            s.frequency = 620.0f;
            s.glide = 0.2f;
            s.glideSeconds = 0.45f;
            s.attack = 0.01f;
            s.decay = 0.16f;
            s.partials[1] = 2.0f;
            s.levels[1] = 0.25f;
            return {s};
        }
        case GameEventKind::LifeLost:
            return {tonal(0.0f, 67.0f, 0.14f), tonal(0.16f, 63.0f, 0.14f), tonal(0.32f, 58.0f, 0.3f)};
        case GameEventKind::ExtraLife:
            return {tonal(0.0f, 72.0f, 0.08f), tonal(0.08f, 76.0f, 0.08f), tonal(0.16f, 79.0f, 0.08f),
                    tonal(0.24f, 84.0f, 0.25f)};
        case GameEventKind::ExtraBall:
            return {tonal(0.0f, 79.0f, 0.06f), tonal(0.07f, 86.0f, 0.06f), tonal(0.14f, 91.0f, 0.18f, 0.7f)};
        case GameEventKind::CountdownTick:
            return {tonal(0.0f, 81.0f, 0.07f)};
        case GameEventKind::Go:
            return {tonal(0.0f, 88.0f, 0.25f), tonal(0.0f, 76.0f, 0.25f, 0.6f)};
        case GameEventKind::LevelComplete:
            return {tonal(0.0f, 72.0f, 0.1f), tonal(0.12f, 76.0f, 0.1f), tonal(0.24f, 79.0f, 0.1f),
                    tonal(0.36f, 84.0f, 0.45f), tonal(0.36f, 76.0f, 0.45f, 0.5f)};
        case GameEventKind::GameOver:
            return {tonal(0.0f, 64.0f, 0.25f), tonal(0.35f, 62.0f, 0.25f), tonal(0.7f, 60.0f, 0.25f),
                    tonal(1.05f, 55.0f, 0.6f), tonal(1.05f, 48.0f, 0.6f, 0.6f)};
        case GameEventKind::MenuHover: {
            Strike s = tonal(0.0f, 96.0f, 0.012f, 0.5f);
            return {s};
        }
        case GameEventKind::MenuClick: {
            Strike s = tonal(0.0f, 84.0f, 0.03f);
            s.noise = 0.6f;
            s.noiseDecay = 0.003f;
            s.noiseCutoff = 7000.0f;
            return {s};
        }
        case GameEventKind::CapsuleReleased: {
            // A bubble let go: a soft pop that rises, under the brick's crack.
            Strike s;
            s.frequency = 420.0f;
            s.glide = 2.2f;
            s.glideSeconds = 0.07f;
            s.attack = 0.004f;
            s.decay = 0.05f;
            s.partials[1] = 2.0f;
            s.levels[1] = 0.3f;
            return {s, tonal(0.07f, 86.0f, 0.04f, 0.4f)};
        }
        case GameEventKind::CapsuleCaught:
            // Heard only where a kind has no voice of its own (renderCapsuleCaught).
            return {tonal(0.0f, 76.0f, 0.06f), tonal(0.06f, 83.0f, 0.06f), tonal(0.12f, 88.0f, 0.15f)};
        case GameEventKind::CapsuleMissed: {
            // It slips past: a breathy fall, quieter than a lost ball.
            Strike s;
            s.frequency = 500.0f;
            s.glide = 0.45f;
            s.glideSeconds = 0.3f;
            s.attack = 0.02f;
            s.decay = 0.09f;
            s.noise = 0.7f;
            s.noiseDecay = 0.09f;
            s.noiseCutoff = 1800.0f;
            return {s};
        }
        case GameEventKind::EffectEnded: {
            // A clock running out: two ticks and a falling step back to normal.
            Strike tick = tonal(0.0f, 93.0f, 0.015f, 0.5f);
            tick.noise = 0.5f;
            tick.noiseDecay = 0.003f;
            Strike tock = tick;
            tock.start = 0.09f;
            tock.frequency = tone::noteFrequency(88.0f);
            return {tick, tock, tonal(0.2f, 79.0f, 0.06f), tonal(0.28f, 72.0f, 0.12f)};
        }
        case GameEventKind::BallNudged: {
            // A small sideways twang: the ball was turned, nothing was hit.
            Strike s;
            s.frequency = 350.0f;
            s.glide = 1.3f;
            s.glideSeconds = 0.05f;
            s.decay = 0.05f;
            s.partials[1] = 2.5f;
            s.levels[1] = 0.3f;
            return {s};
        }
        case GameEventKind::Count:
            break;
    }
    return {};
}

// A caught capsule, per kind: good kinds rise in bright, consonant steps;
// bad kinds fall, buzz or clash, so the ear knows before the eye looks.
std::vector<Strike> capsuleStrikesOf(CapsuleKind kind) {
    switch (kind) {
        case CapsuleKind::WidePaddle: {
            // Stretching out: a glide up under an open fifth.
            Strike stretch = tonal(0.0f, 64.0f, 0.15f);
            stretch.glide = 1.5f;
            stretch.glideSeconds = 0.25f;
            return {stretch, tonal(0.1f, 76.0f, 0.12f, 0.6f), tonal(0.18f, 83.0f, 0.15f, 0.6f)};
        }
        case CapsuleKind::SlowBalls:
            // Calm: two low, long tones.
            return {tonal(0.0f, 67.0f, 0.15f), tonal(0.15f, 60.0f, 0.18f)};
        case CapsuleKind::Split:
            // One, two, three: a quick bright triple.
            return {tonal(0.0f, 84.0f, 0.05f), tonal(0.05f, 88.0f, 0.05f), tonal(0.1f, 91.0f, 0.12f)};
        case CapsuleKind::Catch: {
            // A latch closing: a knock, then a held note.
            Strike latch;
            latch.frequency = 240.0f;
            latch.decay = 0.03f;
            latch.partials[1] = 2.4f;
            latch.levels[1] = 0.4f;
            latch.noise = 0.8f;
            latch.noiseDecay = 0.01f;
            latch.noiseCutoff = 3000.0f;
            return {latch, tonal(0.05f, 81.0f, 0.2f, 0.7f)};
        }
        case CapsuleKind::Pierce: {
            // A bright zing upward with a hiss: it goes through.
            Strike zing = tonal(0.0f, 79.0f, 0.15f);
            zing.glide = 2.0f;
            zing.glideSeconds = 0.2f;
            zing.noise = 0.5f;
            zing.noiseDecay = 0.08f;
            zing.noiseCutoff = 9000.0f;
            return {zing};
        }
        case CapsuleKind::ExtraLife:
            // A shimmering major chord.
            return {tonal(0.0f, 84.0f, 0.15f), tonal(0.03f, 88.0f, 0.15f, 0.8f),
                    tonal(0.06f, 91.0f, 0.18f, 0.8f), tonal(0.09f, 96.0f, 0.18f, 0.5f)};
        case CapsuleKind::NarrowPaddle: {
            // Squeezed: a glide down over a clashing partial.
            Strike squeeze;
            squeeze.frequency = 520.0f;
            squeeze.glide = 0.6f;
            squeeze.glideSeconds = 0.25f;
            squeeze.decay = 0.12f;
            squeeze.partials[1] = 1.41f;
            squeeze.levels[1] = 0.7f;
            return {squeeze, tonal(0.18f, 61.0f, 0.1f, 0.6f)};
        }
        case CapsuleKind::FastBalls: {
            // A buzz that winds up: five quick rising rasps.
            std::vector<Strike> rasps;
            for (int i = 0; i < 5; ++i) {
                Strike rasp =
                    tonal(0.035f * static_cast<float>(i), 62.0f + 2.0f * static_cast<float>(i), 0.025f);
                rasp.partials[1] = 1.06f;
                rasp.levels[1] = 0.8f;
                rasp.noise = 0.3f;
                rasps.push_back(rasp);
            }
            return rasps;
        }
        case CapsuleKind::LightsOut: {
            // Powering down: a long fall with a tritone over it.
            Strike down;
            down.frequency = 330.0f;
            down.glide = 0.3f;
            down.glideSeconds = 0.6f;
            down.attack = 0.01f;
            down.decay = 0.18f;
            down.partials[1] = 1.414f;
            down.levels[1] = 0.6f;
            down.noise = 0.3f;
            down.noiseDecay = 0.15f;
            down.noiseCutoff = 800.0f;
            return {down};
        }
        case CapsuleKind::Count:
            break;
    }
    return {};
}

std::vector<float> renderStrikes(const std::vector<Strike> &strikes, unsigned seed);

}  // namespace

std::vector<float> renderEffect(GameEventKind kind) {
    return renderStrikes(strikesOf(kind), 1u + static_cast<unsigned>(kind) * 7919u);
}

std::vector<float> renderCapsuleCaught(CapsuleKind kind) {
    return renderStrikes(capsuleStrikesOf(kind), 7u + static_cast<unsigned>(kind) * 104729u);
}

namespace {

std::vector<float> renderStrikes(const std::vector<Strike> &strikes, unsigned seed) {
    float end = 0.0f;
    for (const Strike &s : strikes) {
        end = std::max(end, strikeEnd(s));
    }
    std::vector<float> out(static_cast<std::size_t>(end * kSampleRate) + 1, 0.0f);
    for (const Strike &s : strikes) {
        addStrike(out, s, seed++);
    }
    float peak = 0.0f;
    for (float sample : out) {
        peak = std::max(peak, std::fabs(sample));
    }
    if (peak > 0.0f) {
        const float scale = kEffectPeak / peak;
        for (float &sample : out) {
            sample *= scale;
        }
    }
    // The tail has fallen 60 dB; a last 5 ms fade takes it to exactly zero.
    const std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 200);
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return out;
}

}  // namespace
