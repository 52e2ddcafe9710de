#pragma once

#include "engine/physics/PhysicsShape.h"

namespace Engine {

// A rectangle centred on the offset, its sides along the object's axes, in the object's units.
class BoxShape : public PhysicsShape {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void describe(FixtureBuilder& builder) const override;

private:
    Vec2 size_{100.0f, 100.0f};
};

}  // namespace Engine
