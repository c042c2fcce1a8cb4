#pragma once

#include <AL/al.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "audio/synth/MusicSynth.h"

// The music, made on a thread of its own and fed to one OpenAL source through
// a short queue of buffers. The frame only flips the atomics below.
class MusicStream {
public:
    MusicStream() = default;
    MusicStream(const MusicStream &) = delete;
    MusicStream &operator=(const MusicStream &) = delete;
    ~MusicStream() { stop(); }

    // Needs a current OpenAL context. False leaves nothing behind.
    bool start();
    void stop();

    void setPiece(MusicPiece piece) { wantedPiece.store(static_cast<int>(piece), std::memory_order_relaxed); }
    void setDucked(bool ducked) { wantedDuck.store(ducked, std::memory_order_relaxed); }
    void setEnabled(bool enabled) { wantedOn.store(enabled, std::memory_order_relaxed); }
    // Amplitude of the whole stream; takes effect at once.
    void setGain(float gain);

private:
    static constexpr int kBufferCount = 4;
    static constexpr int kFramesPerBuffer = 2048;  // 46 ms each, 186 ms queued

    void run();
    void fill(ALuint buffer);

    ALuint source = 0;
    std::array<ALuint, kBufferCount> buffers{};
    bool started = false;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<int> wantedPiece{static_cast<int>(MusicPiece::Calm)};
    std::atomic<bool> wantedDuck{false};
    std::atomic<bool> wantedOn{false};  // the first frame switches it on as the choices say
    // Used by the music thread only, once started.
    MusicMixer mixer;
    std::vector<std::int16_t> block;
};
