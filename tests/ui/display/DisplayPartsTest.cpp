#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/WorldSprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiMesh.h"
#include "support/EngineFixture.h"
#include "ui/display/OrderInLayerOverride.h"
#include "ui/display/Outline8.h"
#include "ui/display/TwotoneRotation.h"
#include "ui/display/UIRawImageMove.h"

namespace UITests {
namespace {
namespace DisplayPartsTests {

using Brevant::UI::OrderInLayerOverride;
using Brevant::UI::Outline8;
using Brevant::UI::TwotoneRotation;
using Brevant::UI::UIRawImageMove;

using DisplayPartsTest = TestSupport::EngineFixture;

TEST_F(DisplayPartsTest, AnAnimatedDrawOrderReachesTheRenderersAndTheCanvasOncePerWholeValue) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Animated");
    auto* sprite = object->AddComponent<Engine::WorldSprite>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    auto* order = object->AddComponent<OrderInLayerOverride>();
    Frames(1);
    std::vector<int> applied;
    for (float value : {2.9f, 2.95f, 3.0f, 3.1f}) {
        order->sortingOrder = value;
        sprite->SetSortingOrder(-1);  // marks whether this frame applied anything
        Frames(1);
        if (sprite->SortingOrder() != -1) {
            applied.push_back(sprite->SortingOrder());
            EXPECT_EQ(canvas->SortingOrder(), sprite->SortingOrder());
        }
    }
    EXPECT_EQ(applied, (std::vector<int>{2, 3}));
}

TEST_F(DisplayPartsTest, EnablingTheDrawOrderOverrideStartsFromItsDefault) {
    auto* order = Engine::SceneObject::Create("Animated")->AddComponent<OrderInLayerOverride>();
    order->defaultSortingOrder = 5;
    order->sortingOrder = 9.0f;
    order->SetEnabled(false);
    order->SetEnabled(true);
    EXPECT_FLOAT_EQ(order->sortingOrder, 5.0f);
}

TEST_F(DisplayPartsTest, AScrollingTextureJumpsBackToZeroPastAThousand) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Scrolling");
    auto* picture = object->AddComponent<Engine::TextureWidget>();
    picture->SetUvRect({999.0f, -2.0f, 1.0f, 1.0f});
    auto* mover = object->AddComponent<UIRawImageMove>();
    mover->moveX = 30.0f;
    mover->moveY = 60.0f;
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().x, 0.0f) << "999 + 1.5 is past the wrap";
    EXPECT_FLOAT_EQ(picture->UvRect().y, 1.0f);
    EXPECT_FLOAT_EQ(picture->UvRect().width, 1.0f);
    mover->StopAnim();
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().y, 1.0f);
    mover->StartAnim();
    EXPECT_FLOAT_EQ(picture->UvRect().y, 4.0f) << "a started scroll takes its first step at once";
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(picture->UvRect().y, 7.0f);
}

TEST_F(DisplayPartsTest, ATwoSecondLeftSpinTurnsOnceEveryTwoSecondsCounterClockwise) {
    auto* spin = Engine::SceneObject::Create("Spinning")->AddComponent<TwotoneRotation>();
    spin->minTime = spin->maxTime = 2.0f;
    spin->rotationDirection = TwotoneRotation::RotationDirection::Left;
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(spin->Axis.z, 180.0f);
    Frames(5, 0.1f);
    EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().z, 90.0f, 0.01f);
    Frames(15, 0.1f);
    const float z = spin->GetTransform()->LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 0.05f) << "a whole turn after two seconds";
}

TEST_F(DisplayPartsTest, ARightSpinTurnsClockwise) {
    auto* spin = Engine::SceneObject::Create("Spinning")->AddComponent<TwotoneRotation>();
    spin->minTime = spin->maxTime = 4.0f;
    spin->rotationDirection = TwotoneRotation::RotationDirection::Right;
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(spin->Axis.z, -90.0f);
}

TEST_F(DisplayPartsTest, AnOutlineOfNCopiesDrawsTheGlyphNTimesRoundACircleUnderItself) {
    auto* outline = Engine::SceneObject::Create("Label")->AddComponent<Outline8>();
    outline->SetDistance({2.0f, 3.0f});
    for (int copies : {0, 8}) {
        outline->copyCount = copies;
        Engine::UiMesh mesh;
        mesh.BeginPart(nullptr);
        mesh.AddQuad({10.0f, 10.0f, 4.0f, 4.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {255, 255, 255, 255});
        const Engine::Vec2 corner = mesh.vertices[0].position;
        outline->ModifyMesh(mesh);
        ASSERT_EQ(mesh.vertices.size(), 4u * static_cast<size_t>(copies + 1)) << copies;
        EXPECT_EQ(mesh.parts[0].effectVertices, 4u * static_cast<size_t>(copies)) << copies;
        EXPECT_EQ(mesh.vertices.back().color.r, 255) << "the glyph itself comes last, in its own colour";
        if (copies == 8) {
            EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, corner.x) << "copy 0 goes straight up";
            EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, corner.y + 3.0f);
            EXPECT_NEAR(mesh.vertices[8].position.x, corner.x + 2.0f, 1e-4f) << "copy 2 goes right";
        }
    }
}

}  // namespace DisplayPartsTests
}  // namespace
}  // namespace UITests
