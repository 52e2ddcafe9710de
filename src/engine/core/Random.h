#pragma once

#include <cstdint>
#include <ranges>

#include "engine/core/RandomGenerator.h"

namespace Engine {

// The process's shared random source, a face over one RandomGenerator kept in the current session. It
// starts from a seed drawn from the system at the session's start, so runs differ until SetSeed fixes
// the sequence. Main thread only. A use that must not be moved by other draws holds a RandomGenerator
// of its own.
class Random {
public:
    static void SetSeed(uint64_t seed);
    static int Int(int min, int max);          // [min, max], both ends included
    static float Float(float min, float max);  // [min, max]
    static double Value();                     // [0, 1)
    template <std::ranges::random_access_range Range>
    static void Shuffle(Range&& items) {
        Generator().Shuffle(items);
    }

    static RandomGenerator& Generator();
};

}  // namespace Engine
