#pragma once

#include <vector>

#include "engine/physics/ConvexPartition.h"
#include "engine/physics/PhysicsShape.h"

namespace Engine {

// An outline of points in the object's units, moved by the offset. A concave outline is split into
// convex pieces Box2D can take, each one fixture of the same shape.
class PolygonShape : public PhysicsShape {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    // Refused with a logged error, keeping the outline it had, when a point is not a number, when
    // there are fewer than three, or when they enclose no area or cross themselves.
    bool SetPoints(std::vector<Vec2> points);
    const std::vector<ConvexPartition::Piece>& Pieces() const { return pieces_; }

protected:
    void describe(FixtureBuilder& builder) const override;

private:
    std::vector<Vec2> points_;
    std::vector<ConvexPartition::Piece> pieces_;
};

}  // namespace Engine
