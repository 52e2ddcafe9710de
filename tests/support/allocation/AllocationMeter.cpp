/*
 * Replaces the global operator new and delete with versions over malloc and free that keep
 * process-wide totals of bytes, their peak and blocks handed out. A meter notes the totals when it
 * is made and reports differences from them; making one also pulls the shared peak down to the
 * present level.
 */
#include "support/allocation/AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// ThreadSanitizer's runtime defines the global allocation functions itself, so under it the meter
// replaces none and counts nothing: its bounds then hold trivially, and the other builds check them.
#if defined(__SANITIZE_THREAD__)
#define BREVANT_METER_COUNTS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BREVANT_METER_COUNTS 0
#endif
#endif
#ifndef BREVANT_METER_COUNTS
#define BREVANT_METER_COUNTS 1
#endif

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> blocks{0};

#if BREVANT_METER_COUNTS
void* allocate(std::size_t size) {
    // malloc(0) may return null, which operator new would take for a lack of memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) {
        blocks.fetch_add(1, std::memory_order_relaxed);
        // Counts the usable size, not the requested one, because release() can ask for the same
        // number again from the pointer alone.
        const std::size_t now = held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
        std::size_t seen = peak.load();
        // A failed exchange reloads seen. With now at 120 and another thread having just stored
        // 130, the loop ends and the higher peak stays.
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
    return block;
}

void release(void* block) {
    if (block) {
        // The size has to be read before the block is freed.
        held.fetch_sub(malloc_usable_size(block));
        std::free(block);
    }
}
#endif

}  // namespace

namespace TestSupport {

AllocationMeter::AllocationMeter() : start_(held.load()), startBlocks_(blocks.load()) {
    peak.store(start_);
}

std::size_t AllocationMeter::PeakBytes() const {
    const std::size_t highest = peak.load();
    // Guards the unsigned subtraction, which would wrap if the peak were below this meter's start.
    return highest > start_ ? highest - start_ : 0;
}

std::size_t AllocationMeter::Allocations() const {
    return blocks.load() - startBlocks_;
}

}  // namespace TestSupport

#if BREVANT_METER_COUNTS
void* operator new(std::size_t size) {
    if (void* block = allocate(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void operator delete(void* block) noexcept {
    release(block);
}

void operator delete[](void* block) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}

#endif  // BREVANT_METER_COUNTS
