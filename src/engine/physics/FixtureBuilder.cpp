/*
 * Turns circles and convex outlines into Box2D fixtures on one body. Both paths put their points
 * through place, skip outlines of unusable size, and end in make, which appends the fixture to the
 * caller's list. The host and that list are held by reference and must outlive the builder.
 */
#include "engine/physics/FixtureBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Box2D welds points closer than half its linear slop and cannot take a polygon left with fewer than
// three or with no area; it would put a unit box in its place.
bool box2dTakesPolygon(const b2Vec2* points, int count) {
    constexpr float kWeld = 0.5f * b2_linearSlop;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool apart = true;
        for (int j = 0; j < i && apart; ++j) {
            // Compared with earlier points that were not counted too, so kept is never above the
            // number Box2D keeps.
            apart = b2DistanceSquared(points[i], points[j]) >= kWeld * kWeld;
        }
        kept += apart ? 1 : 0;
    }
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        twiceArea += b2Cross(points[i], points[(i + 1) % count]);
    }
    return kept >= 3 && std::fabs(twiceArea) > 2.0f * b2_linearSlop * b2_linearSlop;
}

}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& host, const ShapePlacement& placement, const PhysicsUnits& units,
                               const b2FixtureDef& def, std::vector<b2Fixture*>& made)
    : host_(host),
      placement_(placement),
      units_(units),
      def_(def),
      made_(made),
      cos_(std::cos(placement.angle)),
      sin_(std::sin(placement.angle)) {}

// Scale, turn, then shift: at scale (2,1), a quarter turn and position (5,0), local (1,0) goes to
// (2,0), (0,2) and (5,2) before metres.
b2Vec2 FixtureBuilder::place(Vec2 local) const {
    Vec2 scaled{local.x * placement_.scale.x, local.y * placement_.scale.y};
    Vec2 turned{cos_ * scaled.x - sin_ * scaled.y, sin_ * scaled.x + cos_ * scaled.y};
    return units_.ToMetres(turned + placement_.position);
}

void FixtureBuilder::Circle(Vec2 center, float radius) {
    // A circle cannot be stretched, so the larger scale wins, sign ignored: radius 1 at (2,-3)
    // becomes 3.
    float scale = std::max(std::fabs(placement_.scale.x), std::fabs(placement_.scale.y));
    float metres = units_.ToMetres(radius * scale);
    if (!std::isfinite(metres) || metres <= 0.0f) {
        return;
    }
    b2CircleShape circle;
    circle.m_p = place(center);
    circle.m_radius = metres;
    make(circle);
}

void FixtureBuilder::Convex(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        return;
    }
    b2Vec2 placed[b2_maxPolygonVertices];
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        placed[i] = place(points[static_cast<size_t>(i)]);
        if (!placed[i].IsValid()) {
            return;
        }
    }
    if (!box2dTakesPolygon(placed, count)) {
        return;
    }
    b2PolygonShape polygon;
    // Set builds the hull itself, so a winding flipped by a negative scale does not matter.
    polygon.Set(placed, count);
    make(polygon);
}

void FixtureBuilder::make(const b2Shape& shape) {
    // CreateFixture clones the shape, so the pointer to a local is needed only for the call.
    b2FixtureDef def = def_;
    def.shape = &shape;
    made_.push_back(host_.CreateFixture(&def));
}

}  // namespace Engine
