/*
 * Exercises the static layer table: the names of the 32 layers, the masks built from them and the
 * matrix of which layers collide. Names and matrix belong to the session, not to an object, so
 * what one step sets is still there for the next until the session restarts. Refusals are checked
 * twice, by the return value or unchanged state and by the number of errors logged.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace LayersTests {
namespace {

using Engine::Layers;

class LayersTest : public TestSupport::EngineFixture {};

TEST_F(LayersTest, NamesGiveNumbersAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    ASSERT_TRUE(Layers::SetName(8, "Block"));
    ASSERT_TRUE(Layers::SetName(31, "Line"));
    EXPECT_EQ(Layers::NameToLayer("Block"), 8);
    EXPECT_EQ(Layers::LayerToName(31), "Line");
    EXPECT_EQ(Layers::GetMask({"Block", "Line"}), (1u << 8) | (1u << 31));

    // Capturing starts after the valid calls, so the four errors counted below are the unknown
    // name in the mask and the three refused SetName calls.
    TestSupport::LogCapture log;
    EXPECT_EQ(Layers::GetMask({"Block", "Nowhere"}), 1u << 8) << "an unknown name adds nothing";
    EXPECT_FALSE(Layers::SetName(9, "Block")) << "two layers with one name";
    EXPECT_FALSE(Layers::SetName(32, "Far"));
    EXPECT_FALSE(Layers::SetName(3, ""));
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
    EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST_F(LayersTest, TheCollisionMatrixIsSymmetricAndCountsItsChanges) {
    EXPECT_TRUE(Layers::Collide(3, 5));
    const uint64_t version = Layers::MatrixVersion();
    Layers::SetCollision(3, 5, false);
    EXPECT_FALSE(Layers::Collide(5, 3));
    // Only bit 5 is missing from layer 3's mask, so the one call changed a single pair and left
    // the other layers colliding as they did by default.
    EXPECT_EQ(Layers::CollisionMask(3), Layers::kAll & ~(1u << 5));
    EXPECT_GT(Layers::MatrixVersion(), version);
    Layers::SetCollision(5, 3, true);
    EXPECT_TRUE(Layers::Collide(3, 5));
}

TEST_F(LayersTest, AnObjectTakesItsLayerByNameAndRefusesOneThatIsNotThere) {
    Layers::SetName(8, "Block");
    Engine::SceneObject* piece = Engine::SceneObject::Create("piece");
    EXPECT_TRUE(piece->SetLayerByName("Block"));
    EXPECT_EQ(piece->Layer(), 8);
    EXPECT_EQ(piece->LayerName(), "Block");

    TestSupport::LogCapture log;
    EXPECT_FALSE(piece->SetLayerByName("Nowhere"));
    // SetLayer gives no result to check here, so the refusal shows in the log and in the layer
    // staying 8. Valid numbers run from 0 to 31, which makes 32 the first one too high.
    piece->SetLayer(32);
    piece->SetLayer(-1);
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(piece->Layer(), 8);
}

TEST_F(LayersTest, ANewSessionStartsWithTheDefaultsAgain) {
    Layers::SetName(8, "Block");
    Layers::SetCollision(0, 0, false);
    RestartSession();
    EXPECT_EQ(Layers::NameToLayer("Block"), -1);
    EXPECT_TRUE(Layers::Collide(0, 0));
}

}  // namespace
}  // namespace LayersTests
