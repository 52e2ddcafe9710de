/*
 * Checks how curves and gradients are evaluated between, at and beyond their keys, and which keys
 * they refuse. Curves come from explicit slopes, from Linear or from JSON, and all are read
 * through Evaluate. The expected values follow by hand from the few keys each test sets, so a
 * change of keys means working them out again.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/animation/Gradient.h"

namespace {
namespace CurveTests {

using Engine::Curve;
using Engine::CurveWrap;
using Engine::Keyframe;

TEST(CurveTest, HermiteSegmentsFollowTheirKeysSlopes) {
    // Flat slopes give the smooth step 3s^2 - 2s^3; slopes of the straight line give the line.
    Curve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    // Time 0.5 of a 2 s segment is s = 0.25, giving 4 * (0.1875 - 0.03125) = 0.625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 4.0f * (3.0f * 0.0625f - 2.0f * 0.015625f));
    EXPECT_FLOAT_EQ(flat.Evaluate(1.0f), 2.0f);
    Curve line = Curve::Linear({{0.0f, 1.0f}, {1.0f, 3.0f}, {3.0f, -1.0f}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 1.0f);
    // An infinite outgoing slope makes a step: the value 1 holds right up to the next key, where
    // it becomes 5.
    Curve step({{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);
}

// The keys span times 1 to 3, a period of 2. Looping takes 3.5 back to 1.5 and 0.5 on to 2.5.
// Ping-pong mirrors instead: 3.5 becomes 2.5, 5.5 is already on the next way forward at 1.5, and
// 0.5 mirrors to 1.5. Without SetWraps the end values hold.
TEST(CurveTest, WrapsClampLoopAndPingPongOutsideTheKeys) {
    Curve curve = Curve::Linear({{1.0f, 0.0f}, {3.0f, 2.0f}});
    EXPECT_EQ(curve.Evaluate(-5.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(10.0f), 2.0f);
    curve.SetWraps(CurveWrap::Loop, CurveWrap::Loop);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.5f);
    curve.SetWraps(CurveWrap::PingPong, CurveWrap::PingPong);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
}

TEST(CurveTest, KeysThatAreNoNumbersAreRefusedAndTheCurveStaysAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Curve curve = Curve::Linear({{0.0f, 1.0f}});
    EXPECT_THROW(curve.AddKey({nan, 1.0f}), std::invalid_argument);
    // Infinity is refused as a value, though it is allowed as an outgoing slope, where it means a
    // step.
    EXPECT_THROW(curve.AddKey({1.0f, std::numeric_limits<float>::infinity()}), std::invalid_argument);
    EXPECT_THROW(curve.AddKey({1.0f, 1.0f, nan, 0.0f}), std::invalid_argument);
    EXPECT_EQ(curve.Keys().size(), 1u);
    EXPECT_THROW(Curve({{0.0f, 0.0f}, {nan, 1.0f}}), std::invalid_argument);
}

TEST(CurveTest, JsonKeysWithoutSlopesMakeStraightLines) {
    // The keys are out of order on purpose and must be sorted on reading. The loop then runs from
    // 0 to 3, so time 4 reads as time 1, halfway up to 4.
    Curve curve = Curve::FromJson(nlohmann::json::parse(R"({"keys": [[2, 4], [0, 0], {"time": 3, "value": 4}],
                                                           "after": "loop"})"),
                                  "test curve");
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.0f), 2.0f);
    // In turn: a key without a value, a value that is text, an unknown wrap, neither list nor
    // object, and a number that fits a double but overflows a float.
    const char* bad[] = {R"([[0]])", R"([[0, "1"]])", R"({"keys": [[0, 1]], "after": "bounce"})", R"(5)",
                         R"([[0, 1e39]])"};
    for (const char* text : bad) {
        try {
            Curve::FromJson(nlohmann::json::parse(text), "test curve");
            ADD_FAILURE() << text << " was read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("test curve"), std::string::npos) << e.what();
        }
    }
}

TEST(CurveTest, GradientsBlendBetweenKeysAndHoldPastTheEnds) {
    Engine::Gradient gradient{{0.25f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.75f, {0.0f, 0.0f, 1.0f, 0.0f}}};
    EXPECT_EQ(gradient.Evaluate(0.0f), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Halfway between the keys at 0.25 and 0.75 each channel is the mean of the two, alpha
    // included.
    EXPECT_EQ(gradient.Evaluate(0.5f), (Engine::Color{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(1.0f), (Engine::Color{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Engine::Gradient().Evaluate(0.3f), Engine::Color::White());
    // Key positions past 1 are refused.
    EXPECT_THROW(gradient.AddKey({1.5f, Engine::Color::White()}), std::invalid_argument);
}

}  // namespace CurveTests
}  // namespace
