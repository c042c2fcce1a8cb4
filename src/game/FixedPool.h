#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Slots allocated once, for effects that come and go many times a second. A
// spawn into a full pool takes the slot spawned longest ago: a burst too many
// cuts the oldest piece short rather than going missing or growing the pool.
template <class T, std::size_t N>
class FixedPool {
public:
    static constexpr std::size_t kCapacity = N;

    // A fresh T in a free slot, or in the oldest one when none is free.
    T &spawn() {
        std::size_t slot = N;
        for (std::size_t i = 0; i < N && slot == N; ++i) {
            const std::size_t candidate = (cursor + i) % N;
            if (!live[candidate]) {
                slot = candidate;
            }
        }
        if (slot == N) {
            slot = 0;
            for (std::size_t i = 1; i < N; ++i) {
                if (serial[i] < serial[slot]) {
                    slot = i;
                }
            }
            ++recycled;
        } else {
            ++liveCount;
        }
        live[slot] = true;
        serial[slot] = nextSerial++;
        cursor = (slot + 1) % N;
        items[slot] = T{};
        return items[slot];
    }

    void release(std::size_t slot) {
        if (live[slot]) {
            live[slot] = false;
            --liveCount;
        }
    }
    void clear() {
        live.fill(false);
        liveCount = 0;
    }

    bool isLive(std::size_t slot) const { return live[slot]; }
    T &operator[](std::size_t slot) { return items[slot]; }
    const T &operator[](std::size_t slot) const { return items[slot]; }
    std::size_t size() const { return liveCount; }
    // Spawns that had to cut a live one short.
    std::size_t recycledCount() const { return recycled; }

    // f(T&) for every live slot; a slot whose f returns false is released.
    template <class F>
    void update(F f) {
        for (std::size_t i = 0; i < N; ++i) {
            if (live[i] && !f(items[i])) {
                release(i);
            }
        }
    }
    template <class F>
    void forEach(F f) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (live[i]) {
                f(items[i]);
            }
        }
    }

private:
    std::array<T, N> items{};
    std::array<bool, N> live{};
    std::array<std::uint64_t, N> serial{};
    std::uint64_t nextSerial = 0;
    std::size_t cursor = 0;
    std::size_t liveCount = 0;
    std::size_t recycled = 0;
};
