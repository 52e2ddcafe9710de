#include "support/allocation/AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) {
        const std::size_t now = held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
        std::size_t seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
    return block;
}

void release(void* block) {
    if (block) {
        held.fetch_sub(malloc_usable_size(block));
        std::free(block);
    }
}

}  // namespace

namespace TestSupport {

AllocationMeter::AllocationMeter() : start_(held.load()) {
    peak.store(start_);
}

std::size_t AllocationMeter::PeakBytes() const {
    const std::size_t highest = peak.load();
    return highest > start_ ? highest - start_ : 0;
}

}  // namespace TestSupport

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
