/*
 * Finds shapes at a point, in a circle or along a ray by asking the Box2D world and mapping its
 * fixtures back to shapes. Each query checks its values, calls Sync, converts to metres and only
 * then asks the world. Point and Circle gather into the state's shared queryHits, which inOrder
 * sorts, copies out and empties, so one such query must finish before the next begins on the same
 * state. Ray keeps its nearest hit in a local callback instead.
 */
#include "engine/physics/ShapeQuery.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ValueCheck.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Collects the fixtures whose shapes pass `test` into the state's list of hits, which keeps its room
// from one query to the next.
template <class Test>
class FixtureCollector : public b2QueryCallback {
public:
    FixtureCollector(std::vector<PhysicsShape*>& hits, Test test) : hits_(hits), test_(test) {}

    // Box2D calls this for each fixture whose bounds overlap the box, which is only a coarse
    // filter, so the test decides. A shape with several fixtures can be added several times;
    // inOrder removes the repeats.
    bool ReportFixture(b2Fixture* fixture) override {
        PhysicsShape* shape = PhysicsShape::OfFixture(fixture);
        if (shape && test_(*shape, *fixture)) {
            hits_.push_back(shape);
        }
        // True tells Box2D to go on; false would end the query at this fixture.
        return true;
    }

private:
    std::vector<PhysicsShape*>& hits_;
    Test test_;
};

template <class Test>
void collectFixtures(b2World& world, const b2AABB& box, std::vector<PhysicsShape*>& hits, Test test) {
    FixtureCollector<Test> collector(hits, test);
    world.QueryAABB(&collector, box);
}

}  // namespace

bool ShapeQuery::onLayers(const PhysicsShape& shape, uint32_t mask) {
    return (Layers::Bit(shape.GetSceneObject()->Layer()) & mask) != 0;
}

// Sorting by serial_ brings the repeats of a shape together, as std::unique needs, and frees the
// order from that of Box2D's tree. Hits beyond the span are dropped and not counted: 5 distinct
// hits into a span of 3 write the first 3 and answer 3.
int ShapeQuery::inOrder(std::vector<PhysicsShape*>& hits, std::span<PhysicsShape*> results) {
    std::sort(hits.begin(), hits.end(),
              [](const PhysicsShape* a, const PhysicsShape* b) { return a->serial_ < b->serial_; });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    const size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    // The collector only appends, so hits left here would turn up in the next query.
    hits.clear();
    return static_cast<int>(count);
}

int ShapeQuery::Point(PhysicsState& state, Vec2 point, uint32_t mask, std::span<PhysicsShape*> results) {
    if (!ValueCheck::Finite(point, "A query's point", nullptr) || !state.World()) {
        return 0;
    }
    state.Sync();
    const b2Vec2 p = state.units.ToMetres(point);
    // A box of no size still meets the fixtures whose bounds hold the point; TestPoint then checks
    // the exact outline.
    collectFixtures(*state.World(), b2AABB{p, p}, state.queryHits,
                    [p, mask](const PhysicsShape& shape, const b2Fixture& fixture) {
                        return onLayers(shape, mask) && fixture.TestPoint(p);
                    });
    return inOrder(state.queryHits, results);
}

int ShapeQuery::Circle(PhysicsState& state, Vec2 center, float radius, uint32_t mask,
                       std::span<PhysicsShape*> results) {
    if (!ValueCheck::Finite(center, "A query's centre", nullptr) ||
        !ValueCheck::Positive(radius, "A query's radius", nullptr) || !state.World()) {
        return 0;
    }
    state.Sync();
    b2CircleShape circle;
    circle.m_radius = state.units.ToMetres(radius);
    // The circle's own centre stays at its default of zero, so this transform alone places it.
    const b2Transform at(state.units.ToMetres(center), b2Rot(0.0f));
    const b2Vec2 reach(circle.m_radius, circle.m_radius);
    // The corners of the box lie outside the circle, so b2TestOverlap has to settle what the box
    // lets through.
    collectFixtures(*state.World(), b2AABB{at.p - reach, at.p + reach}, state.queryHits,
                    [&circle, &at, mask](const PhysicsShape& shape, const b2Fixture& fixture) {
                        return onLayers(shape, mask) && b2TestOverlap(&circle, 0, fixture.GetShape(), 0, at,
                                                                      fixture.GetBody()->GetTransform());
                    });
    return inOrder(state.queryHits, results);
}

std::optional<RaycastHit> ShapeQuery::Ray(PhysicsState& state, Vec2 origin, Vec2 direction, float distance,
                                          uint32_t mask) {
    // A zero direction is finite, yet has no length to divide by below, so its magnitude is
    // checked as well.
    if (!ValueCheck::Finite(origin, "A ray's origin", nullptr) ||
        !ValueCheck::Finite(direction, "A ray's direction", nullptr) ||
        !ValueCheck::Positive(direction.Magnitude(), "A ray direction's length", nullptr) ||
        !ValueCheck::Positive(distance, "A ray's distance", nullptr) || !state.World()) {
        return std::nullopt;
    }
    state.Sync();
    struct Nearest : b2RayCastCallback {
        uint32_t mask = 0;
        PhysicsShape* shape = nullptr;
        b2Vec2 point{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
        float fraction = 1.0f;

        float ReportFixture(b2Fixture* fixture, const b2Vec2& at, const b2Vec2& facing, float f) override {
            PhysicsShape* hit = PhysicsShape::OfFixture(fixture);
            if (!hit || !onLayers(*hit, mask)) {
                // -1 makes Box2D pass over this fixture without shortening the ray, so shapes
                // behind it can still be hit.
                return -1.0f;
            }
            // Fixtures are reported in no fixed order, so a hit replaces the kept one only if it
            // is nearer, or equally near with a lower serial_.
            if (!shape || f < fraction || (f == fraction && hit->serial_ < shape->serial_)) {
                shape = hit;
                point = at;
                normal = facing;
                fraction = f;
            }
            // Returning the fraction cuts the ray off at this hit, which spares Box2D the fixtures
            // farther away.
            return f;
        }
    } nearest;
    nearest.mask = mask;
    // Scales the direction to the full distance whatever its own length: (3, 4) with a distance of
    // 10 becomes (6, 8).
    const Vec2 along = direction * (distance / direction.Magnitude());
    const b2Vec2 from = state.units.ToMetres(origin);
    const b2Vec2 to = state.units.ToMetres(origin + along);
    // Too short to leave its origin at this distance from the world's centre: Box2D would stop the
    // program on a ray of no length.
    if (from == to) {
        return std::nullopt;
    }
    state.World()->RayCast(&nearest, from, to);
    if (!nearest.shape) {
        return std::nullopt;
    }
    // The normal is a pure direction and needs no unit conversion. The fraction runs from 0 to 1
    // along the ray, so 0.25 of a distance of 8 is 2 units.
    return RaycastHit{nearest.shape,
                      state.units.ToUnits(nearest.point),
                      {nearest.normal.x, nearest.normal.y},
                      nearest.fraction * distance};
}

}  // namespace Engine
