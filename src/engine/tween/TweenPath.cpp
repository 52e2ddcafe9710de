/*
 * Turns a progress from 0 to 1 into a point on a smooth curve through the given points. The
 * constructor sums up the straight distances between neighbours, and At uses these sums to pick
 * the stretch and the place within it, then blends the four points around it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace Engine {
namespace {

// Gives exactly `from` at u = 0 and `to` at u = 1, so neighbouring stretches meet at their shared
// point.
Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (from * 2.0f + (to - before) * u + (before * 2.0f - from * 5.0f + to * 4.0f - after) * u2 +
            (from * 3.0f - before - to * 3.0f + after) * u3) *
           0.5f;
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec3> points) : points_(std::move(points)) {
    float along = 0.0f;
    for (size_t i = 1; i < points_.size(); ++i) {
        along += (points_[i] - points_[i - 1]).Magnitude();
        ends_.push_back(along);
    }
}

Vec3 TweenPath::At(float progress) const {
    if (points_.size() < 2 || progress <= 0.0f) {
        return points_.empty() ? Vec3{} : points_.front();
    }
    if (progress >= 1.0f) {
        return points_.back();
    }
    const float total = Length();
    const float distance = std::clamp(progress, 0.0f, 1.0f) * total;
    size_t segment = 0;
    if (total > 0.0f) {
        // Points at x = 0, 1 and 4 give ends_ = {1, 4}. Progress 0.5 is distance 2, which falls in
        // segment 1, and u = (2 - 1) / 3.
        segment = static_cast<size_t>(std::lower_bound(ends_.begin(), ends_.end(), distance) - ends_.begin());
        segment = std::min(segment, ends_.size() - 1);
    } else {
        // All points coincide, so there is no length to share out and the stretches are taken by
        // count.
        segment =
            std::min(static_cast<size_t>(progress * static_cast<float>(ends_.size())), ends_.size() - 1);
    }
    const float start = segment == 0 ? 0.0f : ends_[segment - 1];
    const float span = ends_[segment] - start;
    const float u = span > 0.0f ? (distance - start) / span : (total > 0.0f ? 1.0f : 0.0f);
    const Vec3 from = points_[segment];
    const Vec3 to = points_[segment + 1];
    // Past the ends the path goes on straight, so that it leaves the first point and reaches the last
    // along their own stretches.
    const Vec3 before = segment == 0 ? from * 2.0f - to : points_[segment - 1];
    const Vec3 after = segment + 2 < points_.size() ? points_[segment + 2] : to * 2.0f - from;
    return catmullRom(before, from, to, after, u);
}

}  // namespace Engine
