#pragma once

#include <box2d/b2_fixture.h>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace Engine {

// Where a shape's object sits in the frame of the body that carries it, in world units and radians,
// and the object's scale in the world. A shape on the body's own object sits at the origin.
struct ShapePlacement {
    Vec2 position{};
    float angle = 0.0f;
    Vec2 scale{1.0f, 1.0f};

    // By bits, so that a scale which is not a number does not read as a change at every step; field by
    // field, since a block compare would read back in wide loads what was just written float by float.
    friend bool operator==(const ShapePlacement& a, const ShapePlacement& b) {
        return same(a.position.x, b.position.x) && same(a.position.y, b.position.y) &&
               same(a.angle, b.angle) && same(a.scale.x, b.scale.x) && same(a.scale.y, b.scale.y);
    }

private:
    static bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
};

// Makes the fixtures of one shape from outlines given in its object's own units: each is scaled,
// placed in the body's frame and turned into metres. An outline that is too small for Box2D at this
// scale (a zero scale, say) makes no fixture rather than a degenerate one.
class FixtureBuilder {
public:
    FixtureBuilder(b2Body& host, const ShapePlacement& placement, const PhysicsUnits& units,
                   const b2FixtureDef& def, std::vector<b2Fixture*>& made);

    void Circle(Vec2 center, float radius);
    // A convex outline of at most b2_maxPolygonVertices points, in either winding.
    void Convex(std::span<const Vec2> points);

private:
    b2Vec2 place(Vec2 local) const;
    void make(const b2Shape& shape);

    b2Body& host_;
    ShapePlacement placement_;
    PhysicsUnits units_;
    b2FixtureDef def_;
    std::vector<b2Fixture*>& made_;
    float cos_;
    float sin_;
};

}  // namespace Engine
