/*
 * Checks the animator that plays an animation graph on an object: its states, transitions, events,
 * parameters and speed. The fixture puts an EventLog and a StateAnimator on one object and sets
 * the two-state graph from graphJson, which starts in Loop. Tests then set parameters or call
 * Play, run a number of frames at 60 a second, and read the state back through the object's
 * position, the state info or the events heard. Most frame counts are worked out from the clip
 * lengths and exit times in that JSON, so the two have to change together.
 */
#include "engine/animation/StateAnimator.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace StateAnimatorTests {

using Engine::AnimationGraph;
using Engine::SceneObject;
using Engine::StateAnimator;
using nlohmann::json;

// Records the events the animator sends to its object, each with the frame it came in. Answering
// false means the event was not received, which the animator reports as a warning; names starting
// with "Unheard" are turned down to bring that about.
class EventLog : public Engine::Component, public Engine::IAnimationEvents {
public:
    std::vector<std::string> heard;
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
        if (event.name.starts_with("Unheard")) {
            return false;
        }
        // The entry reads name, colon, string parameter, at sign, frame: "Beat:b@7", or
        // "Landed:@76" when the event has no string.
        heard.push_back(event.name + ":" + event.stringParameter + "@" +
                        std::to_string(Engine::Time::FrameCount()));
        return true;
    }
};

// A looping half-second clip that moves its object from 0 to 1 along x, with an event 0.11 s in; the trigger
// "Go" leads from Loop to Still at the loop's middle.
json graphJson() {
    // The way back from Still needs Level above 2. With the default of 1, or the 2 that some tests
    // set, Still is therefore not left by accident. That transition fades for 0.5 s, while the one
    // on Go has no duration and is over in a single frame.
    return json::parse(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Level", "type": "int", "default": 1},
                       {"name": "Weight", "type": "float"}, {"name": "Clear", "type": "bool"}],
        "clips": [{"name": "loop", "length": 0.5, "loop": true,
                   "curves": [{"property": "localPosition.x", "keys": [[0, 0], [0.5, 1]]}],
                   "events": [{"time": 0.11, "name": "Beat", "string": "b"}]},
                  {"name": "still", "length": 1,
                   "curves": [{"property": "localPosition.y", "keys": [[0, 5], [1, 5]]}],
                   "events": [{"time": 0, "name": "Landed"}, {"time": 1, "name": "Unheard"}]}],
        "layers": [{"name": "Base Layer",
                    "states": [{"name": "Loop", "clip": "loop"}, {"name": "Still", "clip": "still"}],
                    "transitions": [{"from": "Loop", "to": "Still", "exitTime": 0.5,
                                     "conditions": [{"parameter": "Go", "mode": "if"}]},
                                    {"from": "Still", "to": "Loop", "duration": 0.5,
                                     "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2}]}]}]})");
}

class StateAnimatorTest : public TestSupport::EngineFixture {
protected:
    // The graph goes in last, when object, log and animator are in place; each test begins in Loop
    // at frame 0.
    void SetUp() override {
        EngineFixture::SetUp();
        object_ = SceneObject::Create("animated");
        events_ = object_->AddComponent<EventLog>();
        animator_ = object_->AddComponent<StateAnimator>();
        animator_->SetGraph(AnimationGraph::FromJson(graphJson(), nullptr));
    }
    float x() const { return object_->GetTransform()->LocalPosition().x; }
    float y() const { return object_->GetTransform()->LocalPosition().y; }
    bool inState(const char* name) const { return animator_->GetCurrentState(0).IsName(name); }

    SceneObject* object_ = nullptr;
    EventLog* events_ = nullptr;
    StateAnimator* animator_ = nullptr;
};

TEST_F(StateAnimatorTest, TheDefaultStatePlaysItsClipAndLoops) {
    // Fifteen frames are 0.25 s, half of the 0.5 s clip, so both x and the normalized time are
    // 0.5.
    Frames(15);
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator_->GetCurrentState(0).normalizedTime, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(x(), 0.5f, 1e-4f) << "a loop and a half";
    Engine::AnimatorStateInfo info = animator_->GetCurrentState(0);
    // The normalized time counts whole loops and does not wrap: 45 frames are 0.75 s, or 1.5
    // clips, while x is back at the middle.
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.shortNameHash, Engine::NameHash("Loop"));
    EXPECT_EQ(info.fullPathHash, Engine::NameHash("Base Layer.Loop"));
    EXPECT_TRUE(info.IsName("Base Layer.Loop"));
}

// The trigger comes in after the exit point of the first loop, so the transition waits for the middle
// of the second loop: 0.75 s, frame 45 at 60 frames a second.
TEST_F(StateAnimatorTest, ATriggerTransitionWithExitTimeLandsOnTheFrameTheExitPointPasses) {
    // Twenty frames are 0.33 s, already past the first loop's exit point at 0.25 s.
    Frames(20);
    animator_->SetTrigger("Go");
    Frames(24);
    EXPECT_TRUE(inState("Loop"));
    // A trigger can be read with GetBool, and it stays set while it waits for the exit point.
    EXPECT_TRUE(animator_->GetBool("Go"));
    Frames(1);
    EXPECT_TRUE(inState("Still"));
    // Still's curve holds y at 5, so its pose is applied in the very frame of the change.
    EXPECT_EQ(y(), 5.0f);
    EXPECT_FALSE(animator_->GetBool("Go")) << "the transition used the trigger up";
}

TEST_F(StateAnimatorTest, AReusedObjectStartsOverOnlyWhenAskedAndOnlyWhenItWasDeactivated) {
    const struct {
        bool rewind;
        bool deactivate;  // else only the animator is switched off
        bool startsOver;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rewind) + " " + std::to_string(c.deactivate));
        // Set anew for each case, since a case that does not start over leaves the animator in
        // Still with Level at 2.
        animator_->SetGraph(animator_->Graph());
        animator_->SetRewindOnActivation(c.rewind);
        animator_->SetTrigger("Go");
        animator_->SetInteger("Level", 2);
        // The exit point at 0.25 s is frame 15, so by frame 20 the trigger has led to Still. Level
        // 2 is not above the threshold of 2, so the animator stays there.
        Frames(20);
        ASSERT_TRUE(inState("Still"));
        if (c.deactivate) {
            object_->SetActive(false);
            object_->SetActive(true);
        } else {
            animator_->SetEnabled(false);
            animator_->SetEnabled(true);
        }
        EXPECT_EQ(inState("Loop"), c.startsOver);
        // Starting over also puts Level back to its default of 1; otherwise the 2 set above is
        // kept.
        EXPECT_EQ(animator_->GetInteger("Level"), c.startsOver ? 1 : 2) << "the parameters too";
        // One more frame makes sure that updating does not bring the earlier state back.
        Frames(1);
        EXPECT_EQ(inState("Loop"), c.startsOver) << "from its start, not where it was";
    }
}

TEST_F(StateAnimatorTest, EventsFireOncePerLoopAndAnUnheardOneIsWarnedOf) {
    TestSupport::LogCapture log;
    Frames(75);
    // The clip's 0.11 s point of each half-second loop: frames 7, 37 and 67.
    EXPECT_EQ(events_->heard, (std::vector<std::string>{"Beat:b@7", "Beat:b@37", "Beat:b@67"}));
    // Play is called after frame 75, so the event at time 0 of Still fires in frame 76.
    animator_->Play("Still");
    // Sixty-one frames go past the clip's one second, where the "Unheard" event lies. The log
    // turns it down, so "Landed" remains the last one heard and a warning appears instead.
    Frames(61);
    EXPECT_EQ(events_->heard.back(), "Landed:@76");
    EXPECT_EQ(log.Count("'Unheard' of still on animated has no receiver"), 1u);
    Frames(30);
    EXPECT_EQ(log.Count("Unheard"), 1u) << "a clip that does not loop fires its end once";
}

TEST_F(StateAnimatorTest, ACrossFadeBlendsTheTwoStatesAndTheSourceStaysCurrentUntilItEnds) {
    animator_->Play("Still");
    Frames(2);
    // Level 3 is above 2, which starts the fade of 0.5 s, or thirty frames.
    animator_->SetInteger("Level", 3);
    Frames(15);
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_TRUE(inState("Still"));
    EXPECT_TRUE(animator_->GetNextState(0).IsName("Loop"));
    // Loop has run for about 0.25 s, where its own x would be near 0.5; at half weight the blended
    // x has to be smaller.
    EXPECT_GT(x(), 0.0f);
    EXPECT_LT(x(), 0.5f) << "on the way to Loop's x, with half the fade to go";
    // With the fifteen before, these sixteen frames make 31, one more than the fade takes.
    Frames(16);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_TRUE(inState("Loop"));
}

// A snapshot as the game takes one: each parameter by kind, restored into a fresh animator.
TEST_F(StateAnimatorTest, AParameterSnapshotRestoresFloatsIntsBoolsAndASetTrigger) {
    animator_->SetFloat("Weight", 0.75f);
    animator_->SetInteger("Level", 2);
    animator_->SetBool("Clear", true);
    animator_->SetTrigger(Engine::NameHash("Go"));
    // Only the field that belongs to the parameter's kind is filled; the others keep their zero.
    struct Saved {
        int32_t hash;
        Engine::AnimatorParameterKind kind;
        float f;
        int i;
        bool b;
    };
    std::vector<Saved> snapshot;
    for (const Engine::AnimatorParameter& p : animator_->Parameters()) {
        Saved s{p.nameHash, p.kind, 0.0f, 0, false};
        switch (p.kind) {
            case Engine::AnimatorParameterKind::Float:
                s.f = animator_->GetFloat(p.nameHash);
                break;
            case Engine::AnimatorParameterKind::Int:
                s.i = animator_->GetInteger(p.nameHash);
                break;
            // Bools and triggers share this branch, as both are read with GetBool.
            default:
                s.b = animator_->GetBool(p.nameHash);
                break;
        }
        snapshot.push_back(s);
    }
    auto* restored = SceneObject::Create("restored")->AddComponent<StateAnimator>();
    // The graph has to be set before the values, because a parameter the animator does not have is
    // left alone.
    restored->SetGraph(animator_->Graph());
    for (const Saved& s : snapshot) {
        switch (s.kind) {
            case Engine::AnimatorParameterKind::Float:
                restored->SetFloat(s.hash, s.f);
                break;
            case Engine::AnimatorParameterKind::Int:
                restored->SetInteger(s.hash, s.i);
                break;
            case Engine::AnimatorParameterKind::Bool:
                restored->SetBool(s.hash, s.b);
                break;
            case Engine::AnimatorParameterKind::Trigger:
                // SetTrigger takes no value, so a trigger that was not set is simply skipped.
                if (s.b) {
                    restored->SetTrigger(s.hash);
                }
                break;
        }
    }
    EXPECT_EQ(restored->GetFloat("Weight"), 0.75f);
    EXPECT_EQ(restored->GetInteger("Level"), 2);
    EXPECT_TRUE(restored->GetBool("Clear"));
    EXPECT_TRUE(restored->GetBool("Go"));
    // The parameters come in the graph's order, so the first is the trigger Go. Its kind is pinned
    // to 9, which matters because graph JSON may give a kind as a number.
    EXPECT_EQ(static_cast<int>(snapshot[0].kind), 9);
}

TEST_F(StateAnimatorTest, ParametersThatAreNotThereOrOfAnotherKindAreWarnedOfAndLeftAlone) {
    TestSupport::LogCapture log;
    // The three warnings are for a missing name, an integer set on a float and a trigger set on a
    // bool. A value that is no number is an error instead, and Weight keeps its 0 through both
    // attempts.
    animator_->SetFloat("Missing", 1.0f);
    animator_->SetInteger("Weight", 4);
    animator_->SetTrigger("Clear");
    animator_->SetFloat("Weight", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(animator_->GetFloat("Weight"), 0.0f);
    EXPECT_FALSE(animator_->GetBool("Clear"));
}

TEST_F(StateAnimatorTest, PlayJumpsToAStateAndSpeedScalesTime) {
    // Play takes the start as a share of the clip: 0.5 is its middle. Three frames at double speed
    // add 0.1 s, which is 0.2 of the 0.5 s clip.
    animator_->Play(Engine::NameHash("Loop"), 0, 0.5f);
    animator_->SetSpeed(2.0f);
    Frames(3);
    EXPECT_NEAR(animator_->GetCurrentState(0).normalizedTime, 0.5f + 0.2f, 1e-4f);
    animator_->SetSpeed(100.0f);
    animator_->Play("Still");
    // One frame at speed 100 covers about 1.67 s, more than Still's one second.
    Frames(1);
    EXPECT_GT(animator_->GetCurrentState(0).normalizedTime, 1.0f) << "a speed of 100 runs a clip out at once";
    // Switched off, the animator still answers for its state, but its time no longer moves.
    animator_->SetEnabled(false);
    const float held = animator_->GetCurrentState(0).normalizedTime;
    Frames(5);
    EXPECT_EQ(animator_->GetCurrentState(0).normalizedTime, held);
}

}  // namespace StateAnimatorTests
}  // namespace
