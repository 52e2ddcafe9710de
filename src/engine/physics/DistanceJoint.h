#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace Engine {

class PhysicsBody;
class PhysicsState;

// Keeps an anchor on the body of its object at a distance from an anchor on a connected body, or from
// a fixed point in the world when it has none. With only the maximum kept, it is a rope: the two may
// come closer but not part further. Switching it off and on takes the joint out of Box2D and makes it
// again; it waits while either body is out of the world.
class DistanceJoint : public Component {
public:
    ~DistanceJoint() override;

    PhysicsBody* ConnectedBody() const { return connected_.Get(); }
    // None ties it to ConnectedAnchor as a point in the world.
    void SetConnectedBody(PhysicsBody* body);
    // In the own object's units.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected object's units, or the world's when there is no connected body.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    // In world units.
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    bool MaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);
    // Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // The Box2D joint while there is one, for inspection.
    b2Joint* Box2DJoint() const { return joint_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsState;

    // Makes the Box2D joint when both bodies are in the world, or tells the state it waits.
    void tryMake();
    bool makeNow();
    void unmake();
    void remake();
    void forget();

    Ref<PhysicsBody> connected_;
    bool hasConnected_ = false;  // a connected body was set, so a destroyed one leaves the joint waiting
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    float distance_ = 1.0f;
    bool maxDistanceOnly_ = false;
    bool enableCollision_ = false;

    PhysicsState* state_ = nullptr;
    b2Joint* joint_ = nullptr;
};

}  // namespace Engine
