#include "engine/core/RandomGenerator.h"

#include <algorithm>
#include <limits>

namespace Engine {

uint64_t RandomGenerator::UpTo(uint64_t last) {
    if (last == std::numeric_limits<uint64_t>::max()) {
        return engine_();
    }
    const uint64_t span = last + 1;
    // The draws below 2^64 mod span are taken again, so that every remainder is equally likely.
    const uint64_t rejected = (0 - span) % span;
    uint64_t draw = engine_();
    while (draw < rejected) {
        draw = engine_();
    }
    return draw % span;
}

int RandomGenerator::Int(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(UpTo(span)));
}

double RandomGenerator::Value() {
    // The top 53 bits, as many as a double holds exactly.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

float RandomGenerator::Float(float min, float max) {
    if (min > max) {
        std::swap(min, max);
    }
    const double picked = static_cast<double>(min) + Value() * (static_cast<double>(max) - min);
    return std::clamp(static_cast<float>(picked), min, max);
}

}  // namespace Engine
