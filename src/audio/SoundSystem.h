#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/MusicStream.h"
#include "audio/SoundView.h"
#include "audio/synth/PitchStreak.h"
#include "audio/synth/Tone.h"
#include "audio/synth/VoicePlan.h"
#include "game/Capsule.h"
#include "game/GameEvents.h"
#include "game/SoundSettings.h"
#include "game/Vector3.h"

// The game's sound world on OpenAL Soft: the listener at the camera's eye, the
// effects of the core's events placed where they happened, and the music. The
// app opens it once, hands it each frame's events and view, and closes it.
// Without a device every call does nothing and the game plays silently.
class SoundSystem {
public:
    SoundSystem();
    ~SoundSystem();
    SoundSystem(const SoundSystem &) = delete;
    SoundSystem &operator=(const SoundSystem &) = delete;

    // Opens the default device with a short update period and makes the sounds.
    // False (and one line on stderr) when there is no device.
    bool open();
    void close();

    // One frame, after the session's update: the listener, the choices in
    // force, the music and the effects of the frame's events.
    void frame(const SoundView &view);

    // The parts of frame(), for the benchmarks and tests.
    void placeListener(const Vector3 &eye, const Vector3 &lookAt);
    void applySettings(const SoundSettings &settings);
    void playEvents(const GameEventQueue &events);
    void playEvent(const GameEvent &event);

    // Seconds since open(): the clock the voices are counted on.
    double now() const;

private:
    struct DeviceCloser {
        void operator()(ALCdevice *device) const { alcCloseDevice(device); }
    };

    std::unique_ptr<ALCdevice, DeviceCloser> device;
    ALCcontext *context = nullptr;
    // Each kind has as many sources as it may sound at once, its buffer set
    // for good at start-up: changing a source's buffer allocates inside OpenAL
    // Soft, and the frame must not. The voice table decides which play.
    static constexpr int kMostSources = 64;
    std::array<ALuint, kMostSources> sources{};
    std::array<int, kGameEventKindCount + 1> firstSourceOfKind{};
    std::array<double, kMostSources> sourceBusyUntil{};
    std::array<int, VoiceTable::kVoiceCount> voiceSource{};  // -1: none yet
    int sourceCount = 0;
    std::array<ALuint, kGameEventKindCount> buffers{};
    std::array<float, kGameEventKindCount> effectSeconds{};
    VoiceTable voices;
    MusicStream music;
    tone::Noise variation{0x5eedu};
    std::chrono::steady_clock::time_point openedAt;

    // Brick after brick without the paddle climbs a scale; the ratio of the
    // event being played.
    PitchStreak streak;
    std::array<float, GameEventQueue::kCapacity> streakRatios{};
    float streakRatio = 1.0f;
    // 16-bit mono at the synthesis rate, through `pcm` (kept for the next).
    static void fillBuffer(ALuint buffer, const std::vector<float> &samples, std::vector<std::int16_t> &pcm);

    // A caught capsule sounds as its kind: a source and a buffer per kind,
    // outside the voice table, since catches are few (SoundSystemCapsules.cpp).
    void openCapsuleSounds();
    void closeCapsuleSounds();
    bool playCapsuleCaught(const GameEvent &event, float gain);
    std::array<ALuint, kCapsuleKindCount> capsuleBuffers{};
    std::array<ALuint, kCapsuleKindCount> capsuleSources{};

    bool effectsOn = true;
    float effectsGain = 1.0f;
    bool musicOn = true;
    int musicVolume = -1;  // none applied yet
};
