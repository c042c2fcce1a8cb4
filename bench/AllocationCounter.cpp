/*
 * Replaces the global operator new and delete so that each call to new adds one to a shared atomic
 * counter; the difference between two allocationsSoFar() readings is the number of calls in
 * between.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocationCount{0};

void *countedAllocation(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure, so zero bytes become one.
    if (void *p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

long allocationsSoFar() {
    return allocationCount.load(std::memory_order_relaxed);
}

// Every allocation of the binary goes through here.
void *operator new(std::size_t size) {
    return countedAllocation(size);
}
void *operator new[](std::size_t size) {
    return countedAllocation(size);
}
// Can't share countedAllocation: its bad_alloc would leave a noexcept function and terminate the
// program.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete[](void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept {
    std::free(p);
}
