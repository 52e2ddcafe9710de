#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <utility>

namespace Engine {

// A seedable source of pseudo-random numbers whose sequence follows from its seed alone, on every
// platform: the engine is the standard's 64-bit Mersenne Twister, whose output the standard fixes, and
// the ranges are drawn here rather than by the library's distributions, which differ between standard
// libraries. Not for secrets (SecureRandom is). One generator per use keeps one use's draws from moving
// another's sequence.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : engine_(seed) {}

    // Starts the sequence of the seed over.
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Uniform over [min, max], both ends included; the ends may come in either order.
    int Int(int min, int max);
    // Uniform over [min, max]; the ends may come in either order.
    float Float(float min, float max);
    // Uniform over [0, 1).
    double Value();

    // Every order of the items equally likely.
    template <std::ranges::random_access_range Range>
    void Shuffle(Range&& items) {
        auto first = std::ranges::begin(items);
        const auto count = static_cast<uint64_t>(std::ranges::distance(items));
        for (uint64_t last = count; last > 1; --last) {
            const uint64_t pick = UpTo(last - 1);
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(last - 1),
                                   first + static_cast<std::ptrdiff_t>(pick));
        }
    }

    // Uniform over [0, last].
    uint64_t UpTo(uint64_t last);

private:
    std::mt19937_64 engine_;
};

}  // namespace Engine
