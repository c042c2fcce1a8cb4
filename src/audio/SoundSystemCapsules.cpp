// The caught capsules' own sounds: made at start-up with the effects, each on
// a source of its own whose buffer never changes, so a catch allocates nothing.
#include <cstdint>
#include <vector>

#include "audio/SoundSystem.h"
#include "audio/synth/EffectSynth.h"

void SoundSystem::openCapsuleSounds() {
    alGenBuffers(kCapsuleKindCount, capsuleBuffers.data());
    alGenSources(kCapsuleKindCount, capsuleSources.data());
    std::vector<std::int16_t> pcm;
    for (int kind = 0; kind < kCapsuleKindCount; ++kind) {
        const ALuint buffer = capsuleBuffers[static_cast<std::size_t>(kind)];
        const ALuint source = capsuleSources[static_cast<std::size_t>(kind)];
        fillBuffer(buffer, renderCapsuleCaught(static_cast<CapsuleKind>(kind)), pcm);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Heard from where it was caught, at the paddle: the listener is just behind.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    }
}

void SoundSystem::closeCapsuleSounds() {
    alSourceStopv(kCapsuleKindCount, capsuleSources.data());
    for (ALuint source : capsuleSources) {
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(kCapsuleKindCount, capsuleSources.data());
    alDeleteBuffers(kCapsuleKindCount, capsuleBuffers.data());
}

bool SoundSystem::playCapsuleCaught(const GameEvent &event, float gain) {
    if (event.kind != GameEventKind::CapsuleCaught || event.detail < 0 || event.detail >= kCapsuleKindCount) {
        return false;
    }
    const ALuint source = capsuleSources[static_cast<std::size_t>(event.detail)];
    alSourceStop(source);
    alSource3f(source, AL_POSITION, event.position.x, event.position.y, event.position.z);
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
    return true;
}
