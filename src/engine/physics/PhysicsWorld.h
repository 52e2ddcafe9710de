#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace Engine {

class PhysicsShape;

// The face of the session's physics world: one Box2D world, made when the first body or shape needs it
// and taken down with its session; the loop steps it once per fixed step, after the components' own
// fixed steps. Lengths are in world units, which PixelsPerMetre turns into Box2D's metres; a refused
// setting is logged and the old one stays.
class PhysicsWorld {
public:
    // World units per second squared; (0, -981) at first, Earth's pull at 100 units a metre.
    static Vec2 Gravity();
    static void SetGravity(Vec2 unitsPerSecondSquared);
    // 100 at first. Refused while the world has bodies, whose sizes were turned into metres with it.
    static float PixelsPerMetre();
    static bool SetPixelsPerMetre(float units);
    // Box2D's solver rounds per step; 8 and 3 at first, at least 1.
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);
    static int PositionIterations();
    static void SetPositionIterations(int iterations);
    // Whether bodies at rest may sleep until something touches them; on at first.
    static bool AllowSleeping();
    static void SetAllowSleeping(bool allow);

    // The shape under a point on the layers of `mask` that was placed first, or none; or the shapes
    // under it into a buffer of the caller's, answering how many were written.
    static PhysicsShape* OverlapPoint(Vec2 point, uint32_t mask = Layers::kAll);
    static int OverlapPoint(Vec2 point, std::span<PhysicsShape*> results, uint32_t mask = Layers::kAll);
    static PhysicsShape* OverlapCircle(Vec2 center, float radius, uint32_t mask = Layers::kAll);
    static int OverlapCircle(Vec2 center, float radius, std::span<PhysicsShape*> results,
                             uint32_t mask = Layers::kAll);
    // The nearest shape along a ray of the given length.
    static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                             uint32_t mask = Layers::kAll);

    static bool HasWorld();

    // Called by the loop.
    static void Simulate(float seconds);
};

}  // namespace Engine
