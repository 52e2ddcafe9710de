#pragma once

#include <cstddef>

namespace TestSupport {

// The most bytes held through operator new at once, by every thread, since the meter was made, over
// what was held when it was made. A test bounds with it what a piece of code keeps while it reads
// input built to make it allocate; a benchmark counts with it the allocations of a steady frame. Only
// the programs that link the meter count, and not under ThreadSanitizer, whose runtime owns the
// allocation functions; one meter at a time.
class AllocationMeter {
public:
    AllocationMeter();
    std::size_t PeakBytes() const;
    // How many blocks operator new has handed out, by every thread, since the meter was made.
    std::size_t Allocations() const;

private:
    std::size_t start_;
    std::size_t startBlocks_;
};

}  // namespace TestSupport
