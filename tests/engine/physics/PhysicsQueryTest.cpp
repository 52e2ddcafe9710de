/*
 * Asks the world which shapes lie at a point, in a circle or along a ray, filtered by a mask of
 * layers. Standing places circles and boxes without bodies, so nothing moves, and the tests never
 * step the world: each query has to see the scene as it is at that moment. One form of overlap
 * query returns a single shape or null, the other fills the caller's buffer and returns how many
 * it wrote.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "PhysicsTestFixture.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace PhysicsTests::QueryTests {
namespace {

using Engine::Layers;
using Engine::PhysicsShape;
using Engine::PhysicsWorld;
using Engine::SceneObject;
using Engine::Vec2;

class PhysicsQueryTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Named before any shape is placed, because Standing and the masks refer to these layers
        // by name.
        Layers::SetName(8, "Block");
        Layers::SetName(9, "Line");
    }

    static PhysicsShape* Standing(const std::string& name, Vec2 at, const char* layer, bool box = false) {
        SceneObject* object = Make(name, at, [layer, box](SceneObject& o) {
            o.SetLayerByName(layer);
            if (box) {
                auto* shape = o.AddComponent<Engine::BoxShape>();
                // A box reaches 25 units from its centre and a circle 50; the distances in the
                // tests below rest on these.
                shape->SetSize({50.0f, 50.0f});
            } else {
                o.AddComponent<Engine::CircleShape>()->SetRadius(50.0f);
            }
        });
        // Looked up by the base class, so callers need not know whether a box or a circle was
        // made.
        return object->GetComponent<PhysicsShape>();
    }
};

TEST_F(PhysicsQueryTest, APointQueryByLayerFillsAFiveSlotBufferInTheOrderTheShapesWerePlaced) {
    std::vector<PhysicsShape*> blocks;
    // The centres run from x = 0 to 30, so with a radius of 50 all seven circles cover the point
    // at x = 10, two more than the buffer holds.
    for (int i = 0; i < 7; ++i) {
        blocks.push_back(
            Standing("block" + std::to_string(i), {5.0f * static_cast<float>(i), 0.0f}, "Block"));
    }
    PhysicsShape* line = Standing("line", {0.0f, 0.0f}, "Line", true);
    line->SetTrigger(true);
    PhysicsShape* plain = Standing("plain", {0.0f, 0.0f}, "Default");
    const Vec2 point{10.0f, 0.0f};

    std::array<PhysicsShape*, 5> found{};
    // The result is the number written, held to the buffer's five slots, and not the seven that
    // match.
    ASSERT_EQ(PhysicsWorld::OverlapPoint(point, found, Layers::GetMask({"Block"})), 5);
    EXPECT_EQ(std::vector<PhysicsShape*>(found.begin(), found.end()),
              std::vector<PhysicsShape*>(blocks.begin(), blocks.begin() + 5));
    // Emptied so that a shape left from the last query cannot pass for a new result.
    found.fill(nullptr);
    ASSERT_EQ(PhysicsWorld::OverlapPoint(point, found, Layers::GetMask({"Line"})), 1);
    EXPECT_EQ(found[0], line) << "triggers are found too";
    EXPECT_EQ(PhysicsWorld::OverlapPoint(point, found, Layers::GetMask({"Default"})), 1);
    EXPECT_EQ(found[0], plain);
    EXPECT_EQ(PhysicsWorld::OverlapPoint(point), blocks[0]) << "over every layer, the first placed";
    EXPECT_EQ(PhysicsWorld::OverlapPoint({500.0f, 0.0f}, found), 0);

    // Moved, hidden or put on another layer, a shape is found as it is now, with no step between.
    blocks[1]->GetTransform()->SetPosition({500.0f, 0.0f, 0.0f});
    blocks[2]->GetSceneObject()->SetActive(false);
    blocks[3]->GetSceneObject()->SetLayerByName("Line");
    // Blocks 1, 2 and 3 have dropped out, which leaves 0, 4, 5 and 6 in that order, so the second
    // slot holds block 4.
    ASSERT_EQ(PhysicsWorld::OverlapPoint(point, found, Layers::GetMask({"Block"})), 4);
    EXPECT_EQ(found[1], blocks[4]);
    EXPECT_EQ(PhysicsWorld::OverlapPoint({500.0f, 0.0f}), blocks[1]);
    // The line, the plain circle and block 3, which has just moved to the Line layer.
    EXPECT_EQ(PhysicsWorld::OverlapPoint(point, found, Layers::GetMask({"Line", "Default"})), 3);
}

TEST_F(PhysicsQueryTest, CircleQueriesAndRaysFindTheNearestShapeOnTheirLayers) {
    PhysicsShape* first = Standing("first", {200.0f, 0.0f}, "Default", true);
    PhysicsShape* second = Standing("second", {400.0f, 0.0f}, "Block", true);

    // The direction has length 2, yet the distance comes back in units: the near face of a box
    // centred at 200 is at 200 - 25 = 175.
    std::optional<Engine::RaycastHit> hit = PhysicsWorld::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 1000.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, first);
    EXPECT_NEAR(hit->distance, 175.0f, 0.01f);
    EXPECT_NEAR(hit->point.x, 175.0f, 0.01f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);

    hit = PhysicsWorld::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1000.0f, Layers::GetMask({"Block"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, second);
    EXPECT_NEAR(hit->distance, 375.0f, 0.01f);
    EXPECT_FALSE(PhysicsWorld::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f)) << "short of the first";
    // Floats near 1e9 lie 64 apart, so adding 0.001 gives the start point again and the ray has no
    // length.
    EXPECT_FALSE(PhysicsWorld::Raycast({1e9f, 0.0f}, {1.0f, 0.0f}, 1e-3f))
        << "a ray that goes nowhere hits nothing";

    // The circle spans x from 210 to 370. It overlaps the first box, which ends at 225, and misses
    // the second, which begins at 375.
    EXPECT_EQ(PhysicsWorld::OverlapCircle({290.0f, 0.0f}, 80.0f), first);
    EXPECT_EQ(PhysicsWorld::OverlapCircle({290.0f, 0.0f}, 80.0f, Layers::GetMask({"Block"})), nullptr);
    std::array<PhysicsShape*, 5> found{};
    // A radius of 120 reaches from 180 to 420 and into both boxes; one of 50 reaches only from 250
    // to 350, inside the gap.
    EXPECT_EQ(PhysicsWorld::OverlapCircle({300.0f, 0.0f}, 120.0f, found), 2);
    EXPECT_EQ(PhysicsWorld::OverlapCircle({300.0f, 0.0f}, 50.0f, found), 0) << "between the two";
}

}  // namespace
}  // namespace PhysicsTests::QueryTests
