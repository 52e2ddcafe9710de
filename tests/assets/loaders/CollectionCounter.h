#pragma once

#include <cstdint>

#include "engine/core/GarbageCollector.h"

namespace AssetsTests {

// Counts the memory collections forced in the current session; made inside a test.
class CollectionCounter {
public:
    // Since it was made, or since the last call.
    std::uint64_t Since() {
        const std::uint64_t now = Engine::GarbageCollector::CollectionCount();
        const std::uint64_t since = now - seen;
        seen = now;
        return since;
    }

private:
    std::uint64_t seen = Engine::GarbageCollector::CollectionCount();
};

}  // namespace AssetsTests
