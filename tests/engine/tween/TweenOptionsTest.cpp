/*
 * Checks how tweens are configured from tables of named, loosely typed values. One part reads
 * tables straight into options and looks at the fields, the defaults and the errors. The other
 * part starts tweens from tables, advances frames and looks at what reached the objects, the
 * callbacks and the receivers. A frame lasts a sixtieth of a second, so a tween of 0.1 seconds
 * needs six frames and the eight that are run leave a margin.
 */
#include "engine/tween/TweenOptions.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/IAnimationEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTable.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {
namespace TweenOptionsTests {

using Engine::SceneObject;
using Engine::TweenOptions;
using Engine::Tweens;
using Engine::TweenTable;
using Engine::Vec3;

// Records the animation events that named callbacks turn into. It takes just the two names used
// here and returns false for others, which lets a test send an event that nobody handles.
class Receiver : public Engine::Component, public Engine::IAnimationEvents {
public:
    std::vector<Engine::AnimationEvent> heard;
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
        if (event.name != "OnMoved" && event.name != "OnValue") {
            return false;
        }
        heard.push_back(event);
        return true;
    }
};

class TweenOptionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object_ = SceneObject::Create("tweened");
    }
    SceneObject* object_ = nullptr;
};

TEST_F(TweenOptionsTest, NamedOptionsAreReadWithTheTypesTheirValuesMayHave) {
    // Numbers are given as an int, a double and a float on purpose, since a table keeps whatever
    // type the caller wrote and each must convert to float. The audio clip entry has no matching
    // check below; it shows that its presence does not make reading fail.
    TweenTable table{{"name", std::string("slide")},
                     {"time", 2},
                     {"delay", 0.25},
                     {"easetype", std::string("easeInOutBack")},
                     {"looptype", std::string("pingPong")},
                     {"ignoretimescale", true},
                     {"islocal", true},
                     {"includechildren", false},
                     {"movetopath", false},
                     {"speed", 3.0f},
                     {"audioclip", std::string("unused")}};
    TweenOptions options = TweenOptions::FromTable(table, object_);
    EXPECT_EQ(options.name, "slide");
    EXPECT_EQ(options.time, 2.0f);
    EXPECT_EQ(options.delay, 0.25f);
    EXPECT_EQ(options.ease, Engine::Ease::InOutBack);
    EXPECT_EQ(options.loop, Engine::TweenLoop::PingPong);
    EXPECT_TRUE(options.ignoreTimeScale);
    EXPECT_TRUE(options.isLocal);
    EXPECT_FALSE(options.includeChildren);
    EXPECT_FALSE(options.moveToPath);
    EXPECT_EQ(options.speed, 3.0f);

    // An empty table is valid and gives the defaults. Speed has no default value: it tests false
    // until a table sets it.
    TweenOptions defaults = TweenOptions::FromTable(TweenTable{}, object_);
    EXPECT_EQ(defaults.time, 1.0f);
    EXPECT_EQ(defaults.ease, Engine::Ease::OutExpo);
    EXPECT_EQ(defaults.loop, Engine::TweenLoop::None);
    EXPECT_TRUE(defaults.includeChildren);
    EXPECT_FALSE(defaults.speed);
}

TEST_F(TweenOptionsTest, AValueOfTheWrongTypeIsAnErrorNamingItsKey) {
    struct Case {
        const char* key;
        std::any value;
    };
    // Near misses matter here. A number written as text is no time, a bool is no delay, and the
    // ints 3 and 1 do not stand in for an ease or a bool. Text of the right type is still refused
    // when it names no known ease or loop.
    const std::vector<Case> cases{{"time", std::string("1")},
                                  {"delay", true},
                                  {"easetype", std::string("easeSideways")},
                                  {"easetype", 3},
                                  {"looptype", std::string("forever")},
                                  {"islocal", 1},
                                  {"ignoretimescale", std::string("yes")},
                                  {"oncomplete", 5},
                                  {"oncompletetarget", 5},
                                  {"name", 5}};
    for (const Case& c : cases) {
        TweenTable table{{c.key, c.value}};
        // The target is tested beside a valid callback name, so the bad target is the only thing
        // wrong in the table.
        if (std::string(c.key) == "oncompletetarget") {
            table.Set("oncomplete", std::string("OnMoved"));
        }
        try {
            TweenOptions::FromTable(table, object_);
            ADD_FAILURE() << c.key << " was accepted";
        } catch (const std::invalid_argument& e) {
            // The key is searched for with its quotes, so a message about "oncompletetarget" would
            // not pass for one about "oncomplete".
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(TweenOptionsTest, ANamedCallbackIsSentAsAnAnimationEventWithItsParameters) {
    auto* receiver = object_->AddComponent<Receiver>();
    SceneObject* other = SceneObject::Create("other");
    auto* otherReceiver = other->AddComponent<Receiver>();
    // Both tweens run together because they change different properties. The move names no target,
    // so its event goes to the tweened object itself, while the scale sends its event to the other
    // object. An int parameter arrives in the event's int field and a text one in its string
    // field.
    Tweens::MoveTo(object_, TweenTable{{"position", Vec3{1.0f, 0.0f, 0.0f}},
                                       {"time", 0.1f},
                                       {"oncomplete", std::string("OnMoved")},
                                       {"oncompleteparams", 7}});
    Tweens::ScaleTo(object_, TweenTable{{"scale", Vec3{2.0f, 2.0f, 2.0f}},
                                        {"time", 0.1f},
                                        {"oncomplete", std::string("OnMoved")},
                                        {"oncompletetarget", other},
                                        {"oncompleteparams", std::string("scaled")}});
    Frames(8);
    ASSERT_EQ(receiver->heard.size(), 1u);
    EXPECT_EQ(receiver->heard[0].intParameter, 7);
    ASSERT_EQ(otherReceiver->heard.size(), 1u);
    EXPECT_EQ(otherReceiver->heard[0].stringParameter, "scaled");

    // The capture begins after the handled callbacks, so it counts just what the next tween logs.
    // Its receiver declines the name, which gives one warning containing that name.
    TestSupport::LogCapture log;
    Tweens::MoveTo(object_,
                   TweenTable{{"x", 2.0f}, {"time", 0.1f}, {"oncomplete", std::string("OnNobodyKnows")}});
    Frames(8);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Count("OnNobodyKnows"), 1u);
}

TEST_F(TweenOptionsTest, TableTweensReadTheirTargetsAndOnlyTheAxesGiven) {
    Engine::Transform* t = object_->GetTransform();
    t->SetPosition({5.0f, 6.0f, 7.0f});
    SceneObject* goal = SceneObject::Create("goal");
    goal->GetTransform()->SetPosition({-1.0f, -2.0f, -3.0f});
    SceneObject* follower = SceneObject::Create("follower");
    // Giving y alone leaves x and z as they were: (5, 6, 7) ends at (5, 0, 7). The ease is passed
    // as the enumerator here and as text in the value tween below.
    Tweens::MoveTo(object_, TweenTable{{"y", 0.0f}, {"time", 0.1f}, {"easetype", Engine::Ease::Linear}});
    // A transform is accepted in place of a vector, and its position becomes the target. The
    // rotation started on the goal does not move it, so the follower still ends at (-1, -2, -3).
    Tweens::MoveTo(follower, TweenTable{{"position", goal->GetTransform()}, {"time", 0.1f}});
    // The amount is in turns: 0.25 * 360 gives the 90 degrees checked below.
    Tweens::RotateBy(goal,
                     TweenTable{{"amount", Vec3{0.0f, 0.0f, 0.25f}}, {"time", 0.1f}, {"islocal", true}});
    std::vector<float> values;
    // The ends are an int and a double, yet the setter receives floats. The list it fills is
    // captured by reference and must outlive the frames run below.
    Tweens::ValueTo(
        goal,
        TweenTable{{"from", 0},
                   {"to", 10.0},
                   {"time", 0.1f},
                   {"easetype", std::string("linear")},
                   {"onupdate", std::function<void(float)>([&values](float v) { values.push_back(v); })}});
    Frames(8);
    EXPECT_EQ(t->Position(), (Vec3{5.0f, 0.0f, 7.0f}));
    EXPECT_EQ(follower->GetTransform()->Position(), (Vec3{-1.0f, -2.0f, -3.0f}));
    EXPECT_NEAR(goal->GetTransform()->LocalEulerAngles().z, 90.0f, 0.01f) << "RotateBy reads whole turns";
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 10.0f);

    // A move with neither a position nor an axis has no target and throws at the call, as do
    // values of a wrong type.
    EXPECT_THROW(Tweens::MoveTo(object_, TweenTable{{"time", 1.0f}}), std::invalid_argument);
    EXPECT_THROW(Tweens::MoveTo(object_, TweenTable{{"position", 3}}), std::invalid_argument);
    EXPECT_THROW(Tweens::ValueTo(object_, TweenTable{{"from", 0}, {"to", 1}, {"onupdate", 4}}),
                 std::invalid_argument);
}

TEST_F(TweenOptionsTest, ANamedValueSetterSendsEachStepsValue) {
    auto* receiver = object_->AddComponent<Receiver>();
    Tweens::ValueTo(object_, TweenTable{{"from", 1.0f},
                                        {"to", 3.0f},
                                        {"time", 0.05f},
                                        {"easetype", Engine::Ease::Linear},
                                        {"onupdate", std::string("OnValue")}});
    Frames(4);
    // 0.05 seconds is three frames, so the values sent are about 1.67, 2.33 and 3. The fourth
    // frame adds no event because the tween has ended.
    ASSERT_EQ(receiver->heard.size(), 3u);
    EXPECT_EQ(receiver->heard.back().floatParameter, 3.0f);
}

}  // namespace TweenOptionsTests
}  // namespace
