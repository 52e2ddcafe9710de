#include "engine/render/ModelStandIn.h"
#include "engine/render/QuadRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace {
namespace ModelStandInTests {

// The renderers the game places on pages of the screen: a model and the quad it stands on.
template <class Placed>
class ModelStandInTest : public TestSupport::EngineFixture {};
using PlacedRenderers = ::testing::Types<Engine::ModelStandIn, Engine::QuadRenderer>;
TYPED_TEST_SUITE(ModelStandInTest, PlacedRenderers);

// Placed on a page of the screen it shows with the page; in the world, for the cameras.
TYPED_TEST(ModelStandInTest, ItDrawsWhereTheCanvasAboveItDrawsAndElseForCameras) {
    auto* camera = Engine::SceneObject::Create("eye")->AddComponent<Engine::Camera>();
    auto* world = Engine::SceneObject::Create("model")->AddComponent<TypeParam>();
    EXPECT_TRUE(world->DrawsFor(camera));
    EXPECT_FALSE(world->DrawsFor(nullptr));

    Engine::SceneObject* page = Engine::SceneObject::Create("page");
    auto* canvas = page->AddComponent<Engine::Canvas>();
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder", page->GetTransform());
    auto* placed = Engine::SceneObject::Create("model", holder->GetTransform())->AddComponent<TypeParam>();
    const struct {
        Engine::CanvasRenderMode mode;
        bool overlay;
        bool camera;
    } cases[] = {{Engine::CanvasRenderMode::ScreenOverlay, true, false},
                 {Engine::CanvasRenderMode::World, false, true}};
    for (const auto& c : cases) {
        canvas->SetRenderMode(c.mode);
        EXPECT_EQ(placed->DrawsFor(nullptr), c.overlay) << static_cast<int>(c.mode);
        EXPECT_EQ(placed->DrawsFor(camera), c.camera) << static_cast<int>(c.mode);
    }
}

}  // namespace ModelStandInTests
}  // namespace
