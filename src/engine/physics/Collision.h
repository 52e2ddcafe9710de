#pragma once

#include "engine/core/Math.h"

namespace Engine {

class PhysicsBody;
class PhysicsShape;

// One side of a contact between two shapes, as its receivers see it. Delivered after the physics step
// that began or ended it.
struct Collision {
    PhysicsShape* shape = nullptr;     // the receiver's own shape
    PhysicsShape* other = nullptr;     // the shape it touches; none once that one has been destroyed
    PhysicsBody* otherBody = nullptr;  // the body `other` belonged to when they began touching
    // Where the shapes first touched and the direction from `shape` towards `other`, in world units.
    // A trigger contact has neither.
    Vec2 point{};
    Vec2 normal{};
};

}  // namespace Engine
