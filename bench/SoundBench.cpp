// The sound's figures, from a real OpenAL Soft device writing a capture in
// real time (the wave backend; set up here, nothing to configure):
//
//   latency   from the call that plays an event (the frame that made it) to
//             the moment the mixer hands its first samples on, found in the
//             capture: mean and worst of 20 events
//   cost      the main thread's sound work per frame (listener, choices,
//             music phase, effects of the frame's events) in a busy game of
//             ten balls among 100 bricks at 60 frames a second, with the heap
//             allocations (C and C++) that work makes on the main thread
//   levels    peak and RMS of the capture: music alone, then the busy game
//             with music, at the default volumes and at full volume
//
//   sound_bench [--seconds S]   seconds of busy game per volume setting (default 12)

#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BusyPlay.h"
#include "audio/SoundSystem.h"
#include "game/FrameClock.h"
#include "game/FrameTimer.h"

// ---- every heap allocation of the main thread, C and C++ alike -------------
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
}

namespace {
thread_local bool countingThisThread = false;
long allocationCount = 0;
inline void counted() {
    if (countingThisThread) {
        ++allocationCount;
    }
}
}  // namespace

extern "C" {
void *malloc(size_t size) {
    counted();
    return __libc_malloc(size);
}
void *calloc(size_t n, size_t size) {
    counted();
    return __libc_calloc(n, size);
}
void *realloc(void *p, size_t size) {
    counted();
    return __libc_realloc(p, size);
}
int posix_memalign(void **out, size_t alignment, size_t size) {
    counted();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void *aligned_alloc(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
void *memalign(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}
}

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerSecond = 60;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Capture {
    std::vector<std::int16_t> samples;  // stereo, interleaved
    bool read(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The data follow the "data" chunk header; the wave backend writes a plain header.
        for (size_t i = 12; i + 8 <= bytes.size(); ++i) {
            if (std::memcmp(&bytes[i], "data", 4) == 0) {
                const size_t first = i + 8;
                samples.resize((bytes.size() - first) / 2);
                std::memcpy(samples.data(), &bytes[first], samples.size() * 2);
                return true;
            }
        }
        return false;
    }
    double seconds() const { return static_cast<double>(samples.size()) / 2 / kRate; }
    // Peak and RMS in dBFS over [from, to) seconds, both channels.
    void levels(double from, double to, double &peakDb, double &rmsDb) const {
        const size_t a = std::min(samples.size(), static_cast<size_t>(from * kRate) * 2);
        const size_t b = std::min(samples.size(), static_cast<size_t>(to * kRate) * 2);
        int peak = 0;
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        const double rms = b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
        peakDb = 20.0 * std::log10(std::max(peak, 1) / 32768.0);
        rmsDb = 20.0 * std::log10(std::max(rms, 1e-3) / 32768.0);
    }
    // The first frame at or after `from` seconds where either channel leaves silence.
    double onsetAfter(double from) const {
        for (size_t f = static_cast<size_t>(from * kRate); 2 * f + 1 < samples.size(); ++f) {
            if (std::abs(samples[2 * f]) > 64 || std::abs(samples[2 * f + 1]) > 64) {
                return static_cast<double>(f) / kRate;
            }
        }
        return -1.0;
    }
};

void sleepUntil(std::chrono::steady_clock::time_point when) {
    std::this_thread::sleep_until(when);
}

}  // namespace

int main(int argc, char **argv) {
    double busySeconds = 12.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            busySeconds = std::max(2.0, std::atof(argv[i + 1]));
        }
    }
    const std::string dir = "/tmp/zorvex-sound-bench-" + std::to_string(getpid());
    const std::string conf = dir + "/alsoft.conf";
    const std::string capturePath = dir + "/capture.wav";
    std::system(("mkdir -p " + dir).c_str());
    std::ofstream(conf) << "[general]\nfrequency=44100\nsample-type=int16\n[wave]\nfile=" << capturePath
                        << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);

    SoundSystem sound;
    if (!sound.open()) {
        std::fprintf(stderr, "sound_bench: the wave device did not open\n");
        return 1;
    }

    // ---- latency: quiet events, one every 250 ms, no music ----
    SoundSettings quietSettings;
    quietSettings.music = false;
    sound.applySettings(quietSettings);
    std::vector<double> played;
    // Far enough apart that each tick has died away before the next.
    const auto latencyStart = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (int i = 0; i < 20; ++i) {
        sleepUntil(latencyStart + std::chrono::milliseconds(700 * i + 37 * (i % 7)));
        played.push_back(sound.now());
        sound.playEvent(GameEvent{GameEventKind::CountdownTick, Vector3(), 1.0f});
    }
    sleepUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(400));
    const double latencyEnd = sound.now();

    // ---- cost and levels: music alone, then the busy game, at two volumes ----
    struct Stretch {
        const char *name;
        double from, to;
    };
    std::vector<Stretch> stretches;
    std::vector<double> frameMicros;
    long allocations = 0;
    long frames = 0;
    long events = 0;

    SteadyClock clock(kFramesPerSecond);
    FrameTimer timer(clock);
    for (int volume = 0; volume < 2; ++volume) {
        SoundSettings settings;  // the defaults, then everything at full
        if (volume == 1) {
            settings.effectsVolume = 100;
            settings.musicVolume = 100;
        }
        GameSession session;
        session.frameTimer = &timer;
        startPlay(session);
        session.events.clear();  // the countdown's, long past

        // Music alone, the play piece, after its crossfade: no update, so no events.
        const double musicFrom = sound.now();
        auto next = std::chrono::steady_clock::now();
        while (sound.now() < musicFrom + 4.0) {
            sound.frame(soundViewOf(session, settings, Camera{Vector3(0, 0, -24), Vector3(0, 0, 32)}, false));
            next += std::chrono::microseconds(1000000 / kFramesPerSecond);
            sleepUntil(next);
        }
        stretches.push_back({volume ? "music alone, full volume" : "music alone, default volumes",
                             musicFrom + 2.5, sound.now()});

        const double busyFrom = sound.now();
        const GameSession start = session;
        int frameInRound = 0;
        while (sound.now() < busyFrom + busySeconds) {
            if (++frameInRound == 60 * 4) {  // restart before balls run out
                session = start;
                frameInRound = 0;
            }
            session.update(false);
            events += static_cast<long>(session.events.size());
            const Camera listener = Camera::following(session.paddle.position);

            countingThisThread = true;
            const long allocationsBefore = allocationCount;
            const double cpuBefore = threadCpuSeconds();
            sound.frame(soundViewOf(session, settings, listener, false));
            session.events.clear();
            const double cpuAfter = threadCpuSeconds();
            allocations += allocationCount - allocationsBefore;
            countingThisThread = false;

            frameMicros.push_back(1e6 * (cpuAfter - cpuBefore));
            ++frames;
            next += std::chrono::microseconds(1000000 / kFramesPerSecond);
            sleepUntil(next);
        }
        stretches.push_back(
            {volume ? "busy game, full volume" : "busy game, default volumes", busyFrom + 0.5, sound.now()});
    }
    const double closedAt = sound.now();
    sound.close();

    Capture capture;
    if (!capture.read(capturePath) || capture.seconds() < latencyEnd) {
        std::fprintf(stderr, "sound_bench: no usable capture at %s\n", capturePath.c_str());
        return 1;
    }

    std::printf("Sound figures (OpenAL Soft, wave capture %.1f s)\n\n", capture.seconds());
    // The mixer renders one update period at a time and hands the block on
    // when it is complete: a sample at stream position p leaves at p + update
    // on the stream's clock. The wave backend writes in real time, every whole
    // update up to the moment it closes, so the stream began no later than the
    // close less the capture's length: measured from there, each latency is an
    // upper bound, at most one update too long.
    const double update = 444.0 / kRate;
    const double streamStart = closedAt - capture.seconds();
    double sum = 0.0;
    double worst = 0.0;
    int found = 0;
    for (double t : played) {
        const double onset = capture.onsetAfter(std::max(0.0, t - streamStart - 0.03));
        if (onset < 0.0) {
            continue;
        }
        const double latency = streamStart + onset + update - t;
        sum += latency;
        worst = std::max(worst, latency);
        ++found;
    }
    std::printf("latency, play call to first samples out of the mixer (%d of %zu events found)\n", found,
                played.size());
    std::printf(
        "  mean %.1f ms, worst %.1f ms (upper bounds); a device adds at most its buffer of 3 x 10 ms\n\n",
        found ? 1e3 * sum / found : 0.0, 1e3 * worst);

    std::sort(frameMicros.begin(), frameMicros.end());
    double total = 0.0;
    for (double us : frameMicros) {
        total += us;
    }
    std::printf("main-thread sound work per frame, busy game (10 balls, 100 bricks, 60 fps, %ld frames)\n",
                frames);
    std::printf("  mean %.1f us, median %.1f us, 99th percentile %.1f us, worst %.1f us (thread CPU time)\n",
                total / static_cast<double>(frameMicros.size()), frameMicros[frameMicros.size() / 2],
                frameMicros[frameMicros.size() * 99 / 100], frameMicros.back());
    std::printf("  events recorded per frame %.2f, heap allocations per frame %.3f\n\n",
                static_cast<double>(events) / static_cast<double>(frames),
                static_cast<double>(allocations) / static_cast<double>(frames));

    std::printf("levels (both channels, dBFS)\n");
    for (const Stretch &s : stretches) {
        double peak = 0.0;
        double rms = 0.0;
        capture.levels(s.from, s.to, peak, rms);
        std::printf("  %-32s peak %6.1f   RMS %6.1f\n", s.name, peak, rms);
    }
    std::system(("rm -rf " + dir).c_str());
    return 0;
}
