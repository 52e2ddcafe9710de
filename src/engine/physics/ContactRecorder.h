#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/scene/Layers.h"

namespace Engine {

class PhysicsBody;
class PhysicsShape;
class SceneObject;
struct Collision;

// Box2D's contact callbacks come in the middle of its step, where nothing may change the world. They
// are only written down here, and delivered once the step is over, pair by pair in the order of the
// pairs' shapes. Contacts are counted per pair of shapes, so a shape made of several fixtures, or one
// whose fixtures were made again while touching, reports one begin and one end. The layer collision
// matrix decides which fixtures meet at all.
class ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    void SetMatrix(const std::array<uint32_t, Layers::kCount>& matrix) { matrix_ = matrix; }
    // Hands the begins and ends since the last delivery to the ICollisionEvents and ITriggerEvents
    // components of both sides.
    void Deliver(const PhysicsUnits& units);
    void Clear();

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    struct Change {
        uint64_t key;
        Ref<PhysicsShape> a;  // the shape placed first
        Ref<PhysicsShape> b;
        int delta;
        bool trigger;
        b2Vec2 point;
        b2Vec2 normal;  // from a towards b
    };
    struct Pair {
        uint64_t key;
        Ref<PhysicsShape> a;
        Ref<PhysicsShape> b;
        Ref<PhysicsBody> bodyA;
        Ref<PhysicsBody> bodyB;
        int touching = 0;
        bool reported = false;
        bool trigger = false;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
    };

    void record(b2Contact* contact, int delta);
    Pair& pairFor(const Change& change);
    Pair* find(uint64_t key);
    void fire(const Pair& pair, bool begin, const PhysicsUnits& units);
    static void tell(SceneObject* object, const Collision& collision, bool trigger, bool begin);

    std::array<uint32_t, Layers::kCount> matrix_{};
    std::vector<Change> changes_;
    std::vector<Change> delivering_;
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<uint64_t> touched_;
    bool inDelivery_ = false;  // a receiver stepping a frame of its own leaves the rest for later
};

}  // namespace Engine
