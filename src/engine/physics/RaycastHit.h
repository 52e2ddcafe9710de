#pragma once

#include "engine/core/Math.h"

namespace Engine {

class PhysicsShape;

// The nearest shape a ray meets, in world units.
struct RaycastHit {
    PhysicsShape* shape = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.0f;
};

}  // namespace Engine
