/*
 * Checks the confirmation that starts a macaron event's chance time, first its state rule and
 * comment text on plain values, then the popup over the pre-game page against a scripted server.
 * In the scene tests the held chance time goes into the player data before the page opens; confirm
 * then presses the page's button and waits for the dialog, and the test answers yes or no. A newly
 * started chance time reaches the player data only once the news of it is closed, so the checks
 * stand on both sides of that step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/DateTimeExtension.h"
#include "player/DataManager.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmView.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace ChanceStartConfirmTests {

using Confirm = Brevant::Scenes::Events::UIPopupEventChanceStartConfirmController;
using ChanceTimeData = Confirm::ChanceTimeData;
using ChanceTimeType = Confirm::ChanceTimeType;
using View = Brevant::Scenes::Events::UIPopupEventChanceStartConfirmView;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;

TEST(UIPopupEventChanceStartConfirmStateTest, OneRunsToItsEndIncludedElseOneStartsWhileAnyIsLeft) {
    // The three times lie one second apart, so the cases pin the end of a chance time to the exact
    // second.
    const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Utc};
    const Solvane::DateTime before{2024, 3, 15, 11, 59, 59, Solvane::DateTimeKind::Utc};
    const Solvane::DateTime after{2024, 3, 15, 12, 0, 1, Solvane::DateTimeKind::Utc};
    struct Case {
        const char* name;
        std::optional<ChanceTimeData> chance;
        ChanceTimeType state;
    };
    // The end time is weighed before the number left: with none left but an end one second ahead
    // the state is still Now. An end equal to the current time also counts as running. The number
    // left decides between Open and Close only when nothing runs, and having no record at all
    // gives Close.
    const std::vector<Case> cases = {
        {"two left, the last one over", ChanceTimeData{.endTime = before, .restNum = 2},
         ChanceTimeType::Open},
        {"two left, one running", ChanceTimeData{.endTime = after, .restNum = 2}, ChanceTimeType::Now},
        {"none left, the last one over", ChanceTimeData{.endTime = before, .restNum = 0},
         ChanceTimeType::Close},
        {"none left, the last one running", ChanceTimeData{.endTime = after, .restNum = 0},
         ChanceTimeType::Now},
        {"ending this very second", ChanceTimeData{.endTime = now, .restNum = 1}, ChanceTimeType::Now},
        {"none ever told", std::nullopt, ChanceTimeType::Close},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Confirm::StateOf(c.chance, now), c.state) << c.name;
    }
}

TEST(UIPopupEventChanceStartConfirmStateTest, TheCommentGivesTheMultiplierInItsShortestDecimalForm) {
    // The multiplier is given in hundredths and written without trailing zeros: 200 becomes 2, 150
    // becomes 1.5 and 125 becomes 1.25.
    EXPECT_EQ(View::CommentText("マカロン", 200),
              "15分間獲得マカロンが2倍になる\nチャンスタイムに突入します。\nよろしいですか？");
    EXPECT_NE(View::CommentText("マカロン", 125).find("マカロンが1.25倍"), std::string::npos);
    EXPECT_NE(View::CommentText("マカロン", 150).find("マカロンが1.5倍"), std::string::npos);
}

// The macaron event page in the pre-game, against the local server, whose start of a chance time is
// scripted: it answers one more running until far ahead, one left.
class UIPopupEventChanceStartConfirmTest : public PreGameTests::PreGameSceneFixture {
protected:
    // The answer differs from the record the starting tests hold beforehand, with one left against
    // two, so restNum alone tells which of them is in the player data. A test that needs another
    // answer scripts the same path again after this.
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        script("/api/event/set_chance_time", {{"payload",
                                               {{"setChanceTime",
                                                 {{"resultCode", 0},
                                                  {"chanceTimeData",
                                                   {{"value", 200},
                                                    {"valueDefault", 200},
                                                    {"endTime", unixSeconds(farAhead)},
                                                    {"restNum", 1}}}}}}}});
    }

    // The scripted answer carries its end time as Unix seconds, so end times are compared in that
    // form as well.
    static std::uint64_t unixSeconds(Solvane::DateTime at) {
        return Brevant::Extensions::DateTimeExtension::ToUnixTime(at);
    }
    static ScenePreGameController* openPage() {
        return open(PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false));
    }
    static Brevant::UI::UIButton& chanceButton(ScenePreGameController& controller) {
        return *controller.uiMacaronController->view->buttonChanceTime;
    }
    // The page's chance-time button tapped, and the confirmation it opened, once it has come in.
    static Confirm* confirm(ScenePreGameController& controller) {
        chanceButton(controller).Press();
        Confirm* popup = nullptr;
        // Both the controller and its dialog frame have to be there, because callers go straight
        // on to the last entry of Dialogs(). A failed wait is recorded but does not end the test
        // from inside this helper, so callers still assert that the result is not null.
        EXPECT_TRUE(until([&popup] {
            const auto found = Engine::SceneObject::FindComponentsOfType<Confirm>();
            // The pointer is looked up afresh on each pass and goes back to null when nothing is
            // found, so no earlier popup is kept.
            popup = found.empty() ? nullptr : found.front();
            return popup != nullptr && !Dialogs().empty();
        }));
        return popup;
    }
    static bool asked() {
        const auto sent = sentPaths();
        return std::count(sent.begin(), sent.end(), "/api/event/set_chance_time") > 0;
    }
};

TEST_F(UIPopupEventChanceStartConfirmTest, StartingOneHoldsTheNewRecordOnlyOnceThePlayerHasReadThatItBegan) {
    macaronEvent("star drop");
    // An end in the past with two left gives the Open state, the one in which yes can be pressed.
    data().EventInfo.chanceTimeData =
        ChanceTimeData{.value = 100, .valueDefault = 200, .endTime = longAgo, .restNum = 2};
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(chanceButton(*controller).IsInteractable());
    ASSERT_FALSE(controller->view->IsChanceTimeShown());

    Confirm* popup = confirm(*controller);
    ASSERT_NE(popup, nullptr);
    // The frame holds the title and the buttons, while the popup's own view holds the state blocks
    // and texts, so both are looked at.
    Brevant::UI::UIPopupFramePrefab* frame = Dialogs().back();
    EXPECT_EQ(frame->TitleText(), Confirm::Title);
    EXPECT_EQ(frame->ButtonYesText(), Confirm::ButtonYes);
    EXPECT_TRUE(frame->ButtonYes().IsInteractable());
    // Exactly one of the three state blocks is active at a time.
    EXPECT_TRUE(popup->view->objChanceOpen->ActiveSelf());
    EXPECT_FALSE(popup->view->objChanceNow->ActiveSelf());
    EXPECT_FALSE(popup->view->objChanceClose->ActiveSelf());
    // The text promises the multiplier of valueDefault, 200, and not the 100 held in value, since
    // it tells what a start would bring.
    EXPECT_EQ(popup->view->textComment->Text(), View::CommentText("star drop", 200));
    EXPECT_EQ(popup->view->textChanceNum->Text(), "2回");

    frame->ButtonYes().Press();
    // From here on the last dialog is the news that the chance time began, no longer the
    // confirmation.
    ASSERT_TRUE(Shown(Confirm::StartedMessage));
    EXPECT_TRUE(asked());
    // Until the player has closed the news, the page and the pre-game show the chance time held before.
    EXPECT_EQ(data().EventInfo.chanceTimeData->restNum, 2);
    EXPECT_FALSE(controller->view->IsChanceTimeShown());

    Dialogs().back()->BottomClose().Press();
    // Closing the news is what puts the answered record in place; the fall from two left to one
    // marks that moment, and the fields below are read only after it.
    ASSERT_TRUE(until([] { return data().EventInfo.chanceTimeData->restNum == 1; }));
    EXPECT_EQ(data().EventInfo.chanceTimeData->value, 200);
    EXPECT_EQ(unixSeconds(data().EventInfo.chanceTimeData->endTime), unixSeconds(farAhead));
    EXPECT_TRUE(controller->view->IsChanceTimeShown());
    // The bonus is the record's value divided by 100, so 200 gives 2.0.
    EXPECT_FLOAT_EQ(controller->view->ChanceTime().Bonus, 2.0f);
}

TEST_F(UIPopupEventChanceStartConfirmTest, WhileOneRunsOrNoneIsLeftYesIsOffAndNoAsksNothing) {
    struct Case {
        const char* name;
        ChanceTimeData chance;
        bool nowShown;
    };
    // The first case is barred by its end time although three are left, the second by having none
    // left. In both the open block stays hidden, and nowShown settles which of the other two is
    // active.
    const std::vector<Case> cases = {
        {"one running", ChanceTimeData{.value = 200, .valueDefault = 200, .endTime = farAhead, .restNum = 3},
         true},
        {"none left", ChanceTimeData{.value = 100, .valueDefault = 200, .endTime = longAgo, .restNum = 0},
         false},
    };
    macaronEvent("star drop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().EventInfo.chanceTimeData = c.chance;
        ScenePreGameController* controller = openPage();
        ASSERT_NE(controller, nullptr);
        Confirm* popup = confirm(*controller);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(Dialogs().back()->ButtonYes().IsInteractable());
        EXPECT_FALSE(popup->view->objChanceOpen->ActiveSelf());
        EXPECT_EQ(popup->view->objChanceNow->ActiveSelf(), c.nowShown);
        EXPECT_EQ(popup->view->objChanceClose->ActiveSelf(), !c.nowShown);
        EXPECT_EQ(popup->view->textChanceNum->Text(), std::to_string(c.chance.restNum) + "回");

        Dialogs().back()->ButtonNo().Press();
        // The dialog has to be gone before the next case opens its page, or the last entry of
        // Dialogs() could still be this one.
        ASSERT_TRUE(until([] { return Dialogs().empty(); }));
        // The extra frames give a late request or a late change of the record time to show itself.
        Engine::Loop::StepFrames(10, 1.0f / 60.0f);
        EXPECT_FALSE(asked());
        EXPECT_EQ(data().EventInfo.chanceTimeData->restNum, c.chance.restNum);
    }
}

TEST_F(UIPopupEventChanceStartConfirmTest, AnAnswerWithoutItsChanceTimeKeepsTheOneHeld) {
    // This takes the place of the answer from SetUp: the result code still reports success, but no
    // chance time comes with it.
    script("/api/event/set_chance_time", {{"payload", {{"setChanceTime", {{"resultCode", 0}}}}}});
    macaronEvent("star drop");
    data().EventInfo.chanceTimeData =
        ChanceTimeData{.value = 100, .valueDefault = 200, .endTime = longAgo, .restNum = 2};
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(confirm(*controller), nullptr);
    Dialogs().back()->ButtonYes().Press();
    ASSERT_TRUE(Shown(Confirm::StartedMessage));
    Dialogs().back()->BottomClose().Press();
    // The record is meant to stay as it was, so there is no change to wait for; the closing of the
    // last dialog marks the end instead.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    // The optional is checked with an assertion because the lines below dereference it.
    ASSERT_TRUE(data().EventInfo.chanceTimeData.has_value());
    EXPECT_EQ(data().EventInfo.chanceTimeData->restNum, 2);
    EXPECT_EQ(data().EventInfo.chanceTimeData->valueDefault, 200);
}

TEST_F(UIPopupEventChanceStartConfirmTest, ThePageTakesNoChanceTimeOutsideTheEventsPeriod) {
    macaronEvent("star drop", longAgo);
    // Two are left and none is running, which inside the period would allow a start, so the period
    // alone accounts for the button being off.
    data().EventInfo.chanceTimeData = ChanceTimeData{.valueDefault = 200, .endTime = longAgo, .restNum = 2};
    ScenePreGameController* controller = openPage();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(chanceButton(*controller).IsInteractable());
}

}  // namespace ChanceStartConfirmTests
}  // namespace
