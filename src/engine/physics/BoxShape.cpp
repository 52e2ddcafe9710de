/*
 * Holds a box's size and hands its outline to the fixture builder as four corners around the
 * offset.
 */
#include "engine/physics/BoxShape.h"

#include "engine/physics/ValueCheck.h"

namespace Engine {

void BoxShape::SetSize(Vec2 size) {
    // Both sides are tested before either is stored, so a refused height leaves the old width too.
    if (ValueCheck::Positive(size.x, "A box's width", this) &&
        ValueCheck::Positive(size.y, "A box's height", this)) {
        size_ = size;
        outlineChanged();
    }
}

void BoxShape::describe(FixtureBuilder& builder) const {
    Vec2 half = size_ * 0.5f;
    Vec2 c = Offset();
    const Vec2 corners[] = {{c.x - half.x, c.y - half.y},
                            {c.x + half.x, c.y - half.y},
                            {c.x + half.x, c.y + half.y},
                            {c.x - half.x, c.y + half.y}};
    builder.Convex(corners);
}

}  // namespace Engine
