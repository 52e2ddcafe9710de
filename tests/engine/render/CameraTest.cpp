#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/loop/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {
namespace CameraTests {

using Engine::Vec3;

class CameraTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(200, 100);
    }

    static Engine::Camera* camera(const char* name, Vec3 position = {0, 0, -10}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<Engine::Camera>();
    }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The screen is 200 x 100 pixels and the camera shows 10 units of height: 10 pixels a unit, the
// camera's position at the middle of its part of the screen.
TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    Engine::Camera* cam = camera("cam", {3, 4, -10});
    struct Case {
        Vec3 world;
        Vec3 screen;
        Vec3 viewport;
    };
    for (const Case& c :
         {Case{{3, 4, 0}, {100, 50, 10}, {0.5f, 0.5f, 10}}, Case{{-7, -1, 2}, {0, 0, 12}, {0, 0, 12}},
          Case{{13, 9, -10}, {200, 100, 0}, {1, 1, 0}}}) {
        expectNear(cam->WorldToScreenPoint(c.world), c.screen);
        expectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        expectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        expectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
        expectNear(cam->ScreenToViewportPoint(c.screen), c.viewport);
        expectNear(cam->ViewportToScreenPoint(c.viewport), c.screen);
    }
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

// On the right half of the screen, turned a quarter to the left, showing 5 units of height.
TEST_F(CameraTest, FollowsItsViewportRotationAndSize) {
    Engine::Camera* cam = camera("cam");
    cam->SetViewportRect({0.5f, 0, 0.5f, 1});
    cam->SetOrthographicSize(2.5f);
    cam->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(cam->PixelRect(), (Engine::Rect{100, 0, 100, 100}));
    // A point to the camera's right (world +y once turned) lands right of the middle, 20 pixels a unit.
    expectNear(cam->WorldToScreenPoint({0, 1, 0}), {170, 50, 10});
    expectNear(cam->WorldToViewportPoint({-1, 0, 0}), {0.5f, 0.7f, 10});
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSoElseTheFirst) {
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Camera* first = camera("first");
    Engine::Camera* tagged = camera("tagged");
    EXPECT_EQ(Engine::Camera::Main(), first);
    tagged->GetSceneObject()->SetTag(Engine::Camera::kMainCameraTag);
    EXPECT_EQ(Engine::Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), first);
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
}

TEST_F(CameraTest, CamerasDrawByDepthThenInTheOrderTheyCame) {
    Engine::Camera* a = camera("a");
    Engine::Camera* b = camera("b");
    Engine::Camera* c = camera("c");
    b->SetDepth(-1);
    EXPECT_EQ(Engine::Rendering::CamerasInDrawingOrder(), (std::vector<Engine::Camera*>{b, a, c}));
    EXPECT_TRUE(a->SeesLayer(0));
    a->SetCullingMask(1u << 5);
    EXPECT_TRUE(a->SeesLayer(5));
    EXPECT_FALSE(a->SeesLayer(0));
    EXPECT_FALSE(a->SeesLayer(32));
}

}  // namespace CameraTests
}  // namespace
