#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "scenes/draws/shared/direction/GachaSteer.h"
#include "support/EngineFixture.h"

namespace {
namespace GachaSteerTests {

using Brevant::Scenes::Gacha::GachaSteer;

// A point on the circle of radius 100 around (500, 500), at a clock angle in degrees: 0 straight up,
// 90 to the right, 180 straight down, 270 to the left.
Engine::Vec2 at(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {500.0f + 100.0f * std::sin(r), 500.0f + 100.0f * std::cos(r)};
}

// Straight below the centre, a hair to the right or to the left: which side tells the sense of the
// last step to the bottom.
constexpr Engine::Vec2 kBottomRight{500.01f, 300.0f};
constexpr Engine::Vec2 kBottomLeft{499.99f, 300.0f};

// The wheel with its defaults (end stops -180 and 180, counter-clockwise, the result at the upper
// end stop, once), centred at (500, 500), ignoring presses within 40 of the centre.
class GachaSteerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wheel = Engine::SceneObject::Create("Wheel")->AddComponent<GachaSteer>();
        wheel->centerPoint = {500.0f, 500.0f};
        wheel->ignoreThreshold = 40.0f;
        wheel->Initialize([this](float ratio) { ratios.push_back(ratio); }, [this] { ++triggered; });
        wheel->EnableTrigger();
    }

    // Presses at the first clock angle and drags through the others in steps of 10 degrees.
    void turn(float from, float to) {
        const float step = to > from ? 10.0f : -10.0f;
        for (float a = from + step; step > 0 ? a <= to : a >= to; a += step) wheel->Move(at(a));
    }

    GachaSteer* wheel = nullptr;
    std::vector<float> ratios;
    int triggered = 0;
};

TEST_F(GachaSteerTest, TurningToTheEndStopStartsTheResultOnceAndFurtherTurningNothingMore) {
    wheel->Press(at(0.0f));
    turn(0.0f, 170.0f);
    EXPECT_NEAR(wheel->currentWheelAngle, 170.0f, 0.01f);
    EXPECT_NEAR(ratios.back(), 170.0f / 180.0f, 1e-4f);
    EXPECT_EQ(triggered, 0);
    wheel->Move(kBottomRight);
    EXPECT_EQ(triggered, 1);
    EXPECT_FLOAT_EQ(ratios.back(), 1.0f);
    turn(180.0f, 300.0f);
    EXPECT_EQ(triggered, 1);
    EXPECT_GT(wheel->callbackedCount, 1);  // every further sample beyond the stop counts, none calls again
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 180.0f);
}

// A step that crosses the vertical through the centre turns the wheel by the whole step: the side
// of the finger changes there, the angle from up does not.
TEST_F(GachaSteerTest, AStepAcrossTheVerticalTurnsTheWheelByTheWholeStep) {
    struct Case {
        float from;
        float to;
        float turned;
    };
    const std::vector<Case> cases{
        {170.0f, 190.0f, 20.0f},   // across the bottom, forward
        {350.0f, 370.0f, 20.0f},   // across the top, forward
        {190.0f, 170.0f, -20.0f},  // across the bottom, back
        {10.0f, -10.0f, -20.0f},   // across the top, back
    };
    wheel->rotationDirection = GachaSteer::RotationDirection::EitherDirection;
    wheel->minSteeringAngle = -720.0f;
    wheel->maxSteeringAngle = 720.0f;
    for (const Case& c : cases) {
        wheel->currentWheelAngle = 0.0f;
        wheel->Press(at(c.from));
        wheel->Move(at(c.to));
        EXPECT_NEAR(wheel->currentWheelAngle, c.turned, 0.01f) << c.from << " to " << c.to;
    }
}

TEST_F(GachaSteerTest, AStepAcrossTheBottomReachesTheEndStop) {
    wheel->Press(at(0.0f));
    turn(0.0f, 170.0f);
    wheel->Move(at(190.0f));
    EXPECT_EQ(triggered, 1);
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 180.0f);
}

TEST_F(GachaSteerTest, MotionsOfTheRefusedSenseMoveNothingButFollowTheFinger) {
    wheel->Press(at(90.0f));
    turn(90.0f, 120.0f);
    ASSERT_NEAR(wheel->currentWheelAngle, 30.0f, 0.01f);
    const size_t reported = ratios.size();
    turn(120.0f, 60.0f);  // back: clockwise
    EXPECT_NEAR(wheel->currentWheelAngle, 30.0f, 0.01f);
    EXPECT_NEAR(wheel->prevWheelAngle, 60.0f, 0.01f);
    ASSERT_EQ(ratios.size(), reported + 6);
    for (size_t i = reported; i < ratios.size(); ++i) EXPECT_NEAR(ratios[i], 30.0f / 180.0f, 1e-4f);
    // Forward again from where the finger is now.
    turn(60.0f, 90.0f);
    EXPECT_NEAR(wheel->currentWheelAngle, 60.0f, 0.01f);
}

TEST_F(GachaSteerTest, AReleaseAtTheEndStopCountsAsTheLastDrag) {
    wheel->Press(at(0.0f));
    turn(0.0f, 170.0f);
    wheel->Release(kBottomRight);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(wheel->isWheelHeld);
    wheel->Move(at(200.0f));
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 180.0f);
}

TEST_F(GachaSteerTest, APressInsideTheThresholdGrabsNothingUntilAPressOutsideIt) {
    wheel->Press({510.0f, 520.0f});
    EXPECT_FALSE(wheel->isWheelHeld);
    turn(0.0f, 90.0f);
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 0.0f);
    EXPECT_TRUE(ratios.empty());
    wheel->Press(at(0.0f));
    EXPECT_TRUE(wheel->isWheelHeld);
    turn(0.0f, 90.0f);
    EXPECT_NEAR(wheel->currentWheelAngle, 90.0f, 0.01f);
    // A sample at the very centre says no direction: it is let pass.
    wheel->Move({500.0f, 500.0f});
    EXPECT_NEAR(wheel->currentWheelAngle, 90.0f, 0.01f);
    EXPECT_NEAR(wheel->prevWheelAngle, 90.0f, 0.01f);
}

TEST_F(GachaSteerTest, TheSenseAndTheEndFollowTheWheelsSettings) {
    struct Case {
        GachaSteer::RotationDirection direction;
        GachaSteer::CallbackType callback;
        float from;
        float to;
        Engine::Vec2 release;
        float angle;
        int triggered;
    };
    using R = GachaSteer::RotationDirection;
    using C = GachaSteer::CallbackType;
    const std::vector<Case> cases{
        {R::Clockwise, C::OverMinAngle, 0.0f, -170.0f, kBottomLeft, -180.0f, 1},
        {R::Clockwise, C::OverMinAngle, 0.0f, 90.0f, at(90.0f), 0.0f, 0},
        {R::EitherDirection, C::OverMinAndMaxAngle, 0.0f, -170.0f, kBottomLeft, -180.0f, 1},
        {R::EitherDirection, C::OverMinAndMaxAngle, 0.0f, 170.0f, kBottomRight, 180.0f, 1},
        {R::CounterClockwise, C::Never, 0.0f, 170.0f, kBottomRight, 180.0f, 0},
    };
    for (const Case& c : cases) {
        wheel->rotationDirection = c.direction;
        wheel->callbackType = c.callback;
        wheel->currentWheelAngle = 0.0f;
        wheel->callbackedCount = 0;
        triggered = 0;
        wheel->Press(at(c.from));
        turn(c.from, c.to);
        wheel->Release(c.release);
        EXPECT_NEAR(wheel->currentWheelAngle, c.angle, 0.01f) << c.from << " to " << c.to;
        EXPECT_EQ(triggered, c.triggered) << c.from << " to " << c.to;
    }
}

TEST_F(GachaSteerTest, NothingTurnsWhileTheWheelIsNotControllable) {
    wheel->SetControllable(false);
    wheel->Press(at(0.0f));
    EXPECT_FALSE(wheel->isWheelHeld);
    wheel->EnableTrigger();
    wheel->Press(at(0.0f));
    wheel->SetControllable(false);
    turn(0.0f, 90.0f);
    EXPECT_FLOAT_EQ(wheel->currentWheelAngle, 0.0f);
}

}  // namespace GachaSteerTests
}  // namespace
