/*
 * Forwards static calls to the current session's PhysicsState, looked up anew each time, so no
 * state is held here. A setter that can refuse a value checks it before touching the state.
 * Gravity, scale and sleeping also go through ApplyGravity() to reach a world that is already
 * running, while iteration counts are read at the next step. Overlap and ray tests are handed to
 * ShapeQuery.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ShapeQuery.h"
#include "engine/physics/ValueCheck.h"

namespace Engine {
namespace {

bool acceptIterations(int iterations, const char* what) {
    if (iterations >= 1) {
        return true;
    }
    Log::Error(std::string(what) + " must be 1 or more; " + std::to_string(iterations) + " refused");
    return false;
}

}  // namespace

Vec2 PhysicsWorld::Gravity() {
    return PhysicsState::Current().gravity;
}

void PhysicsWorld::SetGravity(Vec2 unitsPerSecondSquared) {
    if (ValueCheck::Finite(unitsPerSecondSquared, "Gravity", nullptr)) {
        PhysicsState& state = PhysicsState::Current();
        state.gravity = unitsPerSecondSquared;
        state.ApplyGravity();
    }
}

float PhysicsWorld::PixelsPerMetre() {
    return PhysicsState::Current().units.pixelsPerMetre;
}

bool PhysicsWorld::SetPixelsPerMetre(float units) {
    if (!ValueCheck::Positive(units, "Pixels per metre", nullptr)) {
        return false;
    }
    PhysicsState& state = PhysicsState::Current();
    // The count takes in the ground body and the static hosts of lone shapes, so a single shape
    // without a PhysicsBody is enough to refuse. A world emptied of bodies accepts the change.
    if (state.World() && state.World()->GetBodyCount() > 0) {
        Log::Error("Pixels per metre cannot change while the physics world has bodies");
        return false;
    }
    state.units.pixelsPerMetre = units;
    // Gravity is stored in world units, so its value in metres depends on the scale: -981 is -9.81
    // at 100 units a metre and -19.62 at 50.
    state.ApplyGravity();
    return true;
}

int PhysicsWorld::VelocityIterations() {
    return PhysicsState::Current().velocityIterations;
}

void PhysicsWorld::SetVelocityIterations(int iterations) {
    if (acceptIterations(iterations, "Velocity iterations")) {
        PhysicsState::Current().velocityIterations = iterations;
    }
}

int PhysicsWorld::PositionIterations() {
    return PhysicsState::Current().positionIterations;
}

void PhysicsWorld::SetPositionIterations(int iterations) {
    if (acceptIterations(iterations, "Position iterations")) {
        PhysicsState::Current().positionIterations = iterations;
    }
}

bool PhysicsWorld::AllowSleeping() {
    return PhysicsState::Current().allowSleeping;
}

void PhysicsWorld::SetAllowSleeping(bool allow) {
    PhysicsState& state = PhysicsState::Current();
    state.allowSleeping = allow;
    // ApplyGravity() hands on the sleeping flag too; when it is turned off, Box2D wakes the bodies
    // that were asleep.
    state.ApplyGravity();
}

PhysicsShape* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) {
    PhysicsShape* first = nullptr;
    // A buffer of one entry turns the list query into a single answer.
    return OverlapPoint(point, std::span<PhysicsShape*>(&first, 1), mask) > 0 ? first : nullptr;
}

int PhysicsWorld::OverlapPoint(Vec2 point, std::span<PhysicsShape*> results, uint32_t mask) {
    return ShapeQuery::Point(PhysicsState::Current(), point, mask, results);
}

PhysicsShape* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask) {
    PhysicsShape* first = nullptr;
    return OverlapCircle(center, radius, std::span<PhysicsShape*>(&first, 1), mask) > 0 ? first : nullptr;
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::span<PhysicsShape*> results, uint32_t mask) {
    return ShapeQuery::Circle(PhysicsState::Current(), center, radius, mask, results);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    return ShapeQuery::Ray(PhysicsState::Current(), origin, direction, distance, mask);
}

bool PhysicsWorld::HasWorld() {
    return PhysicsState::Current().World() != nullptr;
}

void PhysicsWorld::Simulate(float seconds) {
    // Without a world this returns at once and does not create one.
    PhysicsState::Current().Step(seconds);
}

}  // namespace Engine
