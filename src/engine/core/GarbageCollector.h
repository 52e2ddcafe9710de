#pragma once

#include <cstdint>

namespace Engine {

// The forced full collection that asset code asks for after letting go of large assets. Objects here
// are freed as soon as their last owner lets go, so nothing waits to be collected; what a collection
// still does is hand the heap's freed pages back to the system at once, at the cost of a pause.
class GarbageCollector {
public:
    // Main thread only.
    static void Collect();
    // How many collections this session has forced.
    static std::uint64_t CollectionCount();
};

}  // namespace Engine
