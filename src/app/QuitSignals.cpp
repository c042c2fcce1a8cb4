#include "app/QuitSignals.h"

#include <signal.h>

#include <atomic>

namespace {

// The handler may run on any thread (the GL driver starts its own), so the note
// is an atomic rather than a plain volatile; lock-free keeps it async-signal-safe.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal note must be lock-free");

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void noteQuitSignal(int signalNumber) {
    int none = 0;
    receivedSignal.compare_exchange_strong(none, signalNumber);
}

}  // namespace

bool catchQuitSignals() {
    bool allInstalled = true;
    for (int signalNumber : kQuitSignals) {
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) != 0) {
            allInstalled = false;
            continue;
        }
        if (previous.sa_handler == SIG_IGN)
            continue;

        struct sigaction action {};
        action.sa_handler = noteQuitSignal;
        sigemptyset(&action.sa_mask);
        // Restart interrupted reads and writes: the loop, not the interrupted call, ends the game.
        action.sa_flags = SA_RESTART;
        if (sigaction(signalNumber, &action, nullptr) != 0)
            allInstalled = false;
    }
    return allInstalled;
}

int receivedQuitSignal() {
    return receivedSignal.load();
}

void clearQuitSignal() {
    receivedSignal.store(0);
}
