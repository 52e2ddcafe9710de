/*
 * Checks the stage's numeric helpers against fixed values: a table-driven arctangent, easing
 * curves and the snapshot of an animator's parameters. The arctangent is tested from the inside
 * out, first its tables, then single inputs, then its error over a wide sweep, and last the
 * two-argument form built for full-circle angles. The tests share no state of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/math/AnimatorParam.h"
#include "puzzle/stage/math/Easing.h"
#include "puzzle/stage/math/MyMathAtan.h"

namespace {
namespace AngleTests {

using namespace Brevant::Scenes::Puzzle;

class AngleMathTest : public StageTests::StageFixture {};

TEST_F(AngleMathTest, TablesHoldTheSampledArctangents) {
    const MyMathAtan::Tables& t = MyMathAtan::GetTables();
    EXPECT_EQ(t.atan[0], 0.0f);
    EXPECT_FLOAT_EQ(t.atan[192], 0.7853982f);
    // The last value doubles as the ceiling of the function: myAtan(1e7) below is expected to
    // return this same number.
    EXPECT_FLOAT_EQ(t.atan[624], 1.5707946f);
    EXPECT_FLOAT_EQ(t.width[23], 214.8592f);
    EXPECT_FLOAT_EQ(t.width[24], 2148.592f);
    EXPECT_FLOAT_EQ(t.width[25], 21485.92f);
}

TEST_F(AngleMathTest, MyAtanAtItsEdges) {
    struct Case {
        float x, expected;
    };
    for (const Case c :
         {Case{1.0f, 0.7853982f}, Case{-1.0f, -0.7853982f}, Case{0.0f, 0.0f}, Case{1e7f, 1.5707946f}}) {
        EXPECT_FLOAT_EQ(MyMathAtan::myAtan(c.x), c.expected) << c.x;
    }
}

TEST_F(AngleMathTest, MyAtanStaysWithinItsStatedAccuracy) {
    float worstNear = 0.0f;
    float worstFar = 0.0f;
    // Multiplying by 1.01 spreads the samples evenly over the orders of magnitude, about 2,000 in
    // all, where a fixed step would crowd them at the large end.
    for (float x = 0.001f; x < 600000.0f; x *= 1.01f) {
        const float error =
            std::fabs(MyMathAtan::myAtan(x) - static_cast<float>(std::atan(static_cast<double>(x))));
        // Two bounds are kept because the error allowed past 5730 is over ten times the one below
        // it.
        float& worst = x <= 5730.0f ? worstNear : worstFar;
        worst = std::max(worst, error);
    }
    EXPECT_LT(worstNear, 5e-5f);
    EXPECT_LT(worstFar, 5.6e-4f);
}

TEST_F(AngleMathTest, MyAtan2ByQuadrant) {
    struct Case {
        float y, x, expected;
    };
    for (const Case c :
         {Case{0, 0, 0.0f}, Case{1, 0, 1.5707964f}, Case{-1, 0, -1.5707964f}, Case{0, -1, MyMathAtan::PI},
          Case{-1, -1, -2.3561945f}, Case{1, 1, 0.7853982f}, Case{1, -1, 2.3561945f}}) {
        EXPECT_NEAR(MyMathAtan::myAtan2(c.y, c.x), c.expected, 1e-6f) << c.y << "," << c.x;
    }
}

TEST_F(AngleMathTest, EasingCurves) {
    // Linear holds its time within 0 to 1, so 1.5 gives the end value and -1 the start value.
    EXPECT_EQ(Easing::Linear(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Easing::Linear(0, 10, -1.0f), 0.0f);
    EXPECT_EQ(Easing::Linear(2, 4, 0.5f), 3.0f);
    EXPECT_EQ(Easing::QuadIn(0, 10, 0.5f), 2.5f);
    EXPECT_EQ(Easing::QuadOut(0, 10, 0.5f), 7.5f);
    // Clerp takes the shorter way round the circle and doesn't wrap its result: 350 to 10 is +20,
    // half of that gives 360, not 0.
    EXPECT_EQ(Easing::Clerp(350, 10, 0.5f), 360.0f) << "forward across 0";
    EXPECT_EQ(Easing::Clerp(10, 350, 0.5f), 0.0f) << "backward across 0";
    EXPECT_EQ(Easing::Clerp(10, 50, 0.5f), 30.0f);
}

TEST_F(AngleMathTest, AnimatorParamRestoresTheValuesOfItsSnapshot) {
    using Kind = Engine::AnimatorParameterKind;
    auto graph = std::make_shared<const Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{
            {"speed", Kind::Float, 1.5f}, {"count", Kind::Int, 0, 3}, {"shown", Kind::Bool, 0, 0, true}},
        std::vector<Engine::AnimatorLayer>{{"Base Layer", 1.0f, "", {{"Idle"}}, {}}});
    auto* animator = Engine::SceneObject::Create("popup")->AddComponent<Engine::StateAnimator>();
    animator->SetGraph(graph);
    // Construction already takes a snapshot, so the graph with its default values must be set
    // before this line.
    AnimatorParam snapshot(*animator);
    animator->SetFloat("speed", 9.0f);
    animator->SetInteger("count", 8);
    animator->SetBool("shown", false);
    snapshot.ResetParameters();
    EXPECT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    EXPECT_TRUE(animator->GetBool("shown"));

    animator->SetInteger("count", 4);
    // Saving again replaces the first snapshot, so the next reset gives 4 and not the graph's 3.
    snapshot.SaveParameters();
    animator->SetInteger("count", 5);
    snapshot.ResetParameters();
    EXPECT_EQ(animator->GetInteger("count"), 4);
}

}  // namespace AngleTests
}  // namespace
