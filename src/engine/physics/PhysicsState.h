#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsUnits.h"

class b2Body;
class b2World;

namespace Engine {

class DistanceJoint;
class PhysicsBody;
class PhysicsShape;
class Transform;

// The physics of one session: the settings, the Box2D world (made when the first body or shape needs
// it), and every body, shape and joint in it. Engine-internal; game code goes through PhysicsWorld and
// the components. When the world goes, on a reset or at the session's end, each component still in it
// is told to forget its Box2D part, so none is left holding freed memory.
class PhysicsState : private b2DestructionListener {
public:
    static PhysicsState& Current();

    PhysicsState() = default;
    ~PhysicsState() override;
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;

    Vec2 gravity{0.0f, -981.0f};  // world units per second squared
    PhysicsUnits units;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool allowSleeping = true;
    std::vector<PhysicsShape*> queryHits;  // room the queries reuse

    b2World* World() const { return world_.get(); }
    b2World& EnsureWorld();
    // A static body at the world's origin, for joints tied to a point in the world.
    b2Body& Ground();
    b2Body& MakeStaticHost(const Transform& transform);
    void ApplyGravity();

    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);
    // A body was destroyed: the shapes waiting for one look for another at the next sync.
    void BodyGone() { placeAgain_ = true; }
    void PlaceShape(PhysicsShape& shape);
    void UnplaceShape(PhysicsShape& shape);
    // A shape whose body left the world waits for it.
    void ParkShape(PhysicsShape& shape);
    void AddJoint(DistanceJoint& joint);
    void RemoveJoint(DistanceJoint& joint);
    // A joint waits for its bodies: the next sync tries the waiting joints again.
    void JointWaits() { jointsWait_ = true; }

    // Brings Box2D up to date with the scene: poses and scales game code changed, layers, shapes whose
    // body went, joints waiting for their bodies.
    void Sync();
    // One fixed step: sync, Box2D's step, poses written back, contacts delivered.
    void Step(float seconds);
    // Takes the world down; every setting stays.
    void Clear();

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void placeAgain();
    void followMatrix();
    void standAlone(PhysicsShape& shape);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    ContactRecorder contacts_;
    uint64_t matrixVersion_ = 0;
    uint32_t nextSerial_ = 1;
    bool placeAgain_ = false;
    bool jointsWait_ = false;
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsShape*> alone_;    // shapes on a static body of their own
    std::vector<PhysicsShape*> waiting_;  // shapes whose body is out of the world
    std::vector<DistanceJoint*> joints_;
};

}  // namespace Engine
