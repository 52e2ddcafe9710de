#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Engine {

// The world pose a transform had when the physics last wrote or read it. Comparing against it tells
// whether game code (or a moving parent) has placed the object since, without relying on a flag that
// other followers of the transform may lower. The comparison is by bits, so that a value which is
// not a number reads as unchanged once it has been seen.
class TrackedPose {
public:
    bool PositionChanged(const Transform& transform) const {
        Vec3 p = transform.Position();
        return !same(p.x, position_.x) || !same(p.y, position_.y) || !same(p.z, position_.z);
    }
    bool RotationChanged(const Transform& transform) const {
        Quaternion q = transform.Rotation();
        return !same(q.x, rotation_.x) || !same(q.y, rotation_.y) || !same(q.z, rotation_.z) ||
               !same(q.w, rotation_.w);
    }
    bool Changed(const Transform& transform) const {
        return PositionChanged(transform) || RotationChanged(transform);
    }
    void Remember(const Transform& transform) {
        position_ = transform.Position();
        rotation_ = transform.Rotation();
    }

private:
    static bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

    Vec3 position_{};
    Quaternion rotation_{};
};

}  // namespace Engine
