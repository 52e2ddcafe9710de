// Replaces the global allocation functions with ones that count, so that a benchmark can tell whether a
// steady frame allocates.
#include "support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so it is already zero when other files' static initializers allocate.
std::atomic<uint64_t> allocationCount{0};

void* allocate(std::size_t size, std::size_t alignment = 0) {
    // Relaxed is enough, since the total orders no other memory. Counting comes before the
    // attempt, so a failed allocation counts too.
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure below, while operator new must
    // return a non-null pointer even for size zero.
    std::size_t bytes = size == 0 ? 1 : size;
    // Alignment 0 stands for the default. Otherwise the size is rounded up to a multiple of the
    // alignment, as aligned_alloc requires: 100 bytes at 64 become 163 / 64 * 64 = 128.
    void* p = alignment == 0 ? std::malloc(bytes)
                             : std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

// Every replaceable form, so that no allocation of the program escapes the count.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t al) {
    return allocate(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al) {
    return allocate(size, static_cast<std::size_t>(al));
}
// free takes memory from both malloc and aligned_alloc, and ignores null, so the sized and aligned
// forms need no more than this one.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace BenchSupport {

uint64_t AllocationCount() {
    return allocationCount.load();
}

void ReportAllocationsPerIteration(benchmark::State& state, uint64_t before, const char* name) {
    // kAvgIterations divides by the iteration count: 500 before and 800 now over 100 iterations
    // shows 3.
    state.counters[name] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                              benchmark::Counter::kAvgIterations);
}

}  // namespace BenchSupport
