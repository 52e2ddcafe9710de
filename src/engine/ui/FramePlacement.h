#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

// An object's place in the world as a 2D map and its inverse, kept for one placement epoch. A new epoch
// begins after the layout pass, so that the drawing sees where everything ended up, and before the
// frame's touches are handled; a screen of graphics then costs one map each per epoch however often it
// is hit-tested, and the touches of a frame are tested against what the player saw.
class FramePlacement {
public:
    static uint64_t Epoch();
    static void BeginEpoch();

    const Affine2D& World(const Transform* transform, uint64_t epoch);
    const Affine2D& Inverse(const Transform* transform, uint64_t epoch);

private:
    void refresh(const Transform* transform, uint64_t epoch);

    Affine2D world_;
    Affine2D inverse_;
    uint64_t epoch_ = 0;
};

}  // namespace Engine
