/*
 * Owns the session's Box2D world and drives its fixed step. A shape being placed joins its nearest
 * body, waits while that body is out of the world, or gets a static body of its own. Step()
 * carries scene changes into Box2D through Sync(), simulates, writes poses back and then delivers
 * contacts. Components and Box2D objects point at each other, so removal, Clear() and the
 * SayGoodbye() callbacks have to cut those pointers before the memory goes.
 */
#include "engine/physics/PhysicsState.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Session.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Keeps the order of the remaining entries, and changes nothing when the entry is not in the list.
template <class T>
void eraseEntry(std::vector<T*>& list, T* entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

}  // namespace

PhysicsState& PhysicsState::Current() {
    return Session::Current().Get<PhysicsState>();
}

PhysicsState::~PhysicsState() {
    Clear();
}

b2World& PhysicsState::EnsureWorld() {
    if (!world_) {
        world_ = std::make_unique<b2World>(units.ToMetres(gravity));
        world_->SetAllowSleeping(allowSleeping);
        world_->SetContactListener(&contacts_);
        world_->SetContactFilter(&contacts_);
        world_->SetDestructionListener(this);
        contacts_.SetMatrix(Layers::CollisionMatrix());
        // Noting the version with the matrix spares the first followMatrix() a needless refilter
        // of every fixture.
        matrixVersion_ = Layers::MatrixVersion();
    }
    return *world_;
}

b2Body& PhysicsState::Ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = EnsureWorld().CreateBody(&def);
    }
    return *ground_;
}

b2Body& PhysicsState::MakeStaticHost(const Transform& transform) {
    b2BodyDef def;
    Vec3 p = transform.Position();
    float angle = PhysicsUnits::ZAngle(transform.Rotation());
    // Box2D asserts that a new body's position and angle are valid numbers, so a pose that is not
    // finite leaves the body at the origin, unturned.
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle)) {
        def.position = units.ToMetres(Vec2{p.x, p.y});
        def.angle = angle;
    }
    return *EnsureWorld().CreateBody(&def);
}

void PhysicsState::ApplyGravity() {
    if (world_) {
        world_->SetGravity(units.ToMetres(gravity));
        world_->SetAllowSleeping(allowSleeping);
    }
}

void PhysicsState::AddBody(PhysicsBody& body) {
    bodies_.push_back(&body);
    body.create(*this);
}

void PhysicsState::RemoveBody(PhysicsBody& body) {
    body.destroy();
    eraseEntry(bodies_, &body);
}

void PhysicsState::PlaceShape(PhysicsShape& shape) {
    // Set before anything else because build() reads the units through it. The serial is new at
    // each placing, so a parked shape that is placed again moves behind those placed meanwhile.
    shape.state_ = this;
    shape.serial_ = nextSerial_++;
    PhysicsBody* body = shape.nearestBody();
    if (body && body->body_) {
        body->adopt(shape);
    } else if (body) {
        ParkShape(shape);
    } else {
        standAlone(shape);
    }
}

void PhysicsState::standAlone(PhysicsShape& shape) {
    shape.placing_ = PhysicsShape::Placing::OnItsOwn;
    shape.body_ = nullptr;
    shape.host_ = &MakeStaticHost(*shape.GetTransform());
    shape.ownPose_.Remember(*shape.GetTransform());
    alone_.push_back(&shape);
    // Has to come last: build() makes the fixtures on host_, and a null body_ makes the placement
    // carry scale only.
    shape.build();
}

// state_ stays set, so UnplaceShape() can still take the shape out of waiting_. The host is
// dropped untouched; any fixtures must be gone by now.
void PhysicsState::ParkShape(PhysicsShape& shape) {
    shape.placing_ = PhysicsShape::Placing::Waiting;
    shape.body_ = nullptr;
    shape.host_ = nullptr;
    waiting_.push_back(&shape);
}

void PhysicsState::UnplaceShape(PhysicsShape& shape) {
    switch (shape.placing_) {
        case PhysicsShape::Placing::OnBody:
            shape.body_->release(shape);
            break;
        case PhysicsShape::Placing::OnItsOwn:
            shape.dropFixtures();
            world_->DestroyBody(shape.host_);
            eraseEntry(alone_, &shape);
            break;
        case PhysicsShape::Placing::Waiting:
            eraseEntry(waiting_, &shape);
            break;
        case PhysicsShape::Placing::None:
            break;
    }
    shape.placing_ = PhysicsShape::Placing::None;
    shape.body_ = nullptr;
    shape.host_ = nullptr;
    shape.state_ = nullptr;
}

void PhysicsState::AddJoint(DistanceJoint& joint) {
    joint.state_ = this;
    joints_.push_back(&joint);
    joint.tryMake();
}

void PhysicsState::RemoveJoint(DistanceJoint& joint) {
    joint.unmake();
    eraseEntry(joints_, &joint);
    joint.state_ = nullptr;
}

void PhysicsState::placeAgain() {
    if (!placeAgain_) {
        return;
    }
    placeAgain_ = false;
    // PlaceShape() may park a shape again and so add to waiting_, which must not happen to the
    // list being walked. With three parked and one body still disabled, waiting_ ends up holding
    // just that one.
    std::vector<PhysicsShape*> parked = std::move(waiting_);
    waiting_.clear();
    for (PhysicsShape* shape : parked) {
        shape->placing_ = PhysicsShape::Placing::None;
        PlaceShape(*shape);
    }
}

void PhysicsState::followMatrix() {
    const uint64_t version = Layers::MatrixVersion();
    if (version == matrixVersion_) {
        return;
    }
    matrixVersion_ = version;
    contacts_.SetMatrix(Layers::CollisionMatrix());
    // Walks the world's own list instead of bodies_, which lacks the static hosts of shapes
    // standing alone.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
}

// Shapes are placed again before poses are pushed, and joints come last so that they are tried
// against bodies already moved to their new places.
void PhysicsState::Sync() {
    if (!world_) {
        return;
    }
    followMatrix();
    placeAgain();
    for (PhysicsBody* body : bodies_) {
        body->pushPose();
    }
    for (PhysicsShape* shape : alone_) {
        shape->follow();
    }
    if (jointsWait_) {
        // Cleared before the loop, so a JointWaits() call made during it still counts for the next
        // sync.
        jointsWait_ = false;
        for (DistanceJoint* joint : joints_) {
            joint->tryMake();
        }
    }
}

void PhysicsState::Step(float seconds) {
    if (!world_) {
        return;
    }
    Sync();
    world_->Step(seconds, velocityIterations, positionIterations);
    for (PhysicsBody* body : bodies_) {
        body->pullPose();
    }
    // By now Box2D's world is no longer locked by its step, and the transforms already show the
    // new poses.
    contacts_.Deliver(units);
}

// Box2D does not call the destruction listener when a whole world is destroyed, so everything is
// told to forget before the reset. Shapes on a body are in neither list here and are left to that
// body's forget().
void PhysicsState::Clear() {
    for (PhysicsBody* body : bodies_) {
        body->forget();
    }
    for (std::vector<PhysicsShape*>* list : {&alone_, &waiting_}) {
        for (PhysicsShape* shape : *list) {
            shape->forget();
        }
        list->clear();
    }
    for (DistanceJoint* joint : joints_) {
        joint->forget();
    }
    bodies_.clear();
    joints_.clear();
    contacts_.Clear();
    placeAgain_ = false;
    jointsWait_ = false;
    ground_ = nullptr;
    world_.reset();
}

// Reached when Box2D destroys a joint along with one of its bodies. The owner lets go of the dying
// joint, and the next sync tries to make it again.
void PhysicsState::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<DistanceJoint*>(joint->GetUserData().pointer)) {
        owner->joint_ = nullptr;
        jointsWait_ = true;
    }
}

void PhysicsState::SayGoodbye(b2Fixture* fixture) {
    if (PhysicsShape* shape = PhysicsShape::OfFixture(fixture)) {
        eraseEntry(shape->fixtures_, fixture);
    }
}

}  // namespace Engine
