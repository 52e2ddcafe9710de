/*
 * Checks when a popup's move, scale and fade tweens start and end, and what the animator does to
 * the rest of the screen meanwhile. EntryOf fills the animator's entry data, Start launches group
 * 0 and notes the time, and Until steps frames to a moment counted from that start. The tests then
 * read the transform, the opacity and the number of end callbacks. Start has to come before Until,
 * which measures from the time Start stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/ButtonScreenFixture.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace {
namespace PopupAnimationTests {

using Brevant::UI::PopUpAnimeParameter;
using Data = Brevant::Common::PopUp::PopUpAnimData;
constexpr auto kIn = PopUpAnimeParameter::AnimType::In;
constexpr auto kOut = PopUpAnimeParameter::AnimType::Out;

// The easing is linear, so a value halfway through a tween can be worked out by hand. Both end
// values must have one type, because Value is deduced from the two of them.
template <class Tween, class Value>
Tween tween(float delay, float duration, Value from, Value to) {
    Tween t;
    t.Delay = delay;
    t.Duration = duration;
    t.EaseType = Engine::Ease::Linear;
    t.From = from;
    t.To = to;
    return t;
}

// The parameters are plain vectors here, so callers can write brace lists such as {0, -300}. The
// template above cannot deduce a type from those.
Data::Tween::Postion move(float delay, float duration, Engine::Vec2 from, Engine::Vec2 to) {
    return tween<Data::Tween::Postion>(delay, duration, from, to);
}

// One popup object with an opacity group, whose entry holds a move, a scale and a fade in group 0.
class PopUpAnimeParameterTest : public UITests::ButtonScreenFixture {
protected:
    void SetUp() override {
        ButtonScreenFixture::SetUp();
        Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas->GetTransform());
        group = panel->AddComponent<Engine::OpacityGroup>();
        animator = panel->AddComponent<PopUpAnimeParameter>();
        animator->targetCanvasGroup = group;
        animator->SetOnEnd([this] { ++ends; });
    }

    // The entry moves y from -300 to 0, scales from 0.5 to 1 and fades from 0 to 1, each with its
    // own delay and a shared duration. Tweens are appended, so a second call would add to the
    // first.
    void EntryOf(float moveDelay, float scaleDelay, float fadeDelay, float duration = 0.1f) {
        animator->AnimData.EntryPosition.push_back(move(moveDelay, duration, {0, -300}, {0, 0}));
        animator->AnimData.EntryScale.push_back(
            tween<Data::Tween::Scale>(scaleDelay, duration, Engine::Vec2{0.5f, 0.5f}, Engine::Vec2{1, 1}));
        animator->AnimData.EntryAlpha.push_back(tween<Data::Tween::Alpha>(fadeDelay, duration, 0.0f, 1.0f));
    }

    float Y() const { return animator->GetTransform()->LocalPosition().y; }
    float ScaleX() const { return animator->GetTransform()->LocalScale().x; }
    // Steps frames until the moment `seconds` after the start.
    void Until(float seconds) {
        // The clock is real time, so this also works with a time scale of zero. The small
        // tolerance keeps rounding from costing one more frame when a frame lands on the requested
        // moment.
        while (Engine::Time::RealtimeSinceStartup() - started < seconds - 1e-4) {
            Frames(1);
        }
    }
    void Start(PopUpAnimeParameter::AnimType type = kIn) {
        started = Engine::Time::RealtimeSinceStartup();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(animator->StartAnim(type, 0));
    }

    Engine::OpacityGroup* group = nullptr;
    PopUpAnimeParameter* animator = nullptr;
    int ends = 0;
    double started = 0.0;
};

TEST_F(PopUpAnimeParameterTest, AGroupWithoutTweensStartsNothingAndNeverEnds) {
    EntryOf(0, 0, 0);
    EXPECT_FALSE(animator->StartAnim(kIn, 1));
    EXPECT_FALSE(animator->StartAnim(kOut, 0)) << "group 0 has entry tweens only";
    // IsProgress is asked of the class, not of one animator. A refused start must not leave it
    // set.
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
    Frames(10);
    EXPECT_EQ(ends, 0);
}

TEST_F(PopUpAnimeParameterTest, DelayedTweensStartAtTheirTimesFromTheStartPoseAndEndOnce) {
    // The move runs from 0 to 0.1 s, the scale from 0.2 to 0.3 s and the fade from 0.5 to 0.6 s.
    // The checks at 0.15, 0.45 and 0.7 s fall into the gaps and after the end.
    EntryOf(0.0f, 0.2f, 0.5f);
    Start();
    EXPECT_FLOAT_EQ(Y(), -300.0f) << "the start pose at once";
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(PopUpAnimeParameter::IsProgress());
    EXPECT_FALSE(animator->StartAnim(kIn, 0)) << "a running animation is never restarted";
    EXPECT_FALSE(animator->StartAnim(kOut, 0));

    Until(0.15f);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "the move without a delay is over";
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f) << "the scale waits for its 0.2 s";
    Until(0.45f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "the fade waits for its 0.5 s";
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(PopUpAnimeParameter::IsProgress());
    Until(0.7f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
}

TEST_F(PopUpAnimeParameterTest, TheEndRunsTheCallbackSetAtThatTimeAndTheCallbackStaysSet) {
    EntryOf(0, 0, 0);
    Start();
    std::vector<std::string> seen;
    // The callback is replaced while the tweens run. The one from SetUp must then stay silent,
    // which the zero in ends confirms.
    animator->SetOnEnd([&seen] { seen.push_back("later"); });
    Until(0.2f);
    EXPECT_THAT(seen, ::testing::ElementsAre("later"));
    EXPECT_TRUE(static_cast<bool>(animator->OnEnd()));
    EXPECT_EQ(ends, 0);
}

TEST_F(PopUpAnimeParameterTest, AddedDelaysMoveThePositionAndScaleTweensButNotTheFade) {
    EntryOf(0.2f, 0.2f, 0.2f);
    // With these additions the move runs from 0.3 to 0.4 s and the scale from 0.5 to 0.6 s, while
    // the fade keeps 0.2 to 0.3 s. At 0.28 s the fade is at about 0.8, well above the bound
    // checked.
    animator->SetAddDelayPosition(0.1f);
    animator->SetAddDelayScale(0.3f);
    Start();
    Until(0.28f);
    EXPECT_FLOAT_EQ(Y(), -300.0f);
    EXPECT_GT(group->Alpha(), 0.5f) << "the fade started after its own 0.2 s";
    Until(0.36f);
    EXPECT_GT(Y(), -300.0f) << "the move started after 0.2 + 0.1 s";
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f) << "the scale waits for 0.2 + 0.3 s";
    Until(0.65f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(PopUpAnimeParameterTest, WhilePausedADelayRunsOnRealTimeAndTheTweenToo) {
    animator->AnimData.EntryPosition.push_back(move(0.3f, 0.2f, {0, -300}, {0, 0}));
    // With time stopped, a delay or tween on scaled time would not advance at all. On real time
    // the move starts at 0.3 s, is about 60 percent done at 0.42 s and ends at 0.5 s.
    Engine::Time::SetTimeScale(0.0f);
    Start();
    Until(0.28f);
    EXPECT_FLOAT_EQ(Y(), -300.0f);
    Until(0.42f);
    EXPECT_GT(Y(), -300.0f) << "started after 0.3 s of real time";
    Until(0.55f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(PopUpAnimeParameterTest, SkipPutsEveryTweenAtItsEndRunsTheEndOnceAndDropsTheWaitingStarts) {
    EntryOf(0.0f, 0.2f, 0.5f, 0.3f);
    Start();
    // After two frames the move is under way, while the scale and the fade are still waiting for
    // their delays. The skip has to deal with both states.
    Frames(2);
    animator->SkipAnim(kIn, 0);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
    // The longest tween would have ended at 0.5 + 0.3 = 0.8 s, so a start left waiting would have
    // shown itself by 1 s.
    Until(1.0f);
    EXPECT_EQ(ends, 1) << "no start was left waiting to end again";
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "no stale fade ran from 0 again";
}

TEST_F(PopUpAnimeParameterTest, AnAnimatorDestroyedOrDeactivatedMidwayOpensButtonsAndTouchesAgain) {
    Brevant::UI::UIButton* button = AddButton(canvas, {0, 600}, "A");
    EntryOf(0.0f, 0.2f, 0.5f);
    Start();
    EXPECT_FALSE(button->isEnabled()) << "the animation closes every button";
    // Deactivating cuts the animation off without calling the end callback, so ends is still zero
    // after both interruptions.
    animator->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
    EXPECT_TRUE(button->isEnabled());

    animator->GetSceneObject()->SetActive(true);
    // The second run must be accepted, so the interrupted one may not still count as running.
    Start();
    EXPECT_TRUE(PopUpAnimeParameter::IsProgress());
    Engine::Destroy(animator->GetSceneObject());
    Frames(1);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(ends, 0);
}

}  // namespace PopupAnimationTests
}  // namespace
