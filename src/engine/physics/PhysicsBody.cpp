/*
 * Joins an object's Transform to a Box2D body. Settings live in fields, so they can be set with no
 * body; create copies them into Box2D and setters then write to both. pushPose carries Transform
 * changes into Box2D and pullPose brings Box2D's movement back, each noting the resulting pose on
 * both sides so that neither takes the other's write for a new change. Shapes join through adopt
 * and leave through release, and applyMass puts the chosen mass back after Box2D recomputes its
 * own.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ValueCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

b2BodyType box2dBodyType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool finitePose(Vec3 position, float angle) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle);
}

}  // namespace

PhysicsBody::~PhysicsBody() {
    // Leaving the world clears state_, so the pointer is kept for the second call.
    if (PhysicsState* state = state_) {
        state->RemoveBody(*this);
        state->BodyGone();
    }
}

void PhysicsBody::OnEnable() {
    if (GetComponent<PhysicsBody>() != this) {
        Log::Error("An object has one physics body; the second one on " + Name() + " stays out of the world");
        return;
    }
    PhysicsState::Current().AddBody(*this);
}

void PhysicsBody::OnDisable() {
    if (state_) {
        state_->RemoveBody(*this);
    }
}

void PhysicsBody::OnDestroy() {
    PhysicsState::Current().BodyGone();
}

void PhysicsBody::create(PhysicsState& state) {
    // Set first because writeTransform below reads the units through it.
    state_ = &state;
    const Transform& transform = *GetTransform();
    Vec3 position = transform.Position();
    float angle = PhysicsUnits::ZAngle(transform.Rotation());
    b2BodyDef def;
    def.type = box2dBodyType(type_);
    // A bad pose leaves the definition at its defaults, the origin with angle 0.
    if (finitePose(position, angle)) {
        def.position = state.units.ToMetres(Vec2{position.x, position.y});
        def.angle = angle;
    }
    def.linearVelocity = state.units.ToMetres(velocity_);
    def.angularVelocity = PhysicsUnits::ToRadians(angularVelocity_);
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = state.EnsureWorld().CreateBody(&def);
    if (finitePose(position, angle)) {
        pose_.Remember(transform);
        rememberBox2dPose();
    } else {
        Log::Error("A body's pose must be finite numbers; " + Name() + " starts at the origin");
        writeTransform();
    }
    // Shapes already placed elsewhere (waiting, on their own, or on a body further up) that belong here.
    for (PhysicsShape* shape : GetSceneObject()->GetComponentsInChildren<PhysicsShape>()) {
        // nearestBody leaves out shapes that belong to another body further down.
        if (shape->state_ && shape->body_ != this && shape->nearestBody() == this) {
            state.UnplaceShape(*shape);
            state.PlaceShape(*shape);
        }
    }
    applyMass();
}

void PhysicsBody::destroy() {
    // Read from Box2D while the body still exists, so the next create starts with the same motion.
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    // The list is emptied before the loop, so nothing called from it can change the list being
    // walked.
    std::vector<PhysicsShape*> shapes = std::move(shapes_);
    shapes_.clear();
    childShapes_.clear();
    for (PhysicsShape* shape : shapes) {
        // DestroyBody frees the body's fixtures, so the shapes must let go of theirs first.
        shape->dropFixtures();
        state_->ParkShape(*shape);
    }
    state_->World()->DestroyBody(body_);
    body_ = nullptr;
    state_ = nullptr;
}

// Unlike destroy, calls nothing in Box2D and keeps the velocities last stored rather than the
// current ones.
void PhysicsBody::forget() {
    for (PhysicsShape* shape : shapes_) {
        shape->forget();
    }
    shapes_.clear();
    childShapes_.clear();
    body_ = nullptr;
    state_ = nullptr;
}

void PhysicsBody::adopt(PhysicsShape& shape) {
    shape.placing_ = PhysicsShape::Placing::OnBody;
    shape.body_ = this;
    shape.host_ = body_;
    shapes_.push_back(&shape);
    // childShapes_ is the part of shapes_ that sits on other objects, which can move relative to
    // the body.
    if (shape.GetSceneObject() != GetSceneObject()) {
        childShapes_.push_back(&shape);
    }
    shape.build();
}

void PhysicsBody::release(PhysicsShape& shape) {
    shape.dropFixtures();
    std::erase(shapes_, &shape);
    std::erase(childShapes_, &shape);
    // Box2D recomputes the mass when fixtures go, which would undo a mass that was set.
    applyMass();
}

void PhysicsBody::applyMass() {
    if (!body_) {
        return;
    }
    // Starts from the mass the densities give, not from an earlier override, so repeated calls
    // agree. A mass_ of zero or less keeps that result.
    body_->ResetMassData();
    if (mass_ <= 0.0f || type_ != BodyType::Dynamic) {
        return;
    }
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia grows in step with mass: fixtures of mass 2 and inertia 3 with mass_ 4 give 6. The
    // other branch avoids a division by zero.
    data.I = data.mass > 0.0f ? data.I * (mass_ / data.mass) : 0.0f;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void PhysicsBody::pushPose() {
    const Transform& transform = *GetTransform();
    const bool moved = pose_.PositionChanged(transform);
    const bool turned = pose_.RotationChanged(transform);
    if (moved || turned) {
        Vec3 position = transform.Position();
        // An unchanged rotation keeps Box2D's own angle, which may have wound past a full turn.
        float angle = turned ? PhysicsUnits::ZAngle(transform.Rotation()) : body_->GetAngle();
        if (finitePose(position, angle)) {
            body_->SetTransform(state_->units.ToMetres(Vec2{position.x, position.y}), angle);
            // SetTransform does not wake a sleeping body, which would otherwise hang where it was
            // put.
            wake();
            pose_.Remember(transform);
            rememberBox2dPose();
        } else {
            Log::Error("A body's pose must be finite numbers; " + Name() + " keeps its last good pose");
            // Overwrites the bad pose, so the next push finds nothing changed.
            writeTransform();
        }
    }
    // Runs even when the body stood still, since child shapes may have moved.
    shapesFollow(transform);
}

void PhysicsBody::shapesFollow(const Transform& transform) {
    const Vec3 scale = transform.LossyScale();
    const int layer = GetSceneObject()->Layer();
    // While the scale and layer of the body's own object hold, only child shapes need to follow.
    // Bits are compared because a NaN is unequal to itself and would count as a change each time.
    const bool same = std::bit_cast<uint32_t>(scale.x) == std::bit_cast<uint32_t>(scaleSeen_.x) &&
                      std::bit_cast<uint32_t>(scale.y) == std::bit_cast<uint32_t>(scaleSeen_.y) &&
                      layer == layerSeen_;
    scaleSeen_ = scale;
    layerSeen_ = layer;
    for (PhysicsShape* shape : same ? childShapes_ : shapes_) {
        shape->follow();
    }
}

void PhysicsBody::wake() {
    if (type_ != BodyType::Static) {
        body_->SetAwake(true);
    }
}

void PhysicsBody::pullPose() {
    if (type_ == BodyType::Static) {
        return;
    }
    const b2Vec2& at = body_->GetPosition();
    // Exact comparison works because the noted values are copies of Box2D's own. A body at rest
    // leaves its Transform untouched.
    if (at.x != writtenAt_.x || at.y != writtenAt_.y || body_->GetAngle() != writtenAngle_) {
        writeTransform();
    }
}

// Read back from Box2D, not taken from the caller, so pullPose compares like with like.
void PhysicsBody::rememberBox2dPose() {
    writtenAt_ = {body_->GetPosition().x, body_->GetPosition().y};
    writtenAngle_ = body_->GetAngle();
}

void PhysicsBody::writeTransform() {
    Transform& transform = *GetTransform();
    Vec2 position = state_->units.ToUnits(body_->GetPosition());
    // Box2D has no z, so the Transform keeps its own.
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetRotation(PhysicsUnits::ZRotation(body_->GetAngle()));
    // Without this pushPose would take the write for a change made from outside and send it back.
    pose_.Remember(transform);
    rememberBox2dPose();
}

void PhysicsBody::SetType(BodyType type) {
    type_ = type;
    if (body_) {
        body_->SetType(box2dBodyType(type));
        // Box2D's SetType resets the mass data.
        applyMass();
    }
}

void PhysicsBody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) {
        body_->SetEnabled(simulated);
    }
}

float PhysicsBody::Mass() const {
    // Box2D's figure can differ from mass_: a static body reports 0.
    return body_ ? body_->GetMass() : mass_;
}

void PhysicsBody::SetMass(float kilograms) {
    if (ValueCheck::Positive(kilograms, "A body's mass", this)) {
        mass_ = kilograms;
        applyMass();
    }
}

void PhysicsBody::SetLinearDrag(float drag) {
    if (ValueCheck::NotNegative(drag, "A body's linear drag", this)) {
        linearDrag_ = drag;
        if (body_) {
            body_->SetLinearDamping(drag);
        }
    }
}

void PhysicsBody::SetAngularDrag(float drag) {
    if (ValueCheck::NotNegative(drag, "A body's angular drag", this)) {
        angularDrag_ = drag;
        if (body_) {
            body_->SetAngularDamping(drag);
        }
    }
}

void PhysicsBody::SetGravityScale(float scale) {
    if (ValueCheck::Finite(scale, "A body's gravity scale", this)) {
        gravityScale_ = scale;
        if (body_) {
            body_->SetGravityScale(scale);
        }
    }
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation also resets the mass data.
        applyMass();
    }
}

Vec2 PhysicsBody::Velocity() const {
    return body_ ? state_->units.ToUnits(body_->GetLinearVelocity()) : velocity_;
}

void PhysicsBody::SetVelocity(Vec2 unitsPerSecond) {
    if (ValueCheck::Finite(unitsPerSecond, "A body's velocity", this)) {
        velocity_ = unitsPerSecond;
        if (body_) {
            body_->SetLinearVelocity(state_->units.ToMetres(unitsPerSecond));
        }
    }
}

float PhysicsBody::AngularVelocity() const {
    return body_ ? PhysicsUnits::ToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    if (ValueCheck::Finite(degreesPerSecond, "A body's angular velocity", this)) {
        angularVelocity_ = degreesPerSecond;
        if (body_) {
            body_->SetAngularVelocity(PhysicsUnits::ToRadians(degreesPerSecond));
        }
    }
}

void PhysicsBody::AddForce(Vec2 force) {
    // With no body the force is dropped, not stored. The true wakes a sleeping body.
    if (ValueCheck::Finite(force, "A force", this) && body_) {
        body_->ApplyForceToCenter(state_->units.ToMetres(force), true);
    }
}

void PhysicsBody::AddImpulse(Vec2 impulse) {
    if (ValueCheck::Finite(impulse, "An impulse", this) && body_) {
        body_->ApplyLinearImpulseToCenter(state_->units.ToMetres(impulse), true);
    }
}

void PhysicsBody::AddTorque(float torque) {
    if (ValueCheck::Finite(torque, "A torque", this) && body_) {
        // Torque is force times arm and holds length twice, so it is converted twice: with 100
        // units to a metre, 10000 becomes 100 and then 1.
        body_->ApplyTorque(state_->units.ToMetres(state_->units.ToMetres(torque)), true);
    }
}

Vec2 PhysicsBody::Position() const {
    Vec3 p = GetTransform()->Position();
    return {p.x, p.y};
}

void PhysicsBody::SetPosition(Vec2 position) {
    if (!ValueCheck::Finite(position, "A body's position", this)) {
        return;
    }
    Transform& transform = *GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    if (body_) {
        // Sent at once rather than at the next pushPose, and with Box2D's own angle kept.
        body_->SetTransform(state_->units.ToMetres(position), body_->GetAngle());
        wake();
        pose_.Remember(transform);
        rememberBox2dPose();
    }
}

float PhysicsBody::Rotation() const {
    return GetTransform()->Rotation().EulerAngles().z;
}

void PhysicsBody::SetRotation(float degrees) {
    if (!ValueCheck::Finite(degrees, "A body's rotation", this)) {
        return;
    }
    Transform& transform = *GetTransform();
    float radians = PhysicsUnits::ToRadians(degrees);
    transform.SetRotation(PhysicsUnits::ZRotation(radians));
    if (body_) {
        // The angle is not wrapped: 450 degrees reaches Box2D as about 7.85 radians.
        body_->SetTransform(body_->GetPosition(), radians);
        wake();
        pose_.Remember(transform);
        rememberBox2dPose();
    }
}

}  // namespace Engine
