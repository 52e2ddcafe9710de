#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/TrackedPose.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

class PhysicsShape;
class PhysicsState;

enum class BodyType { Dynamic, Kinematic, Static };

// A rigid body in the physics world, made from the shapes on its object and on its children. It is in
// the world while it is enabled on an active object. Before each physics step, a pose that game code
// gave the transform is carried into the body; after it, the simulated pose is written back to the
// transform. Velocities are in world units and degrees per second, force in kilogram world units per
// second squared, torque in kilogram square world units per second squared; a refused value is logged
// and the body keeps its last good state.
class PhysicsBody : public Component {
public:
    ~PhysicsBody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    // A body that is not simulated keeps its pose and touches nothing, until simulated again.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // The shapes' densities give the mass unless one is set here.
    float Mass() const;
    void SetMass(float kilograms);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

    // The object's place in the world and its turn about z in degrees; setting them moves the
    // transform and the body at once, as a teleport.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    // The Box2D body while there is one, for inspection.
    b2Body* Box2DBody() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsState;
    friend class PhysicsShape;

    void create(PhysicsState& state);
    void destroy();
    void adopt(PhysicsShape& shape);
    void release(PhysicsShape& shape);
    void applyMass();
    // Carries a pose game code gave the transform into Box2D, and makes the shapes follow.
    void pushPose();
    void shapesFollow(const Transform& transform);
    // Writes the simulated pose back to the transform.
    void pullPose();
    void writeTransform();
    void rememberBox2dPose();
    // A body placed anew may be resting against nothing now.
    void wake();
    void forget();

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    float mass_ = 0.0f;  // 0: from the shapes
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.0f;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    Vec2 velocity_{};               // kept while there is no Box2D body
    float angularVelocity_ = 0.0f;  // degrees per second, likewise

    PhysicsState* state_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<PhysicsShape*> shapes_;
    std::vector<PhysicsShape*> childShapes_;  // those of shapes_ on objects below the body's own
    // The object's scale and layer when every shape last followed them: while they hold, only the
    // children's shapes, whose place under the body may change, need to be looked at.
    Vec3 scaleSeen_{};
    int layerSeen_ = -1;
    TrackedPose pose_;
    // Box2D's pose when it was last written to the transform or taken from it, in metres and radians: a
    // body that moved in the step it fell asleep in still has that last move written back.
    Vec2 writtenAt_{};
    float writtenAngle_ = 0.0f;
};

}  // namespace Engine
