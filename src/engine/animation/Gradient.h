#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

struct GradientKey {
    float time = 0.0f;  // 0 to 1
    Color color;
};

// Colours over a span from 0 to 1, straight between keys and held past the first and the last. No key
// means white. A key whose time is outside 0..1 or whose channels are not numbers is refused with
// std::invalid_argument, and the gradient stays as it was.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);

    void AddKey(GradientKey key);
    const std::vector<GradientKey>& Keys() const { return keys_; }
    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> keys_;
};

}  // namespace Engine
