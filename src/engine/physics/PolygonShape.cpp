/*
 * Checks an outline, has it split into convex pieces and gives the builder one convex shape per
 * piece. SetPoints is where outline and pieces change, and describe reads the pieces alone.
 */
#include "engine/physics/PolygonShape.h"

#include <box2d/b2_settings.h>

#include "engine/core/Log.h"
#include "engine/physics/ValueCheck.h"

namespace Engine {

bool PolygonShape::SetPoints(std::vector<Vec2> points) {
    for (Vec2 point : points) {
        if (!ValueCheck::Finite(point, "A polygon's point", this)) {
            return false;
        }
    }
    if (points.size() < 3) {
        Log::Error("A polygon needs at least three points; " + std::to_string(points.size()) +
                   " refused on " + Name());
        return false;
    }
    std::vector<ConvexPartition::Piece> pieces = ConvexPartition::Split(points, b2_maxPolygonVertices);
    if (pieces.empty()) {
        Log::Error("A polygon's points must enclose an area without crossing; the outline on " + Name() +
                   " refused");
        return false;
    }
    // Both are replaced only after every check has passed, so a refusal leaves the old outline
    // with its matching pieces.
    points_ = std::move(points);
    pieces_ = std::move(pieces);
    outlineChanged();
    return true;
}

void PolygonShape::describe(FixtureBuilder& builder) const {
    std::vector<Vec2> placed;
    for (const ConvexPartition::Piece& piece : pieces_) {
        placed.clear();
        for (Vec2 point : piece) {
            // The offset is added to a copy, so the stored pieces stay free of it.
            placed.push_back(point + Offset());
        }
        builder.Convex(placed);
    }
}

}  // namespace Engine
