#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Brevant::Extensions::Objects {

// Paths and facing in the plane of the screen.
class TransformExtension {
public:
    // The world positions of `from` and `to` with `split` points evenly between them, each inner point
    // moved by `dist`: split + 2 points, or the two ends alone for a split of 0 or less.
    static std::vector<Engine::Vec3> GetWorldPath(const Engine::Transform& from, const Engine::Transform& to,
                                                  int split, Engine::Vec3 dist);
    // Turns `self` about z so that its picture's forward direction points at the target.
    static void LookAt2D(Engine::Transform& self, const Engine::Transform& target, Engine::Vec2 forward);
    static void LookAt2D(Engine::Transform& self, Engine::Vec3 targetPoint, Engine::Vec2 forward);
    // The angle a picture facing `forward` is already turned by: 90 for up, 0 for any other direction.
    static float GetForwardDiffPoint(Engine::Vec2 forward);
};

}  // namespace Brevant::Extensions::Objects
