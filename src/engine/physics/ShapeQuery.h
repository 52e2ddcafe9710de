#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class PhysicsShape;
class PhysicsState;

// The world's queries, in world units, over the shapes on the layers of `mask` (triggers included).
// The world is brought up to date with the scene first, so a shape moved this frame is found where it
// now is. Several hits come in the order the shapes were placed, so "the first" is the same from run
// to run.
class ShapeQuery {
public:
    // The shapes under the point, into `results`; answers how many were written.
    static int Point(PhysicsState& state, Vec2 point, uint32_t mask, std::span<PhysicsShape*> results);
    static int Circle(PhysicsState& state, Vec2 center, float radius, uint32_t mask,
                      std::span<PhysicsShape*> results);
    static std::optional<RaycastHit> Ray(PhysicsState& state, Vec2 origin, Vec2 direction, float distance,
                                         uint32_t mask);

private:
    static bool onLayers(const PhysicsShape& shape, uint32_t mask);
    static int inOrder(std::vector<PhysicsShape*>& hits, std::span<PhysicsShape*> results);
};

}  // namespace Engine
