#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/TrackedPose.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsBody;
class PhysicsState;

// The outline a body collides with. A shape belongs to the nearest PhysicsBody on its object or above
// it: the shapes of a body's object and of its children without a body of their own make one compound
// body. A shape with no body anywhere above it stands still where its object is, as a static shape of
// its own. It follows its object's scale, and its place under the body, by making its fixtures again
// when they change; a shape moved under another body joins that one when it is enabled again. Density
// is in kilograms per square metre; a trigger only reports overlaps.
class PhysicsShape : public Component {
public:
    ~PhysicsShape() override;

    // Where the outline sits in the object's own units.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounce() const { return bounce_; }
    void SetBounce(float bounce);
    float Density() const { return density_; }
    void SetDensity(float density);

    // The body it is part of; none while it stands on its own or waits for its body to be enabled.
    PhysicsBody* AttachedBody() const { return body_; }
    // Its Box2D fixtures (a concave outline has several), for inspection.
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
    // The shape a fixture was made for; none for a fixture made outside the engine.
    static PhysicsShape* OfFixture(const b2Fixture* fixture);

protected:
    // Hands the outline, in the object's own units and with the offset applied, to `builder`.
    virtual void describe(FixtureBuilder& builder) const = 0;
    // The outline changed: the fixtures are made again.
    void outlineChanged();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsState;
    friend class PhysicsBody;
    friend class ContactRecorder;
    friend class ShapeQuery;

    enum class Placing : uint8_t { None, Waiting, OnBody, OnItsOwn };

    b2FixtureDef fixtureDef() const;
    ShapePlacement currentPlacement() const;
    // The body this shape belongs to, passing over one that is being destroyed.
    PhysicsBody* nearestBody() const;
    void build();
    void dropFixtures();
    // Brings the fixtures up to date with the object's scale, place and layer.
    void follow();
    // Moves the static body of a shape on its own to where its object now is.
    void followAlone();
    void forget();

    Vec2 offset_{};
    bool trigger_ = false;
    float friction_ = 0.2f;
    float bounce_ = 0.0f;
    float density_ = 1.0f;

    PhysicsState* state_ = nullptr;  // set while the state knows the shape
    Placing placing_ = Placing::None;
    PhysicsBody* body_ = nullptr;
    b2Body* host_ = nullptr;  // the body's Box2D body, or the static one it stands on alone
    std::vector<b2Fixture*> fixtures_;
    ShapePlacement placement_;
    TrackedPose ownPose_;  // where the static body of a shape on its own was put
    int layer_ = 0;
    uint32_t serial_ = 0;  // order of placing, which orders its contact events
};

}  // namespace Engine
