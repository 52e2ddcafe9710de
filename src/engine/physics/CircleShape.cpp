/*
 * Keeps a circle's radius, taking a new one when it passes the check, and gives the builder that
 * circle at the offset.
 */
#include "engine/physics/CircleShape.h"

#include "engine/physics/ValueCheck.h"

namespace Engine {

void CircleShape::SetRadius(float radius) {
    if (ValueCheck::Positive(radius, "A circle's radius", this)) {
        radius_ = radius;
        outlineChanged();
    }
}

void CircleShape::describe(FixtureBuilder& builder) const {
    builder.Circle(Offset(), radius_);
}

}  // namespace Engine
