#pragma once

#include "engine/physics/PhysicsShape.h"

namespace Engine {

// A circle about the offset, in the object's units; it grows with the larger of the object's x and
// y scales.
class CircleShape : public PhysicsShape {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void describe(FixtureBuilder& builder) const override;

private:
    float radius_ = 50.0f;
};

}  // namespace Engine
