#include "audio/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "audio/synth/EffectSynth.h"
#include "audio/synth/SoundConfigFiles.h"
#include "game/BoundedRead.h"
#include "game/ShownText.h"
#include "game/Translate.h"

namespace {

// One update of the mixer every 10 ms, three deep: an effect reaches the
// output within a period of the frame that made it, and a device holds at
// most 30 ms more.
constexpr ALCint kUpdatesPerSecond = 100;
const char kShortPeriod[] = "[general]\nperiod_size=441\nperiods=3\n";

// The box is some 32 units across and 47 deep, seen from 8 to 56 units away:
// full level up to 20 units, then 6 dB down per doubling.
constexpr float kReferenceDistance = 20.0f;
constexpr float kRolloff = 1.0f;

// Small random changes keep a rally from sounding like a machine.
constexpr float kPitchSpread = 0.04f;
constexpr float kGainSpread = 0.12f;

// A brick near its end sounds up to a fifth higher than a fresh one.
constexpr float kWornPitchRise = 0.5f;

// While a device is looked for, the sound libraries report every failed try
// on stderr (a dozen lines with no card). The game says it once, in its own
// words, so their lines go nowhere for that moment.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) {
            ::dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int saved = -1;
};

// OpenAL Soft 1.19 ignores ALC_REFRESH and mixes 1024 frames (23 ms) at a
// time, three deep: some 90 ms from play to speaker. Its one knob is its
// configuration, so for the moment the device opens it reads one more, kept
// in memory (nothing is written to disk): the short period, then the file
// ALSOFT_CONF names, so that a player's or a test's own choices still win.
// A real configuration is a few KiB, its commented sample some 30 KiB.
constexpr std::size_t kSoundConfigurationLimit = 1024 * 1024;

// An environment variable changed for a moment and put back as it was.
class SavedVariable {
public:
    explicit SavedVariable(const char *name) : name(name) {
        if (const char *value = std::getenv(name)) {
            saved = value;
            wasSet = true;
        }
    }
    std::string value() const { return saved; }
    void set(const std::string &value) {
        ::setenv(name, value.c_str(), 1);
        changed = true;
    }
    ~SavedVariable() {
        if (!changed) {
            return;
        }
        if (wasSet) {
            ::setenv(name, saved.c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

private:
    const char *name;
    std::string saved;
    bool wasSet = false;
    bool changed = false;
};

std::string programDir() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

// OpenAL reads the system's and the player's configuration files by itself,
// and blindly: a FIFO there would hang the game, /dev/zero fill its memory.
// Each is looked at first; a bad one is hidden by pointing the variable that
// leads to it nowhere while the device opens (only then: HOME also leads the
// sound server's client to its cookie, so it stays unless ~/.alsoftrc itself
// is bad), and the good files that hides are given from memory, in OpenAL's
// order. A bad file no variable leads to keeps the device closed.
class DeviceConfiguration {
public:
    explicit DeviceConfiguration(std::vector<std::string> &problems) {
        const SoundConfigPlaces places = {configDirs.value(), home.value(), configHome.value(), programDir()};
        std::map<std::string, std::string> goodBytes;
        std::map<std::string, ReadStatus> looked;
        std::vector<std::string> refused;  // in OpenAL's order, each once
        const SoundConfigPlan plan = planSoundConfig(places, [&](const std::string &path) {
            auto known = looked.find(path);
            if (known == looked.end()) {
                std::string bytes;
                known = looked.emplace(path, readFileBounded(path, kSoundConfigurationLimit, bytes)).first;
                if (known->second == ReadStatus::Ok) {
                    goodBytes[path] = std::move(bytes);
                } else if (known->second != ReadStatus::Missing) {
                    refused.push_back(path);
                }
            }
            // One OpenAL cannot open either does it no harm.
            switch (known->second) {
                case ReadStatus::Ok:
                    return SoundConfigState::Good;
                case ReadStatus::NotRegular:
                case ReadStatus::TooLarge:
                    return SoundConfigState::Bad;
                case ReadStatus::Missing:
                case ReadStatus::Failed:
                    break;
            }
            return SoundConfigState::Absent;
        });
        allowed = !plan.silent;
        for (const std::string &path : refused) {
            const ReadStatus status = looked[path];
            const bool blocksDevice = plan.silent &&
                                      (status == ReadStatus::NotRegular || status == ReadStatus::TooLarge) &&
                                      isUnhideable(places, path);
            problems.push_back(
                escapeControl(path) + ": " + readStatusText(status, kSoundConfigurationLimit) +
                (blocksDevice ? "; it is not read, and the game plays silently" : "; it is not read"));
        }

        // Each file starts in the general section, as OpenAL reads a file.
        std::string text;
        for (const std::string &path : plan.replay) {
            text += "\n[general]\n" + goodBytes[path] + "\n";
        }
        text += kShortPeriod;
        const std::string own = ownFile.value();
        if (!own.empty()) {
            std::string bytes;
            const ReadStatus status = readFileBounded(own, kSoundConfigurationLimit, bytes);
            if (status == ReadStatus::Ok) {
                text += bytes;
            } else if (status != ReadStatus::Missing) {
                problems.push_back("ALSOFT_CONF names " + escapeControl(own) + ": " +
                                   readStatusText(status, kSoundConfigurationLimit) + "; it is not read");
            }
        }
        if (!allowed) {
            return;
        }
        if (plan.openWith.xdgConfigDirs != places.xdgConfigDirs) {
            configDirs.set(plan.openWith.xdgConfigDirs);
        }
        if (plan.openWith.home != places.home) {
            home.set(plan.openWith.home);
        }
        if (plan.openWith.xdgConfigHome != places.xdgConfigHome) {
            configHome.set(plan.openWith.xdgConfigHome);
        }
        fd = ::memfd_create("zorvex-openal", MFD_CLOEXEC);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return;
        }
        ownFile.set("/proc/self/fd/" + std::to_string(fd));
    }
    ~DeviceConfiguration() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // False when a bad file lies where OpenAL looks whatever the environment says.
    bool allowsDevice() const { return allowed; }
    DeviceConfiguration(const DeviceConfiguration &) = delete;
    DeviceConfiguration &operator=(const DeviceConfiguration &) = delete;

private:
    static bool isUnhideable(const SoundConfigPlaces &places, const std::string &path) {
        for (const SoundConfigFile &file : soundConfigFiles(places)) {
            if (file.path == path && file.hiddenBy == SoundConfigVariable::None) {
                return true;
            }
        }
        return false;
    }

    SavedVariable configDirs{"XDG_CONFIG_DIRS"};
    SavedVariable home{"HOME"};
    SavedVariable configHome{"XDG_CONFIG_HOME"};
    SavedVariable ownFile{"ALSOFT_CONF"};
    int fd = -1;
    bool allowed = true;
};

}  // namespace

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem() {
    close();
}

bool SoundSystem::open() {
    if (context) {
        return true;
    }
    std::vector<std::string> configurationProblems;
    bool configurationAllowsDevice = true;
    {
        const QuietStderr quiet;
        const DeviceConfiguration configuration(configurationProblems);
        configurationAllowsDevice = configuration.allowsDevice();
        if (configurationAllowsDevice) {
            device.reset(alcOpenDevice(nullptr));
        }
        if (device) {
            const ALCint attributes[] = {ALC_FREQUENCY,
                                         tone::kSampleRate,
                                         ALC_REFRESH,
                                         kUpdatesPerSecond,
                                         ALC_MONO_SOURCES,
                                         VoiceTable::kVoiceCount + 8,
                                         ALC_STEREO_SOURCES,
                                         2,
                                         0};
            context = alcCreateContext(device.get(), attributes);
        }
    }
    for (const std::string &problem : configurationProblems) {
        std::fprintf(stderr, "zorvex: %s\n", problem.c_str());
    }
    if (!device) {
        if (configurationAllowsDevice) {
            std::fprintf(stderr, "Zorvex: %s\n", tr("no sound device, playing silently"));
        }
        return false;
    }
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) {
            alcDestroyContext(context);
            context = nullptr;
        }
        device.reset();
        std::fprintf(stderr, "Zorvex: %s\n", tr("the sound device would not start, playing silently"));
        return false;
    }
    openedAt = std::chrono::steady_clock::now();

    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    sourceCount = 0;
    for (int kind = 0; kind < kGameEventKindCount; ++kind) {
        firstSourceOfKind[static_cast<std::size_t>(kind)] = sourceCount;
        sourceCount += effectRule(static_cast<GameEventKind>(kind)).mostAtOnce;
    }
    firstSourceOfKind[kGameEventKindCount] = sourceCount;
    sourceCount = std::min(sourceCount, kMostSources);
    alGenSources(sourceCount, sources.data());
    for (int s = 0; s < sourceCount; ++s) {
        alSourcef(sources[static_cast<std::size_t>(s)], AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(sources[static_cast<std::size_t>(s)], AL_ROLLOFF_FACTOR, kRolloff);
    }
    sourceBusyUntil.fill(0.0);
    voiceSource.fill(-1);
    alGenBuffers(kGameEventKindCount, buffers.data());
    std::vector<std::int16_t> pcm;
    for (int kind = 0; kind < kGameEventKindCount; ++kind) {
        const std::vector<float> samples = renderEffect(static_cast<GameEventKind>(kind));
        fillBuffer(buffers[static_cast<std::size_t>(kind)], samples, pcm);
        effectSeconds[static_cast<std::size_t>(kind)] =
            static_cast<float>(samples.size()) / tone::kSampleRate;
        for (int s = firstSourceOfKind[static_cast<std::size_t>(kind)];
             s < std::min(firstSourceOfKind[static_cast<std::size_t>(kind) + 1], sourceCount); ++s) {
            alSourcei(sources[static_cast<std::size_t>(s)], AL_BUFFER,
                      static_cast<ALint>(buffers[static_cast<std::size_t>(kind)]));
        }
    }
    // OpenAL Soft keeps the property blocks of playing sources in a pool that
    // grows on first use; filling it now, silently, keeps the frames free of
    // allocations.
    for (int s = 0; s < sourceCount; ++s) {
        alSourcef(sources[static_cast<std::size_t>(s)], AL_GAIN, 0.0f);
    }
    alSourcePlayv(sourceCount, sources.data());
    alSourceStopv(sourceCount, sources.data());
    openCapsuleSounds();
    music.start();
    return true;
}

void SoundSystem::fillBuffer(ALuint buffer, const std::vector<float> &samples,
                             std::vector<std::int16_t> &pcm) {
    pcm.resize(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return static_cast<std::int16_t>(std::lrint(s * 32767.0f)); });
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof pcm[0]),
                 tone::kSampleRate);
}

void SoundSystem::close() {
    if (!context) {
        return;
    }
    music.stop();
    alSourceStopv(sourceCount, sources.data());
    for (int s = 0; s < sourceCount; ++s) {
        alSourcei(sources[static_cast<std::size_t>(s)], AL_BUFFER, 0);
    }
    alDeleteSources(sourceCount, sources.data());
    sourceCount = 0;
    closeCapsuleSounds();
    alDeleteBuffers(kGameEventKindCount, buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
    device.reset();
}

double SoundSystem::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - openedAt).count();
}

void SoundSystem::frame(const SoundView &view) {
    if (!context) {
        return;
    }
    placeListener(view.listener.eye, view.listener.lookAt);
    applySettings(view.settings);
    music.setPiece(view.piece);
    music.setDucked(view.musicDucked);
    if (view.musicDucked) {
        streak.reset();
    }
    playEvents(view.events);
}

void SoundSystem::placeListener(const Vector3 &eye, const Vector3 &lookAt) {
    if (!context) {
        return;
    }
    // The game's axes are OpenAL's: looking down +z with +y up puts +x on the
    // left, as on the screen.
    const Vector3 at = lookAt - eye;
    const ALfloat orientation[6] = {at.x, at.y, at.z, 0.0f, 1.0f, 0.0f};
    alListener3f(AL_POSITION, eye.x, eye.y, eye.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundSystem::applySettings(const SoundSettings &settings) {
    if (!context) {
        return;
    }
    effectsOn = settings.effects;
    effectsGain = volumeGain(settings.effectsVolume);
    if (settings.music != musicOn || settings.musicVolume != musicVolume) {
        musicOn = settings.music;
        musicVolume = settings.musicVolume;
        music.setEnabled(musicOn);
        music.setGain(volumeGain(musicVolume));
    }
}

void SoundSystem::playEvents(const GameEventQueue &events) {
    if (!context || !effectsOn || events.empty()) {
        return;
    }
    // Every event climbs or ends the streak in order, played or not.
    for (std::size_t i = 0; i < events.size(); ++i) {
        streakRatios[i] = streak.hear(events[i]);
    }
    const FrameChoice chosen = chooseFrameEvents(events);
    for (int index : chosen) {
        if (index >= 0) {
            streakRatio = streakRatios[static_cast<std::size_t>(index)];
            playEvent(events[static_cast<std::size_t>(index)]);
        }
    }
    streakRatio = 1.0f;
}

void SoundSystem::playEvent(const GameEvent &event) {
    if (!context || !effectsOn) {
        return;
    }
    const std::size_t kind = static_cast<std::size_t>(event.kind);
    if (kind >= buffers.size()) {
        return;
    }
    const EffectRule &rule = effectRule(event.kind);
    if (playCapsuleCaught(event, rule.gain * effectsGain)) {
        return;
    }
    float pitch = (1.0f + kPitchSpread * variation.next()) * streakRatio;
    if (event.kind == GameEventKind::BrickHit) {
        pitch *= 1.0f + kWornPitchRise * std::clamp(event.strength, 0.0f, 1.0f);
    }
    const double time = now();
    const double seconds = effectSeconds[kind] / pitch;
    const int voice = voices.pick(event.kind, time, seconds);
    if (voice < 0) {
        return;
    }
    // The voice's last sound, cut short if it still plays; then a source of
    // this kind that is free (the table keeps each kind within its sources).
    int &playing = voiceSource[static_cast<std::size_t>(voice)];
    if (playing >= 0) {
        alSourceStop(sources[static_cast<std::size_t>(playing)]);
        sourceBusyUntil[static_cast<std::size_t>(playing)] = 0.0;
    }
    int chosen = -1;
    const int first = firstSourceOfKind[kind];
    const int last = std::min(firstSourceOfKind[kind + 1], sourceCount);
    for (int s = first; s < last; ++s) {
        if (s == playing || (chosen < 0 && sourceBusyUntil[static_cast<std::size_t>(s)] <= time)) {
            chosen = s;
        }
    }
    if (chosen < 0) {
        playing = -1;
        return;
    }
    playing = chosen;
    sourceBusyUntil[static_cast<std::size_t>(chosen)] = time + seconds;
    // Contacts are as loud as the ball is fast; the rest use the kind's level.
    const bool contact = event.kind == GameEventKind::WallBounce ||
                         event.kind == GameEventKind::PaddleBounce || event.kind == GameEventKind::SteelHit;
    const float strength = contact ? 0.4f + 0.6f * std::clamp(event.strength, 0.0f, 1.0f) : 1.0f;
    const float gain = rule.gain * strength * effectsGain * (1.0f + kGainSpread * variation.next());

    const ALuint source = sources[static_cast<std::size_t>(chosen)];
    if (rule.positional) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, event.position.x, event.position.y, event.position.z);
    } else {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
}
