/*
 * Turns a shape's outline into fixtures on a Box2D body and keeps them in step with the scene.
 * PhysicsState chooses the host body and calls build(); later follow() compares layer and
 * placement with those last used and refilters or rebuilds. Friction, bounce, density and trigger
 * are written straight to live fixtures, while an outline change makes them all again. Nothing may
 * be built before state_ and host_ are set.
 */
#include "engine/physics/PhysicsShape.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ValueCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

PhysicsShape::~PhysicsShape() {
    if (state_) {
        state_->UnplaceShape(*this);
    }
}

PhysicsShape* PhysicsShape::OfFixture(const b2Fixture* fixture) {
    // Box2D 2.4 reads user data only through a non-const fixture.
    return reinterpret_cast<PhysicsShape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

void PhysicsShape::OnEnable() {
    PhysicsState::Current().PlaceShape(*this);
}

void PhysicsShape::OnDisable() {
    if (state_) {
        state_->UnplaceShape(*this);
    }
}

void PhysicsShape::SetOffset(Vec2 offset) {
    if (ValueCheck::Finite(offset, "A shape's offset", this)) {
        offset_ = offset;
        outlineChanged();
    }
}

void PhysicsShape::SetTrigger(bool trigger) {
    trigger_ = trigger;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetSensor(trigger);
    }
}

// Box2D mixes the friction of two fixtures when it creates their contact, so a contact that
// already exists keeps its old value.
void PhysicsShape::SetFriction(float friction) {
    if (ValueCheck::NotNegative(friction, "A shape's friction", this)) {
        friction_ = friction;
        for (b2Fixture* fixture : fixtures_) {
            fixture->SetFriction(friction);
        }
    }
}

void PhysicsShape::SetBounce(float bounce) {
    if (ValueCheck::NotNegative(bounce, "A shape's bounce", this)) {
        bounce_ = bounce;
        for (b2Fixture* fixture : fixtures_) {
            fixture->SetRestitution(bounce);
        }
    }
}

void PhysicsShape::SetDensity(float density) {
    if (ValueCheck::NotNegative(density, "A shape's density", this)) {
        density_ = density;
        for (b2Fixture* fixture : fixtures_) {
            fixture->SetDensity(density);
        }
        // Box2D keeps a body's old mass after SetDensity() until it is worked out again. A shape
        // on its own stands on a static body, where mass plays no part.
        if (body_) {
            body_->applyMass();
        }
    }
}

void PhysicsShape::outlineChanged() {
    // Without a host there is nothing to rebuild; the new outline is read when the shape is next
    // placed.
    if (host_) {
        build();
    }
}

b2FixtureDef PhysicsShape::fixtureDef() const {
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounce_;
    def.density = density_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return def;
}

ShapePlacement PhysicsShape::currentPlacement() const {
    const Transform& own = *GetTransform();
    Vec3 scale = own.LossyScale();
    ShapePlacement placement;
    placement.scale = {scale.x, scale.y};
    if (!body_ || body_->GetSceneObject() == GetSceneObject()) {
        return placement;
    }
    // From the object's own local pose up to the body's object: those poses stay put while the body
    // moves and turns, so the placement does not drift with rounding and rebuild at every step.
    const Transform* host = body_->GetTransform();
    // Each round takes the point one level up. A shape at local (10, 0) under a parent at (5, 0),
    // turned 90 degrees and scaled by 2, gives (10, 0), then (5, 20).
    Vec3 position{};
    Quaternion rotation{};
    for (const Transform* t = &own; t && t != host; t = t->Parent()) {
        position = t->LocalPosition() + t->LocalRotation() * Vec3::Scale(position, t->LocalScale());
        rotation = t->LocalRotation() * rotation;
    }
    // A Box2D body has no scale, so the host's is worked into the offset: (5, 20) under a host
    // scaled by 3 becomes (15, 60).
    Vec3 hostScale = host->LossyScale();
    placement.position = {position.x * hostScale.x, position.y * hostScale.y};
    placement.angle = PhysicsUnits::ZAngle(rotation);
    return placement;
}

PhysicsBody* PhysicsShape::nearestBody() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        PhysicsBody* body = t->GetSceneObject()->GetComponent<PhysicsBody>();
        // A disabled body is still an answer here: PlaceShape() then parks the shape instead of
        // letting it stand alone.
        if (body && !body->IsDestroyRequested()) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsShape::build() {
    dropFixtures();
    placement_ = currentPlacement();
    layer_ = GetSceneObject()->Layer();
    FixtureBuilder builder(*host_, placement_, state_->units, fixtureDef(), fixtures_);
    describe(builder);
    if (body_) {
        // Box2D recomputes a body's mass as fixtures come and go, so the body settles it again
        // once they are all made.
        body_->applyMass();
    }
}

void PhysicsShape::dropFixtures() {
    // Box2D does not call SayGoodbye() for a fixture destroyed directly, so fixtures_ stays
    // unchanged during the loop and is emptied after it.
    for (b2Fixture* fixture : fixtures_) {
        host_->DestroyFixture(fixture);
    }
    fixtures_.clear();
}

void PhysicsShape::follow() {
    if (placing_ == Placing::OnItsOwn) {
        followAlone();
    }
    if (GetSceneObject()->Layer() != layer_) {
        layer_ = GetSceneObject()->Layer();
        for (b2Fixture* fixture : fixtures_) {
            fixture->Refilter();
        }
    }
    if (!(currentPlacement() == placement_)) {
        build();
    }
}

void PhysicsShape::followAlone() {
    const Transform& transform = *GetTransform();
    if (!ownPose_.Changed(transform)) {
        return;
    }
    ownPose_.Remember(transform);
    Vec3 position = transform.Position();
    float angle = PhysicsUnits::ZAngle(transform.Rotation());
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
        Log::Error("A shape's pose must be finite numbers; " + Name() + " stays where it was");
        return;
    }
    host_->SetTransform(state_->units.ToMetres(Vec2{position.x, position.y}), angle);
}

// The world is about to free the fixtures and the host, so the pointers are dropped without
// destroying anything. With state_ null, a later OnDisable() or destructor does nothing.
void PhysicsShape::forget() {
    fixtures_.clear();
    placing_ = Placing::None;
    body_ = nullptr;
    host_ = nullptr;
    state_ = nullptr;
}

}  // namespace Engine
