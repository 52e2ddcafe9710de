/*
 * Tests the button's press and release animation, the rule of one click at a time, and the back
 * key. A tap shrinks the button, the release animation brings it back, and only then does the
 * click reach clicks, so tests run frames for kReleaseSeconds before they look. While a click is
 * on its way, the static IsProcessing holds back the other buttons and the back key as well. The
 * back key chooses among the buttons whose escape flag is set, by the order of their root
 * canvases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/events/PointerEventData.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "ui/ButtonScreenFixture.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace {
namespace ButtonTests {

using Brevant::UI::PopUpAnimeParameter;
using Brevant::UI::UIButton;
using Result = UIButton::BackkeyResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UiTests::At;

class UIButtonTest : public UITests::ButtonScreenFixture {};

TEST_F(UIButtonTest, APressShrinksTheButtonAndTheClickComesAfterTheReleaseAnimation) {
    UIButton* button = AddButton(canvas, {0, 0}, "A");
    Press(At({0, 0}));
    Frames(FramesFor(0.1f));
    EXPECT_NEAR(ScaleOf(button), 0.8f, 1e-4f);
    Lift(At({0, 0}));
    // From the lift to the end of the release the button counts as animating and the click as
    // under way; both end together with the delivery of the click.
    EXPECT_TRUE(button->isAnim);
    EXPECT_TRUE(UIButton::IsProcessing());
    EXPECT_THAT(clicks, IsEmpty()) << "not before the release has ended";
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
    EXPECT_FALSE(button->isAnim);
    EXPECT_FALSE(UIButton::IsProcessing());
}

TEST_F(UIButtonTest, ASecondTapIsIgnoredUntilTheFirstClickHasEnded) {
    AddButton(canvas, {-200, 0}, "A");
    UIButton* b = AddButton(canvas, {200, 0}, "B");
    // The first tap has been lifted but its click not delivered, and in that gap the second button
    // must refuse. Its press is lost and not queued: only a new tap brings "B".
    UiTests::Tap(At({-200, 0}));
    UiTests::Tap(At({200, 0}));
    EXPECT_FALSE(b->isEnabled()) << "another button's click is under way";
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f) << "a refused press does not shrink";
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("A"));
    UiTests::Tap(At({200, 0}));
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("A", "B"));
}

TEST_F(UIButtonTest, AHandlerMayPressAnotherButtonAsTheClickerHasLeftTheReceivers) {
    UIButton* b = AddButton(canvas, {200, 0}, "B");
    // Handlers run after the clicking button has given up its place. Were IsProcessing still true
    // here, the nested Click would be refused like any second tap.
    AddButton(canvas, {-200, 0}, "A")->Clicked.Connect([b] {
        EXPECT_FALSE(UIButton::IsProcessing());
        b->Click();
    });
    UiTests::Tap(At({-200, 0}));
    // Twice the release time, because the second animation begins only when the first has ended.
    Frames(2 * FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("A", "B"));
}

TEST_F(UIButtonTest, DuringAPopupAnimationATapNeitherScalesNorClicksButABlockedButtonReturnsToRest) {
    UIButton* button = AddButton(canvas, {0, 0}, "A");
    Press(At({0, 0}));
    Frames(FramesFor(0.1f));
    // The popup is entered under the number 7, and Revoke below must name the same number to end
    // the animation.
    PopUpAnimeParameter::progress().Set(7, PopUpAnimeParameter::AnimType::In);
    EXPECT_FALSE(button->isEnabled());
    Engine::PointerEventData away;
    // Called directly, so the finger leaves the button without any touch moving. Normally this
    // starts the release; now the button stays at 0.8.
    button->OnPointerExit(away);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_NEAR(ScaleOf(button), 0.8f, 1e-4f) << "no release while a popup animates";
    Lift(At({0, 0}));
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, IsEmpty());

    PopUpAnimeParameter::progress().Revoke(7);
    // A block differs from a popup animation: leaving still brings a shrunken button back to 1,
    // but a new tap neither shrinks nor clicks it.
    UIButton::IsBlockFunc() = [] { return true; };
    button->OnPointerExit(away);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "a blocked button still comes back to rest";
    UiTests::Tap(At({0, 0}));
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "nor shrinks";
}

TEST_F(UIButtonTest, TheBackKeyAnswersNotFoundWithoutCandidatesAndProcessingDuringAClick) {
    UIButton* plain = AddButton(canvas, {0, 0}, "plain");
    // A button is on the screen, but without the escape flag it is no candidate.
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::NotFound);
    plain->Click();
    UIButton* escape = AddButton(canvas, {200, 0}, "escape");
    escape->SetEscapeFlag(true);
    // The candidate exists by now, so the answer comes from the click of the other button that is
    // still running, and the escape button is not pressed.
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::Processing);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("plain"));
    // Success means that a press has begun. Its click still takes the release time to arrive, as a
    // touch would.
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::Success);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("plain", "escape"));
}

TEST_F(UIButtonTest, EscapeFlagJoinsTheCandidatesOnceAndLeavesThemAgain) {
    UIButton* button = AddButton(canvas, {0, 0}, "A");
    button->SetEscapeFlag(true);
    button->SetEscapeFlag(true);
    Frames(1);
    EXPECT_THAT(UIButton::backableList(), ElementsAre(button)) << "starting adds no second entry";
    button->SetEscapeFlag(false);
    EXPECT_THAT(UIButton::backableList(), IsEmpty());
    button->SetEscapeFlag(true);
    // The flag is still set when the object goes, so the destruction itself must take the button
    // out of the list, or a dead pointer would stay there.
    Engine::Destroy(button->GetSceneObject());
    Frames(1);
    EXPECT_THAT(UIButton::backableList(), IsEmpty());
}

// Each candidate lies on a root canvas of its own.
struct FrontCase {
    const char* what;
    int firstOrder, secondOrder;
    const char* pressed;
};

TEST_F(UIButtonTest, TheBackKeyPressesTheCandidateOnTheFrontMostCanvasAndTheLaterOneOnATie) {
    const FrontCase cases[] = {
        {"the first in front", 5, 3, "first"},
        {"the second in front", 3, 5, "second"},
        {"a tie goes to the later", 4, 4, "second"},
    };
    for (const FrontCase& c : cases) {
        clicks.clear();
        Engine::Canvas* first = UiTests::AddTouchCanvas("First");
        first->SetSortingOrder(c.firstOrder);
        Engine::Canvas* second = UiTests::AddTouchCanvas("Second");
        second->SetSortingOrder(c.secondOrder);
        AddButton(first, {0, 0}, "first")->SetEscapeFlag(true);
        AddButton(second, {0, 0}, "second")->SetEscapeFlag(true);
        EXPECT_EQ(UIButton::InvokeBackkey(), Result::Success) << c.what;
        Frames(FramesFor(kReleaseSeconds));
        EXPECT_THAT(clicks, ElementsAre(c.pressed)) << c.what;
        // The candidates are shared by all canvases. Without this, the buttons of one row would
        // compete with those of the next; the frame lets the destruction take effect.
        Engine::Destroy(first->GetSceneObject());
        Engine::Destroy(second->GetSceneObject());
        Frames(1);
    }
}

TEST_F(UIButtonTest, AnEscapeButtonOnADisabledRootCanvasOrAnInactiveObjectIsNeverChosen) {
    Engine::Canvas* front = UiTests::AddTouchCanvas("Front");
    front->SetSortingOrder(10);
    AddButton(canvas, {0, 0}, "behind")->SetEscapeFlag(true);
    AddButton(front, {0, 0}, "front")->SetEscapeFlag(true);
    // Added after "front" on the same canvas, so it would win the tie if inactive objects were not
    // passed over.
    UIButton* hidden = AddButton(front, {200, 0}, "hidden");
    hidden->SetEscapeFlag(true);
    hidden->GetSceneObject()->SetActive(false);

    // Order 10 would put this canvas first, but while it is disabled the choice falls to the
    // button behind it.
    front->SetEnabled(false);
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::Success);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("behind"));

    front->SetEnabled(true);
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::Success);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("behind", "front")) << "the inactive later candidate is passed over";

    UIButton* loose = AddButton(canvas, {0, 300}, "loose");
    // Taken off its parent, the button has no root canvas to be ordered by. It is also the latest
    // candidate, so being passed over is not a matter of its place in the list.
    loose->GetTransform()->SetParent(nullptr);
    loose->SetEscapeFlag(true);
    EXPECT_EQ(UIButton::InvokeBackkey(), Result::Success);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("behind", "front", "front")) << "a button on no canvas is passed over";
}

TEST_F(UIButtonTest, AClickCutShortByGoingInactiveArrivesOnceTheButtonIsBack) {
    UIButton* button = AddButton(canvas, {0, 0}, "A");
    Frames(1);
    button->Click();
    Frames(2);
    // Two frames into the release the object goes inactive. The click is kept and not dropped,
    // while IsProcessing lets go at once so that other buttons do not wait for it.
    button->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(UIButton::IsProcessing()) << "an inactive receiver holds nothing";
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, IsEmpty());
    button->GetSceneObject()->SetActive(true);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_FALSE(button->isAnim);
}

TEST_F(UIButtonTest, ResumingFromPauseReleasesAHeldButtonAndTheStateShowsRestAgain) {
    UIButton* button = AddButton(canvas, {0, 0}, "A");
    Press(At({0, 0}));
    Frames(FramesFor(0.1f));
    // No lift is injected: the pause and return alone must undo the press, since a finger lifted
    // while the application is away may never be reported.
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    Frames(FramesFor(kReleaseSeconds));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
    EXPECT_EQ(button->CurrentState(), Engine::SelectionState::Highlighted)
        << "released, the finger still over it";

    button->SetInteractable(false);
    button->ForceTransitionDefaultState();
    EXPECT_EQ(button->CurrentState(), Engine::SelectionState::Disabled);
    // Ends the touch that Press began and the pause left down.
    Engine::Input::InjectTouchUp(1, At({0, 0}).x, At({0, 0}).y);
    Frames(1);
}

}  // namespace ButtonTests
}  // namespace
