/*
 * Checks what the present box and its popups show, by reading the parts of the built views. The
 * tests cover both pages of the box, a list row used again for another kind of present, each way
 * the popup for a take can open, and the page form that hosts the box. Tests of the popup call
 * UIDialogReceiveItem::Open with a result made by hand, so they need no request. Page changes and
 * popup closings end in later frames and are awaited with until before the parts are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/present/PresentBoxFixture.h"
#include "scenes/home/presentbox/PageMainScenePresentBoxController.h"
#include "scenes/home/shared/present/PresentBoxSkillTicketController.h"
#include "scenes/home/shared/present/ReceivedPresentItem.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace PresentBoxViewTests {

using namespace PresentBoxTests;
using Brevant::Localizer::LocalizeUtil;
using Brevant::UI::PresentBox::PresentBoxSkillTicketController;
using Brevant::UI::PresentBox::ReceivedPresentItem;
using State = Brevant::UI::PresentBox::PresentBoxMainLogic::ReceiveState;
using Result = Brevant::UI::PresentBox::PresentBoxMainLogic::ReceiveResult;
using PresentBoxViewTest = PresentBoxFixture;

TEST_F(PresentBoxViewTest, AnEmptyWaitingPageHasATakeAllThatCannotBePressedAndTheTakenPageNone) {
    PresentBoxMainController* box = open(Json::array());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->view->receiptBlock->ActiveSelf());
    EXPECT_TRUE(box->view->receiptEmpty->Enabled());
    EXPECT_TRUE(active(box->view->buttonReceiveAll.Get()));
    // The button stays visible but disabled on an empty page, while the history page hides it
    // altogether.
    EXPECT_FALSE(box->view->buttonReceiveAll->Interactable());
    EXPECT_EQ(box->view->frame->TitleText(), LocalizeUtil::GetString(box->view->ReceiptTitleKey));
    // The waiting page offers three orders and the history two, so the options have to be refilled
    // when the page changes.
    EXPECT_EQ(box->view->dropdownSort2->Options().size(), 3u);

    sample(HistoryPath, {{"with", {{"history", Json::array()}}}});
    box->OnClickHistory();
    ASSERT_TRUE(until([box] { return box->view->historyBlock->ActiveSelf(); }));
    EXPECT_FALSE(box->view->receiptBlock->ActiveSelf());
    EXPECT_FALSE(active(box->view->buttonReceiveAll.Get()));
    EXPECT_TRUE(box->view->historyEmpty->Enabled());
    EXPECT_EQ(box->view->frame->TitleText(), LocalizeUtil::GetString(box->view->HistoryTitleKey));
    EXPECT_EQ(box->view->dropdownSort2->Options().size(), 2u);
}

TEST_F(PresentBoxViewTest, ADrawnCardWaitsWithoutALimitAndShowsTheDayItWasTakenInTheHistory) {
    PresentBoxMainController* box = open(Json::array({present(1, 102, 5001), present(2, 1, 1)}));
    ASSERT_NE(box, nullptr);
    auto rows = shownRows(*box);
    ASSERT_EQ(rows.size(), 2u);
    // Newest first: both were made at once, so the list's order stands.
    EXPECT_FALSE(active(rows[0]->uiTextLabelDayLeft.Get())) << "a drawn card has no limit";
    EXPECT_TRUE(active(rows[1]->uiTextLabelDayLeft.Get()));
    EXPECT_EQ(rows[1]->uiTextLabelDayLeft->Text(), LocalizeUtil::GetString(ScrollListItemPresentBox::LimitKey));
    EXPECT_EQ(rows[1]->uiTextLabelInfo->Text(), "from\nus");
    // The 3 is the count that present() puts in each record.
    EXPECT_EQ(rows[1]->uiItemNumText->Text(), LocalizeUtil::GetString(ScrollListItemPresentBox::CountKey, "3"));
    EXPECT_TRUE(active(rows[0]->buttonConfirm.Get()));

    sample(HistoryPath, {{"with", {{"history", Json::array({{{"presentDataId", 9}, {"receivedItemDataId", 5001},
                                                              {"presentType", 102}, {"num", 1},
                                                              {"receivedTime", 1798103100}}})}}}});
    box->OnClickHistory();
    ASSERT_TRUE(until([box] { return box->view->historyBlock->ActiveSelf(); }));
    // The rows are read again because the page change alters which of them are on show.
    rows = shownRows(*box);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(active(rows[0]->uiTextLabelDayLeft.Get()));
    // The same label serves both pages: it told the limit before and now heads the day of the
    // take, so a drawn card shows it here too.
    EXPECT_EQ(rows[0]->uiTextLabelDayLeft->Text(), LocalizeUtil::GetString(ScrollListItemPresentBox::TakenKey));
    // 1798103100 is 09:05 UTC on 24 December 2026, and nine hours more give 18:05.
    EXPECT_EQ(rows[0]->uiTextLabelDayTimeGet->Text(), "2026年12月24日 18:05") << "in Japan's time";
    EXPECT_FALSE(active(rows[0]->buttonConfirm.Get())) << "nothing to take on the history page";
}

TEST_F(PresentBoxViewTest, ARowReusedBetweenCardAndItemShowsOneFaceOrOneIcon) {
    PresentBoxMainController* box = open(Json::array({present(1, 101, 5001)}));
    ASSERT_NE(box, nullptr);
    auto rows = shownRows(*box);
    ASSERT_EQ(rows.size(), 1u);
    // The reference is kept through both list changes below, so the checks look at the same row
    // object as it is filled again.
    ScrollListItemPresentBox& row = *rows[0];
    EXPECT_TRUE(active(row.transCard.Get()));
    EXPECT_FALSE(active(row.uiIcon.Get()));
    EXPECT_EQ(faces(row), 1u);

    // A refresh puts a new model into DataManager, so a changed address shows that the answer is
    // in. The old pointer is just compared, never read through.
    const auto* model = DataManager::Instance().Present().get();
    sample(ListPath, {{"with", {{"receipt", Json::array({present(2, 1, 1)})}, {"recieptAllCount", 1}}}});
    box->OnClickSort(1);
    ASSERT_TRUE(until([model] { return DataManager::Instance().Present().get() != model; }));
    // The model changes before the row does; these frames let the list fill its rows again.
    Engine::Loop::StepFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(active(row.transCard.Get()));
    EXPECT_TRUE(active(row.uiIcon.Get()));
    EXPECT_FALSE(active(row.iconBg.Get()));

    model = DataManager::Instance().Present().get();
    sample(ListPath, {{"with", {{"receipt", Json::array({present(3, 101, 5002)})}, {"recieptAllCount", 1}}}});
    // Back to 0, which sends a request because 1 is chosen now; choosing the same filter twice
    // would send nothing and the wait would fail.
    box->OnClickSort(0);
    ASSERT_TRUE(until([model] { return DataManager::Instance().Present().get() != model; }));
    Engine::Loop::StepFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(active(row.transCard.Get()));
    EXPECT_EQ(faces(row), 1u) << "the face is refilled, not made again";
}

TEST_F(PresentBoxViewTest, TheListShowsEachNamedItemOnceAndTheAttentionOnlyForAPartialTake) {
    for (const State state : {State::Success, State::SomeReceive, State::Empty, State::SuccessCard}) {
        SCOPED_TRACE(static_cast<int>(state));
        Result result;
        result.State = state;
        // The empty name sits in the middle, so the line after it has to take its name from index
        // 2 and not from its place on screen.
        result.Name = {"Gold", "", "Heart"};
        result.Quantity = {300, 0, 2};
        int closed = 0;
        UIDialogReceiveItem::Open(result, [&closed] { ++closed; });
        auto dialogs = Engine::SceneObject::FindComponentsOfType<UIDialogReceiveItem>();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->view->attention->ActiveSelf(), state == State::SomeReceive);
        auto lines = dialogs[0]->view->itemRoot->GetSceneObject()->GetComponentsInChildren<ReceivedPresentItem>();
        ASSERT_EQ(lines.size(), 2u) << "the empty name leaves no line";
        EXPECT_EQ(lines[0]->itemText->Text(), "Gold");
        EXPECT_EQ(lines[0]->countText->Text(), "300");
        EXPECT_EQ(lines[1]->itemText->Text(), "Heart");
        Dialogs().back()->BottomClose().Press();
        ASSERT_TRUE(until([&closed] { return closed == 1; }));
        // Wait until the popup is gone, since the next state expects to find exactly one.
        ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<UIDialogReceiveItem>().empty(); }));
    }
}

TEST_F(PresentBoxViewTest, AFailedTakeShowsItsNoticeAndNeverGoesOn) {
    Result result;
    result.State = State::Error;
    bool closed = false;
    UIDialogReceiveItem::Open(result, [&closed] { closed = true; });
    EXPECT_TRUE(Shown(UIDialogReceiveItem::FailedText));
    // Closing this popup must not run the callback, so the frames below give a late call time to
    // show itself.
    Dialogs().back()->BottomClose().Press();
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_FALSE(closed);
}

TEST_F(PresentBoxViewTest, AMemberAtItsSkillMaximumOpensTheTicketAndTheBoxGoesOnAtOnce) {
    Result result;
    result.State = State::SuccessMemberConvert;
    result.Name = {"スキルチケット"};
    result.ItemId = {700};
    result.MemberId = 1001;
    bool closed = false;
    UIDialogReceiveItem::Open(result, [&closed] { closed = true; });
    // The callback has run by the time Open returns, while the ticket popup is still on show.
    EXPECT_TRUE(closed);
    auto tickets = Engine::SceneObject::FindComponentsOfType<PresentBoxSkillTicketController>();
    ASSERT_EQ(tickets.size(), 1u);
    // The ticket takes its text from the first name of the result.
    EXPECT_EQ(tickets[0]->view->textTicket->Text(), "スキルチケット");
    EXPECT_EQ(Dialogs().back()->TitleText(), LocalizeUtil::GetString(PresentBoxSkillTicketController::TitleKey));
}

TEST_F(PresentBoxViewTest, NoPopupShowsDuringAMembersDirectionAndTheBoxGoesOnAtItsEnd) {
    UIDialogReceiveItem::DirectionParam heard;
    UIDialogReceiveItem::Action loaded;
    UIDialogReceiveItem::Action finished;
    // Stands in for the member's direction: it plays nothing and keeps both callbacks, so the test
    // decides when loading and playing end. TearDown clears it, because it refers to locals of
    // this test.
    UIDialogReceiveItem::Direction() = [&](const auto& param, auto onLoaded, auto onFinished) {
        heard = param;
        loaded = std::move(onLoaded);
        finished = std::move(onFinished);
    };
    Result result;
    result.State = State::SuccessMember;
    result.MemberId = 1001;
    bool closed = false;
    UIDialogReceiveItem::Open(result, [&closed] { closed = true; });
    EXPECT_EQ(heard.gachaId, Brevant::Define::GameDefine::GachaBgPresent);
    EXPECT_EQ(heard.memberId, 1001);
    EXPECT_EQ(heard.playCount, 0);
    auto* layer = Brevant::UI::UIPopupController::Instance()->GetSceneObject();
    // Both callbacks must have been handed over before they are called below.
    ASSERT_TRUE(loaded && finished);
    loaded();
    // The whole popup layer is hidden from the moment the direction has loaded, and the box has
    // not been told anything yet.
    EXPECT_FALSE(layer->ActiveSelf());
    EXPECT_FALSE(closed);
    // The end of the direction brings the layer back and runs the callback in the same call.
    finished();
    EXPECT_TRUE(layer->ActiveSelf());
    EXPECT_TRUE(closed);
}

TEST_F(PresentBoxViewTest, ThePageFormOpensTheBoxOverItselfAndTheBoxsCloseEndsThePage) {
    using Brevant::Scenes::PresentBox::PageMainScenePresentBoxController;
    using Brevant::Scenes::PresentBox::PageMainScenePresentBoxView;
    PresentBoxMainController* first = open(Json::array());
    ASSERT_NE(first, nullptr);
    // This box was opened for the list it leaves in DataManager. Waiting until no controller is
    // left means the popup found later is the page's own.
    first->Quit();
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<PresentBoxMainController>().empty(); }));

    Engine::SceneObject* object = Engine::SceneObject::Create("Page_PresentBox");
    auto* view = object->AddComponent<PageMainScenePresentBoxView>();
    auto* page = object->AddComponent<PageMainScenePresentBoxController>();
    // Init puts the opened box into the view's popup field, so the view has to be set before it
    // runs.
    page->pageView = view;
    int quits = 0;
    page->OnQuit = [&quits] { ++quits; };
    page->Init();
    ASSERT_NE(view->popup.Get(), nullptr);
    view->popup->Quit();
    ASSERT_TRUE(until([&quits] { return quits == 1; }));
    // The page's OnQuit comes from the box's close, and by then the view no longer holds the box.
    EXPECT_EQ(view->popup.Get(), nullptr);
}

}  // namespace PresentBoxViewTests
}  // namespace
