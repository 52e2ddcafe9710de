/*
 * Lays evenly spaced paths between two transforms and turns pictures to face a target in the x-y
 * plane. Both forms of LookAt2D end in the one that takes a point, where GetForwardDiffPoint
 * corrects the angle.
 */
#include "foundation/objects/TransformExtension.h"

#include <cmath>

namespace Brevant::Extensions::Objects {
namespace {

// Degrees per radian, as the game's angles have always been worked out.
constexpr float kRadToDeg = 57.29578f;

}  // namespace

std::vector<Engine::Vec3> TransformExtension::GetWorldPath(const Engine::Transform& from,
                                                           const Engine::Transform& to, int split,
                                                           Engine::Vec3 dist) {
    const Engine::Vec3 start = from.Position();
    const Engine::Vec3 end = to.Position();
    std::vector<Engine::Vec3> path{start};
    if (split > 0) {
        const float length = (end - start).Magnitude();
        // Two ends at the same place have no direction; the zero vector avoids a division by zero,
        // and each inner point then falls on start + dist.
        const Engine::Vec3 direction = length > 0.0f ? (end - start) * (1.0f / length) : Engine::Vec3{};
        // The inner points cut the line into split + 1 parts: a length of 10 with a split of 4
        // gives a step of 2 and points at 2, 4, 6 and 8.
        const float step = length / static_cast<float>(split + 1);
        for (int i = 1; i <= split; ++i) {
            path.push_back(start + direction * (step * static_cast<float>(i)) + dist);
        }
    }
    path.push_back(end);
    return path;
}

void TransformExtension::LookAt2D(Engine::Transform& self, const Engine::Transform& target,
                                  Engine::Vec2 forward) {
    LookAt2D(self, target.Position(), forward);
}

void TransformExtension::LookAt2D(Engine::Transform& self, Engine::Vec3 targetPoint, Engine::Vec2 forward) {
    const Engine::Vec3 position = self.Position();
    // For a target straight above, atan2 gives 90 degrees: a picture drawn facing up needs 90 - 90
    // = 0, one drawn facing right 90 - 0 = 90.
    const float angle = std::atan2(targetPoint.y - position.y, targetPoint.x - position.x) * kRadToDeg -
                        GetForwardDiffPoint(forward);
    // The rotation is replaced whole, so an earlier tilt about x or y is dropped.
    self.SetRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

float TransformExtension::GetForwardDiffPoint(Engine::Vec2 forward) {
    return forward.x == 0.0f && forward.y == 1.0f ? 90.0f : 0.0f;
}

}  // namespace Brevant::Extensions::Objects
