/*
 * Turns the score's notes into 16-bit stereo in two layers. A player walks its piece frame by
 * frame: it starts a step's notes when their frame is reached, sums the sounding voices, runs the
 * echo and adds the result to a float buffer. The mixer clears that buffer, moves the crossfade
 * and duck gains block by block, lets the audible players add to it, then clamps and converts the
 * sum. Position, voices and echo contents carry over between calls, so a piece continues from
 * where the last call ended.
 */
#include "audio/synth/MusicSynth.h"

#include <algorithm>
#include <cmath>

namespace {

using tone::kSampleRate;

constexpr float kSecondsPerFrame = 1.0f / kSampleRate;
using tone::sine;

// Phase is counted in turns, not radians. Dropping the whole turns keeps it in 0..1, so a long
// note loses no float precision.
inline void advance(float &phase, float frequency) {
    phase += frequency * kSecondsPerFrame;
    phase -= std::floor(phase);
}

// Both in seconds. The attack is a straight rise; the release is the time to fall to e^-4, about
// 2%, not to silence.
struct Envelope {
    float attack;
    float release;
};

Envelope envelopeOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pad:
            return {0.9f, 1.6f};
        case Instrument::Bass:
            return {0.006f, 0.12f};
        case Instrument::Lead:
            return {0.006f, 0.15f};
        default:
            return {0.002f, 0.05f};  // the struck ones decay on their own
    }
}

// How loud each instrument sits in the mix at full velocity.
float levelOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pad:
            return 0.05f;
        case Instrument::Bell:
            return 0.10f;
        case Instrument::Bass:
            return 0.20f;
        case Instrument::Kick:
            return 0.34f;
        case Instrument::Snare:
            return 0.16f;
        case Instrument::Hat:
            return 0.08f;
        case Instrument::Lead:
            return 0.06f;
        case Instrument::Count:
            break;
    }
    return 0.0f;
}

constexpr float kEchoSend = 0.35f;
constexpr float kEchoFeedback = 0.4f;
constexpr float kEchoLeftSeconds = 0.33f;
constexpr float kEchoRightSeconds = 0.41f;

}  // namespace

SongPlayer::SongPlayer(MusicPiece piece_) : piece(piece_) {
    const PieceShape shape = pieceShape(piece);
    barCount = shape.bars;
    // Kept as a double because a step is rarely a whole number of frames. At 128 beats a minute it
    // lasts 60 / 128 / 4 = 0.117 s.
    framesPerStep = kSampleRate * 60.0 / shape.beatsPerMinute / 4.0;
    loopLength = static_cast<std::int64_t>(std::llround(barCount * kStepsPerBar * framesPerStep));
    echoLeft.assign(static_cast<std::size_t>(kEchoLeftSeconds * kSampleRate), 0.0f);
    echoRight.assign(static_cast<std::size_t>(kEchoRightSeconds * kSampleRate), 0.0f);
    noiseBody.setCutoff(3000.0f);
    tone::sineTable();
}

void SongPlayer::seek(std::int64_t frame) {
    // The second modulo brings negative frames into the loop: -1 becomes loopLength - 1.
    framePosition = ((frame % loopLength) + loopLength) % loopLength;
    nextStep = static_cast<int>(std::ceil(static_cast<double>(framePosition) / framesPerStep));
    for (Voice &voice : voices) {
        voice.active = false;
    }
    // Without this, sound from before the jump would go on echoing after it.
    std::fill(echoLeft.begin(), echoLeft.end(), 0.0f);
    std::fill(echoRight.begin(), echoRight.end(), 0.0f);
}

void SongPlayer::startStep(int stepInLoop) {
    const StepNotes notes = notesAt(piece, stepInLoop / kStepsPerBar, stepInLoop % kStepsPerBar);
    for (int i = 0; i < notes.count; ++i) {
        startNote(notes.notes[i]);
    }
}

void SongPlayer::startNote(const MusicNote &note) {
    // A free voice, or else the one that has sounded longest.
    Voice *chosen = &voices[0];
    for (Voice &voice : voices) {
        if (!voice.active) {
            chosen = &voice;
            break;
        }
        if (voice.age > chosen->age) {
            chosen = &voice;
        }
    }
    Voice &v = *chosen;
    // Resets age, phases and filter along with the rest, so a reused slot carries nothing over
    // from its last note.
    v = Voice();
    v.active = true;
    v.instrument = note.instrument;
    v.frequency = tone::noteFrequency(note.pitch);
    v.level = levelOf(note.instrument) * static_cast<float>(note.velocity) / 127.0f;
    // Steps to frames to seconds: a 16-step pad in the driving piece holds for 1.875 s before its
    // release.
    v.holdSeconds = static_cast<float>(note.lengthSteps * framesPerStep) * kSecondsPerFrame;
    // Pads and bells spread across the stereo field; the rhythm stays near the middle.
    float pan = 0.0f;  // -1 left to 1 right
    switch (note.instrument) {
        case Instrument::Pad:
        case Instrument::Bell:
            // Cycles through -0.6, -0.3, 0, 0.3 and 0.6, so the four tones of a pad chord land in
            // four different places.
            panTurn = (panTurn + 1) % 5;
            pan = -0.6f + 0.3f * static_cast<float>(panTurn);
            break;
        case Instrument::Hat:
            pan = 0.3f;
            break;
        case Instrument::Lead:
            pan = -0.2f;
            break;
        default:
            break;
    }
    // Equal power: the squares of the two gains add up to 1, so a note is as loud at the side as
    // in the middle, where both are 0.707.
    v.panLeft = std::sqrt(0.5f * (1.0f - pan));
    v.panRight = std::sqrt(0.5f * (1.0f + pan));
    v.filter.setCutoff(note.instrument == Instrument::Lead ? 2600.0f : 8000.0f);
}

// Shapes a raw waveform by the attack and release, then by the instrument's own decay where it has
// one. Phases advance after they are read, so a note's first sample uses phase 0.
bool SongPlayer::voiceSample(Voice &v, float &sample) {
    const float t = v.age;
    const Envelope envelope = envelopeOf(v.instrument);
    float amp = t < envelope.attack ? t / envelope.attack : 1.0f;
    if (t > v.holdSeconds) {
        amp *= std::exp(-(t - v.holdSeconds) / (0.25f * envelope.release));
    }
    float s = 0.0f;
    switch (v.instrument) {
        case Instrument::Pad:
            // Two slightly detuned voices with a little of the octave: slow beating, soft edges.
            s = sine(v.phases[0]) + sine(v.phases[1]) + 0.3f * sine(v.phases[2]);
            advance(v.phases[0], v.frequency);
            advance(v.phases[1], v.frequency * 1.004f);
            advance(v.phases[2], v.frequency * 2.0f);
            s *= 0.5f;
            break;
        case Instrument::Bell: {
            const float index = 1.8f * std::exp(-t / 0.25f);
            // One sine bends the phase of the other, and the bend fades faster than the note, so
            // the strike is bright and the tail pure. The added whole turn leaves the pitch alone
            // but keeps the argument positive, as the bend reaches at most 1.8 * 0.159 = 0.29 of a
            // turn.
            s = sine(v.phases[0] + index * sine(v.phases[1]) * 0.159f + 1.0f);
            advance(v.phases[0], v.frequency);
            advance(v.phases[1], v.frequency * 3.5f);
            amp *= std::exp(-t / 0.7f);
            break;
        }
        case Instrument::Bass:
            s = sine(v.phases[0]) + 0.3f * sine(v.phases[1]);
            advance(v.phases[0], v.frequency);
            advance(v.phases[1], v.frequency * 2.0f);
            amp *= 0.7f + 0.3f * std::exp(-t / 0.08f);
            break;
        case Instrument::Kick: {
            // The pitch drops from 155 Hz at the strike towards 45 Hz, which gives the thump.
            const float frequency = 45.0f + 110.0f * std::exp(-t / 0.035f);
            s = sine(v.phases[0]);
            advance(v.phases[0], frequency);
            amp *= std::exp(-t / 0.22f);
            break;
        }
        case Instrument::Snare: {
            const float n = noise.next();
            // Noise minus its low-passed copy leaves the hiss; the 190 Hz tone beneath it dies
            // sooner and gives the hit its body.
            s = 0.8f * (n - noiseBody.process(n)) + 0.5f * sine(v.phases[0]) * std::exp(-t / 0.04f);
            advance(v.phases[0], 190.0f);
            amp *= std::exp(-t / 0.09f);
            break;
        }
        case Instrument::Hat: {
            const float n = noise.next();
            s = n - v.filter.process(n);
            amp *= std::exp(-t / 0.025f);
            break;
        }
        case Instrument::Lead:
            // Odd harmonics: a soft square, rounded further by its filter.
            s = v.filter.process(sine(v.phases[0]) + sine(v.phases[1]) / 3.0f + sine(v.phases[2]) / 5.0f);
            advance(v.phases[0], v.frequency);
            advance(v.phases[1], v.frequency * 3.0f);
            advance(v.phases[2], v.frequency * 5.0f);
            amp *= 0.6f + 0.4f * std::exp(-t / 0.1f);
            break;
        case Instrument::Count:
            break;
    }
    v.age += kSecondsPerFrame;
    sample = s * amp * v.level;
    // Done once it has fallen some 80 dB, in release or in its own decay.
    return amp > 1e-4f || t < envelope.attack;
}

void SongPlayer::render(float *out, int frames, float gain) {
    const std::int64_t totalSteps = static_cast<std::int64_t>(barCount) * kStepsPerBar;
    for (int i = 0; i < frames; ++i) {
        // Steps start on the frame nearest their exact time, so the grid never drifts.
        while (nextStep < totalSteps &&
               static_cast<std::int64_t>(std::llround(nextStep * framesPerStep)) <= framePosition) {
            startStep(nextStep);
            ++nextStep;
        }
        float left = 0.0f;
        float right = 0.0f;
        float echoSend = 0.0f;
        for (Voice &voice : voices) {
            if (!voice.active) {
                continue;
            }
            float sample = 0.0f;
            voice.active = voiceSample(voice, sample);
            left += sample * voice.panLeft;
            right += sample * voice.panRight;
            if (voice.instrument == Instrument::Bell || voice.instrument == Instrument::Lead) {
                echoSend += sample;
            }
        }
        // Ping-pong: each side's echo feeds the other.
        const std::size_t atLeft = echoAt % echoLeft.size();
        // One running counter serves both echo lines; each wraps at its own length, so the two
        // sides repeat at different times.
        const std::size_t atRight = echoAt % echoRight.size();
        const float echoedLeft = echoLeft[atLeft];
        const float echoedRight = echoRight[atRight];
        // Both old values were read before either line is written, so the sides swap cleanly. Each
        // crossing keeps 0.4 of the level, so the echoes die away.
        echoLeft[atLeft] = kEchoSend * echoSend + kEchoFeedback * echoedRight;
        echoRight[atRight] = kEchoSend * echoSend * 0.5f + kEchoFeedback * echoedLeft;
        ++echoAt;
        left += echoedLeft;
        right += echoedRight;

        out[2 * i] += gain * left;
        out[2 * i + 1] += gain * right;

        ++framePosition;
        // Only the position and the step go back; voices and echo lines are left alone so that
        // their tails carry over the join.
        if (framePosition >= loopLength) {
            framePosition = 0;
            nextStep = 0;
        }
    }
}

constexpr float MusicMixer::kPieceGains[2];

// The players stand in the order of the enum, since the piece's value is used as the index into
// players, gains and kPieceGains.
MusicMixer::MusicMixer() : players{SongPlayer(MusicPiece::Calm), SongPlayer(MusicPiece::Drive)} {
    // Room for 8192 stereo frames, so calls up to that size need not allocate while rendering.
    mix.reserve(2 * 8192);
}

void MusicMixer::render(std::int16_t *out, int frames) {
    // The players add to what is there, so the buffer must start at zero.
    mix.assign(static_cast<std::size_t>(2 * frames), 0.0f);
    // Gains move once per block of 64 frames: smooth enough, and cheap.
    constexpr int kBlock = 64;
    // The most a gain may move in one block, so a full fade from 0 to 1 takes kCrossfadeSeconds.
    const float fadeStep = kBlock / (kCrossfadeSeconds * kSampleRate);
    const float duckStep = kBlock * (1.0f - kDuckedGain) / (kDuckSeconds * kSampleRate);
    for (int first = 0; first < frames; first += kBlock) {
        const int count = std::min(kBlock, frames - first);
        for (int p = 0; p < 2; ++p) {
            const float wanted = static_cast<int>(target) == p ? 1.0f : 0.0f;
            // The step is limited to the distance left, so a fading gain lands on exactly 0 and
            // the test below can stop that player.
            gains[static_cast<std::size_t>(p)] +=
                std::clamp(wanted - gains[static_cast<std::size_t>(p)], -fadeStep, fadeStep);
        }
        const float duckWanted = ducked ? kDuckedGain : 1.0f;
        duck += std::clamp(duckWanted - duck, -duckStep, duckStep);
        for (int p = 0; p < 2; ++p) {
            // A silent piece waits where it stopped rather than costing time.
            const float gain = gains[static_cast<std::size_t>(p)];
            if (gain > 0.0f) {
                players[static_cast<std::size_t>(p)].render(
                    &mix[static_cast<std::size_t>(2 * first)], count,
                    gain * duck * kPieceGains[static_cast<std::size_t>(p)]);
            }
        }
    }
    for (int i = 0; i < 2 * frames; ++i) {
        // Clamped before the conversion, since a louder sum would not fit in 16 bits: 1.5 becomes
        // 1 and then 32767.
        const float s = std::clamp(mix[static_cast<std::size_t>(i)], -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lrint(s * 32767.0f));
    }
}
