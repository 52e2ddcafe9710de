/*
 * Keeps the settings of a distance joint and the Box2D joint made from them. Enabling hands the
 * component to the current PhysicsState; tryMake builds the joint once both bodies exist in Box2D,
 * or reports it as waiting. Setters store the value and go through remake, which does nothing
 * until there is a state.
 */
#include "engine/physics/DistanceJoint.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ValueCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// An anchor in an object's units, as a point in its unscaled body frame.
Vec2 anchorInBody(Vec2 anchor, const Transform& transform) {
    // A Box2D body has no scale, so the scale goes into the anchor: (1,2) at scale (3,1) becomes
    // (3,2).
    Vec3 scale = transform.LossyScale();
    return {anchor.x * scale.x, anchor.y * scale.y};
}

}  // namespace

DistanceJoint::~DistanceJoint() {
    if (state_) {
        state_->RemoveJoint(*this);
    }
}

void DistanceJoint::OnEnable() {
    PhysicsState::Current().AddJoint(*this);
}

void DistanceJoint::OnDisable() {
    if (state_) {
        state_->RemoveJoint(*this);
    }
}

void DistanceJoint::SetConnectedBody(PhysicsBody* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    remake();
}

void DistanceJoint::SetAnchor(Vec2 anchor) {
    if (ValueCheck::Finite(anchor, "A joint's anchor", this)) {
        anchor_ = anchor;
        remake();
    }
}

void DistanceJoint::SetConnectedAnchor(Vec2 anchor) {
    if (ValueCheck::Finite(anchor, "A joint's connected anchor", this)) {
        connectedAnchor_ = anchor;
        remake();
    }
}

void DistanceJoint::SetDistance(float distance) {
    if (ValueCheck::Positive(distance, "A joint's distance", this)) {
        distance_ = distance;
        remake();
    }
}

void DistanceJoint::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    remake();
}

void DistanceJoint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    remake();
}

void DistanceJoint::tryMake() {
    if (!joint_ && state_ && !makeNow()) {
        state_->JointWaits();
    }
}

bool DistanceJoint::makeNow() {
    PhysicsBody* own = GetComponent<PhysicsBody>();
    if (!own || !own->Box2DBody()) {
        return false;
    }
    const PhysicsUnits& units = state_->units;
    b2DistanceJointDef def;
    def.bodyA = own->Box2DBody();
    def.localAnchorA = units.ToMetres(anchorInBody(anchor_, *own->GetTransform()));
    if (hasConnected_) {
        PhysicsBody* other = connected_.Get();
        // A joint from a body to itself is left waiting, since Box2D asserts that the two bodies
        // differ.
        if (!other || other == own || !other->Box2DBody()) {
            return false;
        }
        def.bodyB = other->Box2DBody();
        def.localAnchorB = units.ToMetres(anchorInBody(connectedAnchor_, *other->GetTransform()));
    } else {
        def.bodyB = &state_->Ground();
        // No object lies behind this anchor, so no scale is applied.
        def.localAnchorB = units.ToMetres(connectedAnchor_);
    }
    // With no stiffness, Box2D keeps a joint whose minimum is below its maximum only within those limits.
    const float length = units.ToMetres(distance_);
    def.length = length;
    def.maxLength = length;
    // A distance of 3 gives limits 0 to 3 for a rope and 3 to 3 otherwise, before the change to
    // metres.
    def.minLength = maxDistanceOnly_ ? 0.0f : length;
    def.collideConnected = enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = state_->World()->CreateJoint(&def);
    return true;
}

void DistanceJoint::unmake() {
    if (joint_) {
        state_->World()->DestroyJoint(joint_);
        joint_ = nullptr;
    }
}

// Box2D fixes a joint's bodies, anchors and collideConnected at creation, so a change means a new
// joint.
void DistanceJoint::remake() {
    if (state_) {
        unmake();
        tryMake();
    }
}

// Makes no Box2D call, unlike unmake. Clearing state_ too makes later setters only store.
void DistanceJoint::forget() {
    joint_ = nullptr;
    state_ = nullptr;
}

}  // namespace Engine
