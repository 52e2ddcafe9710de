/*
 * Checks the fixtures that circles, boxes and polygons give to Box2D, the splitting of outlines
 * into convex pieces and the refusal of bad values. Sizes are read from the Box2D shapes
 * themselves, in metres, and compared with the engine's units through PixelsPerMetre. Small
 * generators supply outlines whose pieces are judged by vertex count, turning direction and total
 * area, so no particular split is demanded. The last test runs a table of refusals on one shared
 * set of objects, so a bad value let through in one row can upset later rows as well.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsTestFixture.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/ConvexPartition.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonShape.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace PhysicsTests::ShapeTests {
namespace {

using Engine::ConvexPartition;
using Engine::PhysicsBody;
using Engine::PhysicsWorld;
using Engine::SceneObject;
using Engine::Vec2;

// NaN equals nothing, not even itself, so the refusal checks ask whether the old value is still
// there.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class PhysicsShapeTest : public PhysicsFixture {};

float radiusOf(const Engine::CircleShape* circle) {
    // In metres. at(0) throws if the circle has no fixture, which fails the test instead of
    // reading past the end.
    return circle->Fixtures().at(0)->GetShape()->m_radius;
}

TEST_F(PhysicsShapeTest, ACircleFollowsItsObjectsScaleInTheWorld) {
    PhysicsBody* piece = Piece("piece", {0.0f, 0.0f});
    // Keeps the piece at the origin, where the query below expects it.
    piece->SetGravityScale(0.0f);
    auto* circle = piece->GetComponent<Engine::CircleShape>();
    const float ppm = PhysicsWorld::PixelsPerMetre();
    ASSERT_FLOAT_EQ(radiusOf(circle), kPieceRadius / ppm);
    const float mass = piece->Mass();

    piece->GetTransform()->SetLocalScale({1.6f, 1.6f, 1.0f});
    EXPECT_EQ(PhysicsWorld::OverlapPoint({70.0f, 0.0f}), circle) << "a query sees the new size at once";
    Steps(1);
    EXPECT_FLOAT_EQ(radiusOf(circle), kPieceRadius * 1.6f / ppm);
    // Mass follows area at constant density, so a scale of 1.6 multiplies it by 1.6 × 1.6 = 2.56.
    EXPECT_FLOAT_EQ(piece->Mass(), mass * 1.6f * 1.6f);

    SceneObject* board = SceneObject::Create("board");
    board->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // With false the piece keeps its local scale of 1.6 under the new parent instead of its size
    // in the world, so the two scales multiply: 2 × 1.6 = 3.2.
    piece->GetTransform()->SetParent(board->GetTransform(), false);
    Steps(1);
    EXPECT_FLOAT_EQ(radiusOf(circle), kPieceRadius * 3.2f / ppm) << "the scale in the world counts";

    board->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Steps(1);
    EXPECT_TRUE(circle->Fixtures().empty()) << "a circle scaled to nothing has no fixture";
    // The component survives having no fixture and makes one again as soon as its scale allows,
    // here 1 × 1.6.
    board->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(radiusOf(circle), kPieceRadius * 1.6f / ppm);
}

// An outline to split, listed in either direction. fewestPieces is a lower bound, so a different
// but valid split still passes.
struct Outline {
    const char* name;
    std::vector<Vec2> points;
    size_t fewestPieces;
};

std::vector<Vec2> regular(int sides, float radius, float phase = 0.0f) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        // Corners go counter-clockwise from the phase angle in equal parts of a full turn.
        float a = phase + 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> star(int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even points are tips at radius 100 and odd ones are notches at 40, half a tip's spacing
        // apart. Five tips give ten points, one every 36 degrees.
        float r = i % 2 == 0 ? 100.0f : 40.0f;
        float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

// Teeth along the top of a bar, as a saw's outline, clockwise.
std::vector<Vec2> comb(int teeth) {
    std::vector<Vec2> points{{0.0f, 0.0f}};
    for (int i = 0; i < teeth; ++i) {
        // Each tooth adds the valley on its left and then its tip; the valley on its right comes
        // from the next tooth, or from the closing points after the loop. Nine teeth make 1 + 18 +
        // 2 = 21 points.
        points.push_back({20.0f * static_cast<float>(i), 50.0f});
        points.push_back({20.0f * static_cast<float>(i) + 10.0f, 80.0f});
    }
    points.push_back({20.0f * static_cast<float>(teeth), 50.0f});
    points.push_back({20.0f * static_cast<float>(teeth), 0.0f});
    return points;
}

float crossAt(Vec2 o, Vec2 a, Vec2 b) {
    // Twice the signed area of the triangle o, a, b: positive when the path turns left at a, zero
    // when the three lie on a line. For (0,0), (1,0), (1,1) it is 1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

TEST_F(PhysicsShapeTest, AnOutlineIsSplitIntoConvexPiecesBox2dCanTake) {
    // The twelve-sided outline is convex already and is split only because it has more corners
    // than a Box2D polygon may have. The L, the star and the comb have inward corners and need
    // splitting for their shape.
    const std::vector<Outline> outlines{
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {"clockwise square with a point on an edge", {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}}, 1},
        {"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 2},
        {"twelve-sided", regular(12, 50.0f), 2},
        {"five-pointed star", star(5), 2},
        {"comb", comb(9), 2},
    };
    for (const Outline& outline : outlines) {
        SCOPED_TRACE(outline.name);
        std::vector<ConvexPartition::Piece> pieces =
            ConvexPartition::Split(outline.points, b2_maxPolygonVertices);
        ASSERT_GE(pieces.size(), outline.fewestPieces);
        float area = 0.0f;
        for (const ConvexPartition::Piece& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            ASSERT_LE(piece.size(), static_cast<size_t>(b2_maxPolygonVertices));
            for (size_t i = 0; i < piece.size(); ++i) {
                // Takes each three corners in a row, wrapping round at the end. The small negative
                // bound lets through corners that are straight apart from rounding.
                EXPECT_GE(crossAt(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]),
                          -1e-3f)
                    << "convex and counter-clockwise";
            }
            area += ConvexPartition::DoubleArea(piece);
        }
        // The outline may run clockwise while its pieces run counter-clockwise, so the sign is
        // dropped. Both sides are doubled areas, so they compare directly.
        float whole = std::fabs(ConvexPartition::DoubleArea(outline.points));
        EXPECT_NEAR(area, whole, whole * 1e-4f) << "the pieces cover the outline, no more";
    }
}

TEST_F(PhysicsShapeTest, AConcavePolygonCollidesWhereItIsAndNotInItsNotch) {
    SceneObject* object = Make("L", {100.0f, 100.0f}, [](SceneObject& o) {
        // With the object at (100, 100), the foot covers x from 100 to 300 and y from 100 to 200,
        // and the upright covers x from 100 to 200 and y from 100 to 400.
        o.AddComponent<Engine::PolygonShape>()->SetPoints(
            {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 300}, {0, 300}});
    });
    auto* polygon = object->GetComponent<Engine::PolygonShape>();
    EXPECT_EQ(polygon->Fixtures().size(), polygon->Pieces().size());
    EXPECT_EQ(PhysicsWorld::OverlapPoint({250.0f, 150.0f}), polygon) << "the foot";
    EXPECT_EQ(PhysicsWorld::OverlapPoint({150.0f, 350.0f}), polygon) << "the upright";
    // Within the outline's bounding box but outside the L, so a convex hull of the points would
    // wrongly be found here.
    EXPECT_EQ(PhysicsWorld::OverlapPoint({250.0f, 300.0f}), nullptr) << "the notch";

    object->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // Scaled by 2 about (100, 100), this point is (175, 75) in the polygon's own terms, in the
    // foot. The next one is (175, 175), in the notch.
    EXPECT_EQ(PhysicsWorld::OverlapPoint({450.0f, 250.0f}), polygon);
    EXPECT_EQ(PhysicsWorld::OverlapPoint({450.0f, 450.0f}), nullptr);
}

TEST_F(PhysicsShapeTest, AValueThatIsNotANumberOrASizeOfNothingIsRefusedAndTheLastGoodStateStays) {
    PhysicsBody* piece = Piece("piece", {0.0f, 0.0f});
    auto* circle = piece->GetComponent<Engine::CircleShape>();
    SceneObject* boxObject = Make("box", {500.0f, 0.0f}, [](SceneObject& o) {
        o.AddComponent<Engine::BoxShape>()->SetSize({40.0f, 20.0f});
    });
    auto* box = boxObject->GetComponent<Engine::BoxShape>();
    SceneObject* polygonObject = Make("polygon", {-500.0f, 0.0f}, [](SceneObject& o) {
        o.AddComponent<Engine::PolygonShape>()->SetPoints({{0, 0}, {30, 0}, {0, 30}});
    });
    auto* polygon = polygonObject->GetComponent<Engine::PolygonShape>();
    const float ppm = PhysicsWorld::PixelsPerMetre();
    const std::vector<Vec2> triangle{{0, 0}, {30, 0}, {0, 30}};
    // Looks at both the component's value and the fixture's radius, since a refusal has to leave
    // the two unchanged and in agreement.
    auto circleKept = [&] {
        return circle->Radius() == kPieceRadius && radiusOf(circle) == kPieceRadius / ppm;
    };
    auto boxKept = [&] {
        const auto* shape = static_cast<const b2PolygonShape*>(box->Fixtures().at(0)->GetShape());
        // The corner farthest to the right of the box's centre, which for a width of 40 is 20
        // units away.
        float reach = 0.0f;
        for (int i = 0; i < shape->m_count; ++i) {
            reach = std::max(reach, shape->m_vertices[i].x * ppm);
        }
        return box->Size() == Vec2{40.0f, 20.0f} && std::fabs(reach - 20.0f) < 1e-3f;
    };
    auto polygonKept = [&] { return polygon->Points() == triangle && polygon->Fixtures().size() == 1; };

    // One bad call and the check that the earlier state still holds. The functions capture the
    // test's locals by reference, so they must not outlive the test.
    struct Refusal {
        const char* name;
        std::function<void()> act;
        std::function<bool()> kept;
    };
    // Most rows pass values that are bad in themselves. A scale of 50 pixels per metre is not; it
    // is refused because bodies are already in the world.
    const std::vector<Refusal> refusals{
        {"radius 0", [&] { circle->SetRadius(0.0f); }, circleKept},
        {"negative radius", [&] { circle->SetRadius(-3.0f); }, circleKept},
        {"radius NaN", [&] { circle->SetRadius(kNaN); }, circleKept},
        {"offset NaN",
         [&] {
             circle->SetOffset({kNaN, 0.0f});
         },
         [&] { return circle->Offset() == Vec2{}; }},
        {"negative friction", [&] { circle->SetFriction(-1.0f); },
         [&] { return circle->Friction() == 0.2f; }},
        {"bounce NaN", [&] { circle->SetBounce(kNaN); }, [&] { return circle->Bounce() == 0.0f; }},
        {"negative density", [&] { circle->SetDensity(-1.0f); }, [&] { return circle->Density() == 1.0f; }},
        {"box width 0",
         [&] {
             box->SetSize({0.0f, 20.0f});
         },
         boxKept},
        {"box height negative",
         [&] {
             box->SetSize({40.0f, -1.0f});
         },
         boxKept},
        {"box size NaN",
         [&] {
             box->SetSize({kNaN, 20.0f});
         },
         boxKept},
        {"two points",
         [&] {
             polygon->SetPoints({{0, 0}, {10, 0}});
         },
         polygonKept},
        {"point NaN",
         [&] {
             polygon->SetPoints({{0, 0}, {kNaN, 0}, {0, 10}});
         },
         polygonKept},
        {"points in a line",
         [&] {
             // Three points, but they enclose no area.
             polygon->SetPoints({{0, 0}, {10, 0}, {20, 0}});
         },
         polygonKept},
        {"outline crossing itself",
         [&] {
             // The edge from (0,0) to (10,10) crosses the one from (10,0) to (0,10) at (5,5), so
             // the outline has no single inside.
             polygon->SetPoints({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
         },
         polygonKept},
        {"mass 0", [&] { piece->SetMass(0.0f); }, [&] { return piece->Mass() > 0.0f; }},
        {"mass NaN", [&] { piece->SetMass(kNaN); }, [&] { return std::isfinite(piece->Mass()); }},
        {"negative drag", [&] { piece->SetLinearDrag(-1.0f); }, [&] { return piece->LinearDrag() == 0.0f; }},
        {"gravity scale NaN", [&] { piece->SetGravityScale(kNaN); },
         [&] { return piece->GravityScale() == 1.0f; }},
        {"velocity NaN",
         [&] {
             piece->SetVelocity({0.0f, kNaN});
         },
         [&] { return piece->Velocity() == Vec2{}; }},
        {"gravity NaN",
         [] {
             PhysicsWorld::SetGravity({kNaN, 0.0f});
         },
         [] {
             return PhysicsWorld::Gravity() == Vec2{0.0f, -981.0f};
         }},
        {"pixels per metre 0", [] { PhysicsWorld::SetPixelsPerMetre(0.0f); },
         [] { return PhysicsWorld::PixelsPerMetre() == 100.0f; }},
        {"pixels per metre with bodies in the world", [] { PhysicsWorld::SetPixelsPerMetre(50.0f); },
         [] { return PhysicsWorld::PixelsPerMetre() == 100.0f; }},
        {"no velocity iterations", [] { PhysicsWorld::SetVelocityIterations(0); },
         [] { return PhysicsWorld::VelocityIterations() == 8; }},
        {"query radius 0",
         [] {
             // A query keeps no state, so the check is made here on its result and the row's
             // second function has nothing left to test.
             EXPECT_EQ(PhysicsWorld::OverlapCircle({0.0f, 0.0f}, 0.0f), nullptr);
         },
         [] { return true; }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Made anew for each row, so exactly one error must come from this call alone: silence
        // fails, and so does a repeated complaint.
        TestSupport::LogCapture log;
        refusal.act();
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(refusal.kept());
    }
}

}  // namespace
}  // namespace PhysicsTests::ShapeTests
