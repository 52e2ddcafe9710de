/*
 * Covers the presentation helpers: figures capped or cut for display, face materials, scaling by
 * screen shape and the relay of animation events. The number helpers are plain functions checked
 * without an engine. The rest use the fixture, and the resize tests set the screen size before
 * they create a component, then let frames run so that its scaling takes place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/animation/IAnimationEvents.h"
#include "engine/loop/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/presentation/AnimationEventReceiver.h"
#include "foundation/presentation/ResizeByAspect.h"
#include "foundation/presentation/RootObject.h"

namespace FoundationTests {
namespace {
namespace PresentationHelperTests {

using Brevant::Common::AnimationEventReceiver;
using Brevant::Common::ResizeByAspect;
using Brevant::Common::Utility::RootObject;

class PresentationHelpersTest : public FoundationFixture {};

// The width counts the minus sign: -765432 takes seven characters and passes, -7654321 takes eight
// and becomes the positive cap 9999999. The cap is max nines, so 10 in one character gives 9. A
// max of 0 or 10 throws; nine nines is the longest such cap an int32_t can hold.
TEST(PresentationHelpersTableTest, MaxIntFigureCapsAtTheWidthOfItsText) {
    struct Case {
        int32_t data;
        int max;
        int32_t expected;
    };
    for (const Case& c :
         {Case{87654321, 7, 9999999}, Case{7654321, 7, 7654321}, Case{-765432, 7, -765432},
          Case{-7654321, 7, 9999999}, Case{0, 1, 0}, Case{10, 1, 9}, Case{2147483647, 9, 999999999}}) {
        EXPECT_EQ(RootObject::MaxIntFigure(c.data, c.max), c.expected) << c.data << " in " << c.max;
    }
    EXPECT_THROW(RootObject::MaxIntFigure(5, 0), std::out_of_range);
    EXPECT_THROW(RootObject::MaxIntFigure(5, 10), std::out_of_range);
}

TEST(PresentationHelpersTableTest, ToRoundDownCutsTowardZero) {
    // 1.239 with two places becomes 123.9, is cut to 123 and gives 1.23. The negative case tells
    // this from rounding down, which would give -1.24.
    EXPECT_FLOAT_EQ(RootObject::ToRoundDown(1.239f, 2), 1.23f);
    EXPECT_FLOAT_EQ(RootObject::ToRoundDown(-1.239f, 2), -1.23f);
    EXPECT_FLOAT_EQ(RootObject::ToRoundDown(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(RootObject::ToRoundDown(-2.5f, 0), -2.0f);
}

TEST_F(PresentationHelpersTest, ModelChangeFaceSetsOnlyTheFaceMaterials) {
    auto face = std::make_shared<Engine::Material>();
    face->SetInt("_Type", 0);
    auto body = std::make_shared<Engine::Material>();
    body->SetInt("_Type", 1);
    // This material has no _Type at all, which must not be read as type 0, the face. The null
    // entry in the list has to be skipped.
    auto plain = std::make_shared<Engine::Material>();
    RootObject::ModelChangeFace({face, body, plain, nullptr}, 3);
    EXPECT_EQ(face->GetInt("_FaceId"), 3);
    EXPECT_FALSE(body->HasProperty("_FaceId"));
    EXPECT_FALSE(plain->HasProperty("_FaceId"));
}

ResizeByAspect* resized(ResizeByAspect::ResizeTiming timing) {
    auto* component = Engine::SceneObject::Create("resized")->AddComponent<ResizeByAspect>();
    // The timing is set after AddComponent, so the component must not act on it before its first
    // frame.
    component->resizeTiming = timing;
    return component;
}

TEST_F(PresentationHelpersTest, OnTheGamesOwnScreenNothingIsScaled) {
    // 750 by 1334 is the reference shape, which gives a rate of exactly 1.
    Engine::Screen::SetSize(750, 1334);
    ResizeByAspect* component = resized(ResizeByAspect::ResizeTiming::OnlyStart);
    Frames(2);
    EXPECT_EQ(component->scaleRate, 1.0f);
    EXPECT_EQ(component->GetTransform()->LocalScale(), Engine::Vec3::One());
}

TEST_F(PresentationHelpersTest, AWiderScreenScalesOnceOrEveryFrameByMode) {
    Engine::Screen::SetSize(1000, 1334);
    // The heights cancel out, leaving 1000 / 750, about 1.333.
    const float rate = (1000.0f / 1334.0f) / (750.0f / 1334.0f);
    ResizeByAspect* once = resized(ResizeByAspect::ResizeTiming::OnlyStart);
    ResizeByAspect* every = resized(ResizeByAspect::ResizeTiming::EveryFrame);
    ResizeByAspect* late = resized(ResizeByAspect::ResizeTiming::EveryFrameLate);
    Frames(3);
    EXPECT_FLOAT_EQ(once->scaleRate, rate);
    EXPECT_FLOAT_EQ(once->GetTransform()->LocalScale().x, rate);
    EXPECT_TRUE(once->GetSceneObject()->ActiveSelf());
    // Started in the first frame, then scaled again in each of the three.
    EXPECT_NEAR(every->GetTransform()->LocalScale().x, rate * rate * rate * rate, 1e-4f);
    EXPECT_NEAR(late->GetTransform()->LocalScale().x, rate * rate * rate * rate, 1e-4f);
}

TEST_F(PresentationHelpersTest, AnAnimationEventNamedSendEventCallsEveryHandler) {
    Engine::SceneObject* object = Engine::SceneObject::Create("relay");
    auto* receiver = object->AddComponent<AnimationEventReceiver>();
    int calls = 0;
    // The handlers add 1 and 10, so a total of 11 proves that each ran exactly once.
    receiver->OnEventReceived.push_back([&] { ++calls; });
    receiver->OnEventReceived.push_back([&] { calls += 10; });
    EXPECT_TRUE(Engine::SendAnimationEvent(*object, {.name = "SendEvent"}, "clip"));
    EXPECT_EQ(calls, 11);
    // An event with another name is reported as not handled.
    EXPECT_FALSE(receiver->OnAnimationEvent({.name = "Other"}));
}

}  // namespace PresentationHelperTests
}  // namespace
}  // namespace FoundationTests
