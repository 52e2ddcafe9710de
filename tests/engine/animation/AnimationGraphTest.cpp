/*
 * Checks that an animation graph, read from JSON or built in code, either has its names resolved
 * to indices or is refused with an error. validGraph is the common ground: one test reads it as it
 * stands, another spoils one place of it at a time. Those faults find their place by array
 * position, so reordering or inserting entries in validGraph changes what they hit. The last test
 * puts similar faults straight to the constructor.
 */
#include "engine/animation/AnimationGraph.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "JsonFaults.h"
#include "engine/animation/NameHash.h"

namespace {
namespace AnimationGraphTests {

using Engine::AnimationGraph;
using nlohmann::json;

// Kinds may be given by name or by number, 3 being Int. The default state is listed second, so its
// index 1 cannot be mistaken for an unset 0, and the transition from any state is listed last, so
// that its move to the front shows.
json validGraph() {
    return json::parse(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Level", "type": 3, "default": 2},
                       {"name": "Speed", "type": "float", "default": 0.5}, {"name": "Clear", "type": 4}],
        "clips": [{"name": "idle", "length": 1, "loop": true,
                   "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Run"}, {"name": "Idle", "clip": "idle", "speed": 2}],
                    "transitions": [{"from": "Idle", "to": "Run", "exitTime": 0.5,
                                     "conditions": [{"parameter": "Go", "mode": "if"}]},
                                    {"to": "Idle", "conditions": [{"parameter": "Level", "mode": "equals",
                                                                   "threshold": 3}]}]}]})");
}

TEST(AnimationGraphTest, AGraphFromJsonHasItsParametersStatesAndTransitionsResolved) {
    auto graph = AnimationGraph::FromJson(validGraph(), nullptr);
    ASSERT_EQ(graph->Parameters().size(), 4u);
    EXPECT_EQ(graph->Parameters()[1].kind, Engine::AnimatorParameterKind::Int);
    EXPECT_EQ(graph->Parameters()[1].defaultInt, 2);
    EXPECT_EQ(graph->Parameters()[2].defaultFloat, 0.5f);
    EXPECT_EQ(graph->ParameterIndex(Engine::NameHash("Clear")), 3);
    const AnimationGraph::Layer& layer = graph->Layers()[0];
    EXPECT_EQ(layer.defaultState, 1);
    ASSERT_EQ(layer.transitions.size(), 2u);
    EXPECT_EQ(layer.transitions[0].from, -1) << "transitions from any state come first";
    EXPECT_EQ(layer.transitions[1].from, 1);
    EXPECT_EQ(layer.transitions[1].to, 0);
    EXPECT_TRUE(layer.transitions[1].hasExitTime);
    // A state is found both by its name with the layer's in front and by its short name.
    EXPECT_EQ(graph->StateIndex(0, Engine::NameHash("Base Layer.Idle")), 1);
    EXPECT_EQ(graph->StateIndex(0, Engine::NameHash("Idle")), 1);
    // Pins the hash to a fixed number, so a change in the hashing fails here.
    EXPECT_EQ(Engine::NameHash("Idle"), static_cast<int32_t>(0x7C161A2Bu));
}

// Each fault is an error that names what is wrong, and no graph comes of it.
TEST(AnimationGraphTest, FaultsInAGraphAreErrorsNamingThem) {
    // Positions are those of the JSON, where transition 0 is the one from Idle, not those of the
    // resolved graph. A pointer to a member that is absent, such as Run's clip or the duration,
    // adds it. Renaming parameter 0 to Level or state 0 to Idle makes a duplicate, and "greater"
    // is a mode the trigger Go cannot take.
    const AnimationTestSupport::JsonFault faults[] = {
        {"/layers/0/transitions/0/to", "Rnu", "Rnu"},
        {"/layers/0/transitions/0/from", "Walk", "Walk"},
        {"/layers/0/defaultState", "Sleep", "Sleep"},
        {"/layers/0/states/0/clip", "missing", "missing"},
        {"/layers/0/transitions/0/conditions/0/parameter", "Jump", "Jump"},
        {"/layers/0/transitions/0/conditions/0/mode", "greater", "Go"},
        {"/parameters/1/type", "long", "Level"},
        {"/parameters/0/name", "Level", "Level"},
        {"/layers/0/states/0/name", "Idle", "Idle"},
        {"/layers/0/transitions/1/conditions", json::array(), "any state"},
        {"/layers/0/transitions/1/duration", -1, "any state"},
        {"/clips/0/curves/0/property", "localPosition.w", "localPosition.w"},
        {"/clips/0/curves/0/keys", json::parse("[[0, \"one\"]]"), "idle"},
        {"/layers/0/states/1/speed", "fast", "speed"},
    };
    AnimationTestSupport::ExpectEachFaultRefused(
        validGraph(), faults, [](const json& graph) { AnimationGraph::FromJson(graph, nullptr); });
}

TEST(AnimationGraphTest, AGraphBuiltInCodeIsCheckedTheSameWay) {
    Engine::AnimatorLayer layer;
    // States without a clip are allowed, as the accepted graph below shows; only the speed that is
    // no number is at fault.
    layer.states = {{"A", nullptr, 1.0f}, {"B", nullptr, std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_THROW(AnimationGraph({}, {layer}), std::invalid_argument);
    // The speed is mended first, so that the undeclared Go is the only fault left; declaring it
    // makes the same layer pass.
    layer.states[1].speed = 1.0f;
    layer.transitions = {{"A", "B", {{"Go", Engine::ConditionMode::If, 0.0f}}, false, 1.0f, 0.0f}};
    EXPECT_THROW(AnimationGraph({}, {layer}), std::invalid_argument);
    EXPECT_NO_THROW(AnimationGraph({{"Go", Engine::AnimatorParameterKind::Trigger}}, {layer}));
    // A graph needs at least one layer.
    EXPECT_THROW(AnimationGraph({}, {}), std::invalid_argument);
}

}  // namespace AnimationGraphTests
}  // namespace
