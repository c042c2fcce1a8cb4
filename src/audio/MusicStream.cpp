/*
 * Plays synthesised music by keeping a small queue of OpenAL buffers filled from a thread of its
 * own. The setters leave their wishes in atomics; the thread looks at them about every 10 ms,
 * starts or stops the source, and refills the buffers that have been played. The OpenAL context
 * must stay current from start() until stop() has returned.
 */
#include "audio/MusicStream.h"

#include <chrono>

bool MusicStream::start() {
    if (started) {
        return true;
    }
    // Clears an older error, which the check below would otherwise take for a failure of
    // alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }
    alGenBuffers(kBufferCount, buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return false;
    }
    // Stereo music is never placed in the box: it plays as it was made.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // Left and right samples alternate, so 2048 frames need 4096 entries.
    block.assign(2 * kFramesPerBuffer, 0);
    started = true;
    // Set before the thread starts, or run() could find it false and end at once.
    running.store(true);
    thread = std::thread([this] { run(); });
    return true;
}

void MusicStream::stop() {
    if (!started) {
        return;
    }
    running.store(false);
    // The thread must be gone before the source and buffers are, since it may still be queueing to
    // them.
    thread.join();
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    alDeleteBuffers(kBufferCount, buffers.data());
    started = false;
}

void MusicStream::setGain(float gain) {
    if (started) {
        alSourcef(source, AL_GAIN, gain);
    }
}

// Takes a buffer that is not in the queue. A new piece or duck is heard only after the buffers
// queued ahead of it, up to three of them.
void MusicStream::fill(ALuint buffer) {
    mixer.setPiece(static_cast<MusicPiece>(wantedPiece.load(std::memory_order_relaxed)));
    mixer.setDucked(wantedDuck.load(std::memory_order_relaxed));
    mixer.render(block.data(), kFramesPerBuffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, block.data(),
                 static_cast<ALsizei>(block.size() * sizeof block[0]), tone::kSampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

void MusicStream::run() {
    bool playing = false;
    while (running.load()) {
        const bool on = wantedOn.load(std::memory_order_relaxed);
        if (on && !playing) {
            // From silence: a full queue first, then play.
            for (ALuint buffer : buffers) {
                fill(buffer);
            }
            alSourcePlay(source);
            playing = true;
        } else if (!on && playing) {
            // Off costs nothing: the source stops and the mixer waits where it was.
            alSourceStop(source);
            // Empties the queue, so that all the buffers are free to be filled when the music
            // comes on again.
            alSourcei(source, AL_BUFFER, 0);
            playing = false;
        } else if (playing) {
            ALint processed = 0;
            alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
            while (processed-- > 0) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(source, 1, &buffer);
                fill(buffer);
            }
            // Starved (a stall elsewhere let the queue run dry): go on.
            ALint state = AL_PLAYING;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) {
                alSourcePlay(source);
            }
        }
        // Well below the 46 ms that one buffer lasts, so a played buffer is refilled long before
        // the others run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
