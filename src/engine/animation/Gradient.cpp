/*
 * Keeps colour keys sorted by time and blends linearly between the two around a given time. AddKey
 * does the checking and sorting that Evaluate relies on for its binary search.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys) {
    for (const GradientKey& key : keys) {
        AddKey(key);
    }
}

// The range test is written negated so that a NaN time fails it too. It runs before the insert, so
// a refused key changes nothing.
void Gradient::AddKey(GradientKey key) {
    const Color& c = key.color;
    if (!(key.time >= 0.0f && key.time <= 1.0f) || !std::isfinite(c.r) || !std::isfinite(c.g) ||
        !std::isfinite(c.b) || !std::isfinite(c.a)) {
        throw std::invalid_argument(
            "a gradient key needs a time from 0 to 1 and channels that are numbers (key at " +
            std::to_string(key.time) + ")");
    }
    // A key at an already used time goes after the earlier one, which makes a hard step there.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const GradientKey& k) { return time < k.time; });
    keys_.insert(at, key);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) {
        return Color::White();
    }
    // `next` is strictly later than `time` and the key before it is not, so the divisor below is
    // above zero. With keys at 0.2 and 0.6, a time of 0.3 blends a quarter of the way.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const GradientKey& k) { return t < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().color;
    }
    if (next == keys_.end()) {
        return keys_.back().color;
    }
    const GradientKey& a = *(next - 1);
    return Color::Lerp(a.color, next->color, (time - a.time) / (next->time - a.time));
}

}  // namespace Engine
