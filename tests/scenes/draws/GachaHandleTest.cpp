/*
 * Steps the lever by hand and checks its speed, its position and the single trigger of a completed
 * pull. Downward drags gather until the next step with a length, which turns them into a speed
 * averaged over recent moving frames; that speed moves the lever and decays once the drags stop. A
 * drag can be given to the lever directly or sent through the touch area, and the last test lets
 * the engine's frames do the stepping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"
#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaHandle.h"
#include "scenes/pregame/touch/TouchEventSender.h"

namespace {
namespace GachaHandleTests {

using Brevant::Scenes::Gacha::GachaHandle;

// One unit dragged in a frame of this length is a speed of 50 units a second.
constexpr float kStep = 0.02f;

// A lever that gains 0.001 of its way per unit of speed and second, counts as pulled beyond 0.9, and
// loses 30 units of speed a frame once the finger rests.
class GachaHandleTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = Engine::SceneObject::Create("Lever");
        area = object->AddComponent<Brevant::App::PreGame::TouchEventSender>();
        lever = object->AddComponent<GachaHandle>();
        // With the area assigned, a drag emitted on it reaches the lever just as a direct OnDrag
        // call does.
        lever->touchEventSender = area;
        lever->handleDragScale = 0.001f;
        lever->animeBarDownFlamePosition = 0.9f;
        lever->speedDecRate = 30.0f;
        lever->Initialize(nullptr, [this] { ++triggered; });
    }

    Engine::SceneObject* object = nullptr;
    Brevant::App::PreGame::TouchEventSender* area = nullptr;
    GachaHandle* lever = nullptr;
    int triggered = 0;
};

TEST_F(GachaHandleTest, AFlickKeepsTheLeverMovingWhileItsSpeedDecaysAFrameAtATime) {
    lever->EnableTrigger();
    area->EventOnDrag.Emit(Engine::Vec2{0.0f, -10.0f});  // 10 units down in 0.02 s: 500 a second
    struct Frame {
        float average;
        float position;
    };
    // Each frame adds speed x 0.001 x 0.02 to the position: 500 gives 0.0100, then 470 adds 0.0094
    // for 0.0194, 440 adds 0.0088 for 0.0282, and 410 adds 0.0082 for 0.0364.
    const std::vector<Frame> frames{{500.0f, 0.0100f}, {470.0f, 0.0194f}, {440.0f, 0.0282f}, {410.0f, 0.0364f}};
    for (const Frame& frame : frames) {
        lever->Step(kStep);
        EXPECT_FLOAT_EQ(lever->AverageSpeed(), frame.average);
        EXPECT_NEAR(lever->handlePosition, frame.position, 1e-5f);
    }
    // The speed runs out at 0 and the lever stays where it came to, without springing back.
    for (int i = 0; i < 30; ++i) lever->Step(kStep);
    // From 410 the speed needs 14 more frames to run out, and it stops at 0 instead of turning
    // negative. The whole flick comes to about 0.09, far from the 0.9 that triggers.
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 0.0f);
    const float rest = lever->handlePosition;
    lever->Step(kStep);
    EXPECT_FLOAT_EQ(lever->handlePosition, rest);
    EXPECT_EQ(triggered, 0);
}

TEST_F(GachaHandleTest, TheSpeedIsTheMeanOfTheLastFiveMovingFramesAndUpwardDragsAddNone) {
    lever->EnableTrigger();
    const std::vector<float> downs{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    for (float down : downs) {
        lever->OnDrag({0.0f, -down});
        lever->Step(kStep);
    }
    // The ring holds 3 to 7 units a frame: 5 on average, 250 a second.
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 250.0f);
    // The upward movement is cut to 0 and not subtracted, so the next step is like one with the
    // finger at rest: 250 less 30 is 220.
    lever->OnDrag({0.0f, 20.0f});
    EXPECT_FLOAT_EQ(lever->handleMoveY, 0.0f);
    lever->Step(kStep);
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 220.0f);
}

TEST_F(GachaHandleTest, ThePullTriggersOnceAndTheLeverNeverMovesAfterwards) {
    lever->EnableTrigger();
    float before = lever->handlePosition;
    int frames = 0;
    // At 0.03 a frame the lever passes 0.9 after about 31 frames; the limit only keeps a lever
    // that never triggers from looping forever.
    while (triggered == 0 && frames++ < 1000) {
        lever->OnDrag({0.0f, -30.0f});
        lever->Step(kStep);
        EXPECT_GE(lever->handlePosition, before);
        before = lever->handlePosition;
    }
    ASSERT_EQ(triggered, 1);
    EXPECT_GT(lever->handlePosition, 0.9f);
    EXPECT_FALSE(lever->IsRunning());
    const float pulled = lever->handlePosition;
    // These drags would add another 0.6 if the lever still took them.
    for (int i = 0; i < 20; ++i) {
        lever->OnDrag({0.0f, -30.0f});
        lever->Step(kStep);
    }
    EXPECT_EQ(triggered, 1);
    EXPECT_FLOAT_EQ(lever->handlePosition, pulled);
}

TEST_F(GachaHandleTest, NothingMovesBeforeTheLeverIsEnabledNorOnAFrameOfNoLength) {
    // A drag before the lever is enabled is dropped, not saved up: the speed of 500 further down
    // comes from the later 10 units alone.
    lever->OnDrag({0.0f, -50.0f});
    lever->Step(kStep);
    EXPECT_FLOAT_EQ(lever->handlePosition, 0.0f);

    lever->EnableTrigger();
    lever->OnDrag({0.0f, -10.0f});
    lever->Step(0.0f);
    EXPECT_FLOAT_EQ(lever->handlePosition, 0.0f);
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 0.0f);
    // The drag waits for a frame with a length.
    lever->Step(kStep);
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 500.0f);
    // A frame of no length does not decay the speed either.
    lever->Step(0.0f);
    EXPECT_FLOAT_EQ(lever->AverageSpeed(), 500.0f);

    // The speed is still 500 here, so a lever that only ignored new drags would go on moving;
    // switching control off has to stop it altogether.
    lever->SetControllable(false);
    const float held = lever->handlePosition;
    lever->Step(kStep);
    EXPECT_FLOAT_EQ(lever->handlePosition, held);
}

TEST_F(GachaHandleTest, TheEngineFramesDriveTheLever) {
    lever->EnableTrigger();
    int frames = 0;
    // No Step call is made: the frames step the lever, and the drags come in through the touch
    // area. At 20 units a frame it moves 0.02, so the pull takes about 46 frames.
    while (triggered == 0 && frames++ < 600) {
        area->EventOnDrag.Emit(Engine::Vec2{0.0f, -20.0f});
        Frames(1, kStep);
    }
    EXPECT_EQ(triggered, 1);
}

}  // namespace GachaHandleTests
}  // namespace
