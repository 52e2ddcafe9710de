/*
 * Plays the tweeners frame by frame and checks their motion, their callbacks and the order of
 * these. A test starts a tween, moves on with Until to moments on either side of an expected
 * change, and compares the names that Record's callbacks have put into `seen`. Times given to
 * Until count from the end of SetUp, not from the latest call, so the times for a second tween
 * include all that went before. Animators also show in a shared progress state, which the out-in
 * tests expect to be clear at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/ButtonScreenFixture.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/tweeners/TweenHolder.h"
#include "ui/tweeners/UITweenerAppear.h"
#include "ui/tweeners/UITweenerOutIn.h"
#include "ui/tweeners/UITweenerPopup.h"
#include "ui/tweeners/UITweenerSlide.h"

namespace {
namespace TweenerTests {

using Brevant::UI::PopUpAnimeParameter;
using Data = Brevant::Common::PopUp::PopUpAnimData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
constexpr auto kIn = PopUpAnimeParameter::AnimType::In;
constexpr auto kOut = PopUpAnimeParameter::AnimType::Out;

// A panel with an opacity group and a hidden part below it, and the tweeners on an object of their own.
class TweenerTest : public UITests::ButtonScreenFixture {
protected:
    void SetUp() override {
        ButtonScreenFixture::SetUp();
        panel = Engine::SceneObject::Create("Panel", canvas->GetTransform());
        group = panel->AddComponent<Engine::OpacityGroup>();
        hidden = Engine::SceneObject::Create("Hidden", panel->GetTransform());
        tweeners = Engine::SceneObject::Create("Tweeners", canvas->GetTransform());
        started = Engine::Time::RealtimeSinceStartup();
    }

    std::function<void()> Record(const char* what) {
        return [this, what] { seen.push_back(what); };
    }
    // Runs whole frames, so it may stop up to a frame late. The 1e-4 keeps a rounding error in the
    // clock from costing one frame more, and a moment already past runs none.
    void Until(float seconds) {
        while (Engine::Time::RealtimeSinceStartup() - started < seconds - 1e-4) {
            Frames(1);
        }
    }
    // An animator whose group 0 (entry and exit) and group 1 (exit only) move it for `seconds`.
    PopUpAnimeParameter* AddAnimator(Engine::SceneObject* on, float seconds) {
        // `t` is copied into each list, so setting GroupNo afterwards touches the last copy alone.
        // The exit takes the same path as the entry, from y -100 to 0, so an exit that is over
        // also leaves its object at 0.
        auto* animator = on->AddComponent<PopUpAnimeParameter>();
        Data::Tween::Postion t;
        t.Duration = seconds;
        t.To = {0, 0};
        t.From = {0, -100};
        animator->AnimData.EntryPosition.push_back(t);
        animator->AnimData.ExitPosition.push_back(t);
        t.GroupNo = 1;
        animator->AnimData.ExitPosition.push_back(t);
        return animator;
    }
    float X() const { return panel->GetTransform()->LocalPosition().x; }
    float Y() const { return panel->GetTransform()->LocalPosition().y; }

    Engine::SceneObject* panel = nullptr;
    Engine::OpacityGroup* group = nullptr;
    Engine::SceneObject* hidden = nullptr;
    Engine::SceneObject* tweeners = nullptr;
    std::vector<std::string> seen;
    double started = 0.0;
};

TEST_F(TweenerTest, AHolderEndsOnceAfterTheLastOfItsAnimatorsOrAtOnceWhenNoneStarts) {
    auto* holder = tweeners->AddComponent<Brevant::UI::TweenHolder>();
    holder->Play(kIn, 0, Record("empty"));
    EXPECT_THAT(seen, ElementsAre("empty")) << "no animators at all";

    PopUpAnimeParameter* quick =
        AddAnimator(Engine::SceneObject::Create("Quick", panel->GetTransform()), 0.1f);
    PopUpAnimeParameter* slow = AddAnimator(Engine::SceneObject::Create("Slow", panel->GetTransform()), 0.3f);
    holder->tweens = {quick, slow};
    seen.clear();
    // No animator has group 2, so none starts and the callback runs inside Play; there is no
    // animation whose end could call it later.
    holder->Play(kIn, 2, Record("no such group"));
    EXPECT_THAT(seen, ElementsAre("no such group"));

    seen.clear();
    holder->Play(kIn, 0, Record("both"));
    // Both animators are busy, so this call starts none and its own callback comes at once. The
    // first call's callback is kept and still waits for the slow animator.
    holder->Play(kIn, 0, Record("already running"));
    EXPECT_THAT(seen, ElementsAre("already running"));
    // The quick one ends at 0.1 s and the slow one at 0.3 s, so 0.2 s lies between the two ends
    // and 0.4 s after both.
    Until(0.2f);
    EXPECT_THAT(seen, ElementsAre("already running")) << "the slow one still runs";
    Until(0.4f);
    EXPECT_THAT(seen, ElementsAre("already running", "both"));
}

TEST_F(TweenerTest, OutInPlaysTheOutHalfCallsTheMoveThenPlaysTheInHalf) {
    auto* outIn = tweeners->AddComponent<Brevant::UI::UITweenerOutIn>();
    outIn->animParamater = AddAnimator(panel, 0.2f);
    outIn->TweenStart(Brevant::UI::UITweenerOutIn::Direction::Left, Record("moved out"), Record("finished"));
    EXPECT_TRUE(outIn->IsTweening);
    EXPECT_EQ(outIn->tweenMode, kOut);
    Until(0.25f);
    EXPECT_THAT(seen, ElementsAre("moved out"));
    EXPECT_EQ(outIn->tweenMode, kIn);
    Until(0.5f);
    EXPECT_THAT(seen, ElementsAre("moved out", "finished"));
    EXPECT_FALSE(outIn->IsTweening);
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
}

TEST_F(TweenerTest, OutInStoppedInTheOutHalfGivesNoInHalfAndNoMovedOutCall) {
    auto* outIn = tweeners->AddComponent<Brevant::UI::UITweenerOutIn>();
    outIn->animParamater = AddAnimator(panel, 0.2f);
    outIn->TweenStart(Brevant::UI::UITweenerOutIn::Direction::Right, Record("moved out"), Record("finished"));
    Frames(3);
    // Stopped in the out half, the tween reports its end at once and drops the move, so a caller
    // must not count on the move callback having run by the time it is told of the end.
    outIn->TweenStop();
    EXPECT_THAT(seen, ElementsAre("finished"));
    EXPECT_FALSE(outIn->IsTweening);
    Until(1.0f);
    EXPECT_THAT(seen, ElementsAre("finished"));
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "left at the out half's end";
    EXPECT_FALSE(PopUpAnimeParameter::IsProgress());
}

TEST_F(TweenerTest, OutInWithADirectionItsAnimatorLacksStillEnds) {
    auto* outIn = tweeners->AddComponent<Brevant::UI::UITweenerOutIn>();
    outIn->animParamater = AddAnimator(panel, 0.2f);
    // No animation matches None, so both halves are empty: the two callbacks run in order inside
    // TweenStart, without a frame passing.
    outIn->TweenStart(Brevant::UI::UITweenerOutIn::Direction::None, Record("moved out"), Record("finished"));
    EXPECT_THAT(seen, ElementsAre("moved out", "finished"));
    EXPECT_FALSE(outIn->IsTweening);
}

TEST_F(TweenerTest, ASlideInReportsItsEndAfterItsWaitWhileTheMotionIsOverEarlier) {
    auto* slide = tweeners->AddComponent<Brevant::UI::UITweenerSlide>();
    slide->SlideIn(group, Record("in"));
    EXPECT_TRUE(slide->IsTweening);
    EXPECT_FLOAT_EQ(X(), 500.0f) << "from the right";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // The motion is over by 0.32 s but the end is reported at 0.4 s, so IsTweening stays true in
    // between.
    Until(0.32f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_TRUE(slide->IsTweening);
    Until(0.41f);
    EXPECT_THAT(seen, ElementsAre("in"));
    EXPECT_FALSE(slide->IsTweening);
    EXPECT_FLOAT_EQ(slide->DurationSlideInWithWait(), 0.4f);
}

TEST_F(TweenerTest, ASlideDeactivatedDuringItsWaitReadsAsNoLongerTweening) {
    auto* slide = tweeners->AddComponent<Brevant::UI::UITweenerSlide>();
    slide->DefaultSlideOut(group, hidden, Record("out"));
    EXPECT_TRUE(slide->IsTweening);
    Frames(2);
    tweeners->SetActive(false);
    EXPECT_FALSE(slide->IsTweening);
    // Switching the object back on does not resume the wait. The callback is lost for good, so
    // IsTweening, not the callback, tells that the slide is over.
    tweeners->SetActive(true);
    Until(1.2f);
    EXPECT_THAT(seen, IsEmpty()) << "its end never comes";
    EXPECT_FALSE(slide->IsTweening);
    EXPECT_TRUE(hidden->ActiveSelf()) << "the slide-out never began";
}

TEST_F(TweenerTest, ADefaultSlideInHidesItsPartUntilTheEnd) {
    auto* slide = tweeners->AddComponent<Brevant::UI::UITweenerSlide>();
    // Notes the part's state at the moment of the callback, which proves that the part is shown
    // before the caller is told.
    slide->DefaultSlideIn(group, hidden, [this] {
        seen.push_back(hidden->ActiveSelf() ? "shown, then finished" : "finished while hidden");
    });
    EXPECT_FALSE(hidden->ActiveSelf());
    Until(0.45f);
    EXPECT_THAT(seen, ElementsAre("shown, then finished"));
}

TEST_F(TweenerTest, APopupRisesAndFadesInAndAClosingWithoutCallbackSinksAndCallsNothing) {
    auto* popup = tweeners->AddComponent<Brevant::UI::UITweenerPopup>();
    popup->Open(group, hidden);
    EXPECT_FLOAT_EQ(Y(), -300.0f);
    EXPECT_FALSE(hidden->ActiveSelf());
    Until(0.25f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(hidden->ActiveSelf()) << "back only after 0.3 s";
    Until(0.32f);
    EXPECT_TRUE(hidden->ActiveSelf());

    // Called at about 0.32 s, so the 0.3 s wait ends near 0.62 s and the 0.1 s motion near 0.72 s;
    // the checks at 0.6 and 0.8 s lie on either side. The part is hidden at once, before the wait.
    popup->Close(group, hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    Until(0.6f);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "the closing waits 0.3 s";
    Until(0.8f);
    EXPECT_FLOAT_EQ(Y(), -300.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(hidden->ActiveSelf());
}

TEST_F(TweenerTest, AClosingPopupFinishesAfterItsMotionAndTheExtraWait) {
    auto* popup = tweeners->AddComponent<Brevant::UI::UITweenerPopup>();
    // There is no part to hide here, and null is accepted for it. The end is due at 0.3 + 0.1 +
    // 0.1 = 0.5 s, between the two checks.
    popup->Close(group, nullptr, Record("closed"));
    Until(0.48f);
    EXPECT_THAT(seen, IsEmpty());
    Until(0.52f);
    EXPECT_THAT(seen, ElementsAre("closed")) << "0.3 s wait, then 0.1 s motion and 0.1 s more";
}

TEST_F(TweenerTest, AnAppearingObjectGrowsFromNothingAndFinishesAfterTheExtraWait) {
    auto* appear = tweeners->AddComponent<Brevant::UI::UITweenerAppear>();
    appear->Appear(panel, hidden, Record("appeared"));
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_TRUE(appear->IsTweening);
    // Full size is reached by 1.25 s, while the callback comes later, by 1.55 s.
    Until(1.25f);
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_THAT(seen, IsEmpty());
    Until(1.55f);
    EXPECT_THAT(seen, ElementsAre("appeared"));
    EXPECT_FALSE(appear->IsTweening);
    EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace TweenerTests
}  // namespace
