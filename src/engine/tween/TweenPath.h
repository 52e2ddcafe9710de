#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A smooth path through points (a Catmull-Rom spline), run through at an even pace: each stretch
// between two points takes a share of the progress as long as its straight line is of the whole.
class TweenPath {
public:
    TweenPath() = default;
    explicit TweenPath(std::vector<Vec3> points);

    // The first point at 0, the last at 1.
    Vec3 At(float progress) const;
    // The length of the straight lines between the points.
    float Length() const { return ends_.empty() ? 0.0f : ends_.back(); }
    bool Empty() const { return points_.empty(); }

private:
    std::vector<Vec3> points_;
    std::vector<float> ends_;  // how far along the lines each point after the first lies
};

}  // namespace Engine
