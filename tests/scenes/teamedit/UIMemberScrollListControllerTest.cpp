/*
 * The tests drive the member list as a player does: drags on its touch area, arrow clicks, the
 * slider and the filter popup. They then read the result back from the controller's model and from
 * the cells and nodes of its view. Each test makes the members and stores the sort and filter
 * first, then calls open, which builds the list from that state. Page turns and popups run as
 * animations, so frames are stepped between an action and the checks that depend on its end. The
 * popup tests reuse the same fixture and add helpers that look the popup up in the scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/loop/Loop.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/DropdownWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/pregame/touch/TouchEventSender.h"
#include "scenes/teamedit/MemberListFixture.h"
#include "scenes/teamedit/memberlist/MemberListTemplates.h"
#include "scenes/teamedit/memberlist/UIMemberElementCostume.h"
#include "scenes/teamedit/memberlist/UIMemberRoot.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterController.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterFlags.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterHome.h"
#include "scenes/teamedit/memberlist/popup/UIPopupMemberFilterView.h"
#include "storage/kvs/KvsManager.h"
#include "support/TestCatalogs.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace MemberListControllerTests {

using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::App::PreGame::MemberSort;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::TeamEdit::MemberScrollList::MemberListTemplates;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberScrollListController;
using Brevant::Scenes::TeamEdit::Popup::UIPopupMemberFilterController;
using MemberListTests::DataManager;

constexpr float kFrame = 1.0f / 60.0f;

// The list as its template lays it out, on a touch canvas with a popup layer beside it.
class UIMemberScrollListControllerTest : public MemberListTests::MemberListFixture {
protected:
    // The popup layer and the assets holding the popup's template are put in the scene here,
    // before a test can click the filter button. The catalogs are loaded before any of the objects
    // made here.
    void SetUp() override {
        MemberListFixture::SetUp();
        Engine::Screen::SetSize(720, 1280);
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* assets = Engine::SceneObject::Create("TeamEditAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = MemberListTemplates::PopupDirectory;
        assets->Assets = {MemberListTemplates::MakePopup()};
        characters(26);
    }
    // Undoes SetUp in reverse: the catalogs go first, the base fixture's state last.
    void TearDown() override {
        catalogs.reset();
        MemberListFixture::TearDown();
    }

    // Members, ownership, stored sort and filter and the tutorial flag have to be in place before
    // this call, because the list chooses its view and first page while it opens. The two frames
    // let the new objects start and lay themselves out. The scene owns the returned controller.
    UIMemberScrollListController* open() {
        Engine::Canvas* canvas = UiTests::AddTouchCanvas();
        Engine::SceneObject* list = MemberListTemplates::MakeList()->Instantiate(canvas->GetTransform());
        auto* controller = list->GetComponent<UIMemberScrollListController>();
        controller->Init(nullptr, nullptr, nullptr, nullptr);
        Engine::Loop::StepFrames(2, kFrame);
        return controller;
    }
    // Writes the sort and the owned-only filter together, replacing whatever was stored under
    // both. Other filter settings keep the values of a fresh filter.
    static void store(MemberSort::Sort sort, bool ownedOnly) {
        MemberSort stored;
        stored.CurrentSortType = sort;
        KvsManager::Instance().SetData(stored);
        MemberFilter::OR filter;
        filter.SetIsHaveFilter(ownedOnly);
        KvsManager::Instance().SetData(filter);
    }
    // Gives one entry for each cell, with 0 for a cell that shows nobody, so an index in the
    // result is also a cell position: entry 9 is the tenth cell. Member ids here start at 1001, so
    // 0 cannot be mistaken for a member.
    static std::vector<std::int32_t> shownCells(UIMemberScrollListController& list) {
        std::vector<std::int32_t> shown;
        for (const auto& cell : list.view->memberRoot->Children()) {
            shown.push_back(cell->ShownMember() ? cell->ShownMember()->MemberId() : 0);
        }
        return shown;
    }
    // Counts the cells that show a member, whatever their position.
    static int filled(UIMemberScrollListController& list) {
        int count = 0;
        for (std::int32_t id : shownCells(list)) {
            count += id != 0 ? 1 : 0;
        }
        return count;
    }
    // Turns by a drag of the list's touch area, then lets the slide run out.
    static void swipe(UIMemberScrollListController& list, float dx) {
        // A negative dx turns to the next page and a positive one to the previous page. The 40
        // frames are two thirds of a second; checks made sooner could see the list still sliding.
        list.touchEventSender->Drag({dx, 0.0f});
        list.touchEventSender->PointerUp();
        Engine::Loop::StepFrames(40, kFrame);
    }

    // Optional, so that the catalogs are loaded in SetUp and dropped in TearDown instead of living
    // as long as the fixture object.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

TEST_F(UIMemberScrollListControllerTest, TwentyOneOwnedMembersByLevelMakeThreePagesTheLastOfOneAndNineCleared) {
    // One costume id for each member, with member ids counting up from 1001. All 21 share costume
    // 1, so a costume view would have grouped them by nines; the level sort puts ten on a page.
    master(std::vector<std::int32_t>(21, 1));
    std::vector<std::int32_t> owned;
    for (std::int32_t id = 1001; id <= 1021; ++id) {
        owned.push_back(id);
    }
    own(owned);
    store(MemberSort::Sort::Level, true);
    auto* list = open();
    EXPECT_EQ(list->Model()->CurrentPageIndex, 0);
    EXPECT_EQ(filled(*list), 10);
    EXPECT_FLOAT_EQ(list->sliderScroll->MinValue(), 0.0f);
    // The slider runs over page indices, not page counts: 21 members at ten a page make pages 0, 1
    // and 2.
    EXPECT_FLOAT_EQ(list->sliderScroll->MaxValue(), 2.0f);
    EXPECT_FALSE(list->view->leftMoveNode->ActiveSelf());
    swipe(*list, -60.0f);
    swipe(*list, -60.0f);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 2);
    // Pages 0 and 1 take 20 members and leave one. The other nine cells must be emptied, or they
    // would go on showing members of the page before.
    EXPECT_EQ(filled(*list), 1);
    EXPECT_FALSE(list->view->rightMoveNode->ActiveSelf());
    EXPECT_FLOAT_EQ(list->sliderScroll->Value(), 2.0f);
    // The costume icon belongs to the costume view, which a level sort leaves.
    EXPECT_FALSE(list->view->memberRoot->CostumeIcon()->GetSceneObject()->ActiveSelf());
}

TEST_F(UIMemberScrollListControllerTest, TheDefaultCostumeViewShowsNineBesideTheCostumeAndLeavesTheTenthEmpty) {
    // Twelve members of one costume split into groups of nine and three, because the costume icon
    // takes the place of a tenth member. Ids 1010 to 1012 fall into the second group.
    master(std::vector<std::int32_t>(12, 3));
    own({1012});
    auto* list = open();
    ASSERT_EQ(list->Model()->PageCount, 2);
    // The second group holds the owned member: the list opens on it.
    EXPECT_EQ(list->Model()->CurrentPageIndex, 1);
    // The list opened on page 1, so the drag goes to the right, back to page 0.
    swipe(*list, 60.0f);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 0);
    EXPECT_EQ(filled(*list), 9);
    EXPECT_EQ(shownCells(*list)[9], 0);
    EXPECT_TRUE(list->view->memberRoot->CostumeIcon()->GetSceneObject()->ActiveSelf());
}

TEST_F(UIMemberScrollListControllerTest, AFilterMatchingNobodyShowsTheNoteAndNoArrowsOrSlider) {
    master({1, 2});
    own({1001});
    MemberFilter::OR filter;
    // The members wear costumes 1 and 2, so asking for costume 99 alone leaves nobody.
    filter.constumeIds = {99};
    KvsManager::Instance().SetData(filter);
    auto* list = open();
    EXPECT_TRUE(list->view->nonMemberNode->ActiveSelf());
    EXPECT_FALSE(list->view->nonMemberElementNode->ActiveSelf());
    EXPECT_FALSE(list->view->leftMoveNode->ActiveSelf());
    EXPECT_FALSE(list->view->rightMoveNode->ActiveSelf());
    EXPECT_FLOAT_EQ(list->sliderScroll->MinValue(), 0.0f);
    // With no pages there is no last index to use as the maximum. The range stays 0 to 0 and must
    // not run down to -1.
    EXPECT_FLOAT_EQ(list->sliderScroll->MaxValue(), 0.0f);
    // The mark for an active filter stays lit on an empty list, which tells the player why nobody
    // is shown.
    EXPECT_TRUE(list->view->filteringNode->ActiveSelf());
}

TEST_F(UIMemberScrollListControllerTest, SwipesUnderTheThresholdMidSlideOrPastTheEndsTurnNothing) {
    master({1, 2, 3});
    own({1001});
    auto* list = open();
    ASSERT_EQ(list->Model()->CurrentPageIndex, 0);
    // Past the first page.
    swipe(*list, 60.0f);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 0);
    // 30 and then 15: under the threshold of 50, and the lift starts the sum again.
    list->touchEventSender->Drag({-30.0f, 0.0f});
    list->touchEventSender->PointerUp();
    swipe(*list, -15.0f);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 0);
    // A turn asked for while the slide runs is ignored.
    list->touchEventSender->Drag({-60.0f, 0.0f});
    Engine::Loop::Step(kFrame);
    list->OnClickArrorwRight();
    Engine::Loop::StepFrames(40, kFrame);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 1);
    list->OnClickArrorwRight();
    Engine::Loop::StepFrames(40, kFrame);
    // The click before this one reached page 2, the last of three. This one has nowhere to go and
    // must leave the index there.
    list->OnClickArrorwRight();
    Engine::Loop::StepFrames(40, kFrame);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 2);
}

TEST_F(UIMemberScrollListControllerTest, DuringTheBeginnerTutorialNothingTurnsThePage) {
    master({1, 2, 3});
    own({1001});
    // Cleared before the list opens, so the tutorial rule holds from the first frame.
    DataManager::Instance().Tutorial().IsTutorialEnd = false;
    auto* list = open();
    swipe(*list, -60.0f);
    list->OnClickArrorwRight();
    Engine::Loop::StepFrames(40, kFrame);
    // The third way to turn a page, after the drag and the arrow: 2 is the index of the last page.
    // All three must leave the list on page 0.
    list->sliderScroll->SetValue(2.0f);
    Engine::Loop::StepFrames(40, kFrame);
    EXPECT_EQ(list->Model()->CurrentPageIndex, 0);
}

// Finds the popup and its frame by type on every call. No pointer is kept over a close, and a null
// result from popup() shows that the popup is gone.
class MemberFilterPopupTest : public UIMemberScrollListControllerTest {
protected:
    static UIPopupMemberFilterController* popup() {
        return Engine::SceneObject::FindComponentOfType<UIPopupMemberFilterController>();
    }
    static Brevant::UI::UIPopupFramePrefab* frame() {
        return Engine::SceneObject::FindComponentOfType<Brevant::UI::UIPopupFramePrefab>();
    }
    // Closes by way of the frame, as its close button would. On a filter page this only goes back
    // to the home page, so a popup standing on such a page needs two calls to disappear. The 60
    // frames let the closing animation end.
    static void close() {
        frame()->Close();
        Engine::Loop::StepFrames(60, kFrame);
    }
};

TEST_F(MemberFilterPopupTest, ACloseOnAFilterPageReturnsHomeAndASecondClosesAndRedraws) {
    master(std::vector<std::int32_t>(15, 1));
    own({1001, 1002});
    auto* list = open();
    list->OnClickFilter();
    Engine::Loop::StepFrames(60, kFrame);
    ASSERT_NE(popup(), nullptr);
    popup()->ShowPage(MemberFilter::FilterMode::Character);
    EXPECT_TRUE(popup()->view->character->ActiveSelf());
    // Choosing the level sort turns owned-only on before the popup closes.
    popup()->nodeHome->dropDownSort->SetValue(1);
    // The choice reaches the list's model at once, while the popup is still open.
    EXPECT_TRUE(list->Model()->MemberFilter.IsHaveMember);
    close();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->view->home->ActiveSelf());
    EXPECT_EQ(list->Model()->MemberFilter.Mode, MemberFilter::FilterMode::None);
    close();
    EXPECT_EQ(popup(), nullptr);
    // The list is redrawn only with the second close: out of the costume view, and with the two
    // owned members out of fifteen.
    EXPECT_FALSE(list->Model()->IsDispCostumeIcon());
    EXPECT_EQ(filled(*list), 2);
    // Stored at once.
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<MemberSort>().CurrentSortType, MemberSort::Sort::Level);
}

TEST_F(MemberFilterPopupTest, TheResetReturnsTheCostumeView) {
    master(std::vector<std::int32_t>(15, 1));
    own({1001});
    // A score sort with owned-only takes the list out of the costume view, so the reset has
    // something to undo.
    store(MemberSort::Sort::Score, true);
    auto* list = open();
    ASSERT_FALSE(list->Model()->IsDispCostumeIcon());
    list->OnClickFilter();
    Engine::Loop::StepFrames(60, kFrame);
    ASSERT_NE(popup(), nullptr);
    popup()->nodeHome->OnDefault();
    // One close is enough here, since the popup never left its home page.
    close();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(list->Model()->IsDispCostumeIcon());
    EXPECT_FALSE(list->Model()->MemberFilter.IsHaveMember);
    EXPECT_TRUE(list->view->memberRoot->CostumeIcon()->GetSceneObject()->ActiveSelf());
}

TEST_F(MemberFilterPopupTest, OneAbilityOffGreysBothAllButtonsAndLightsTheHomeToggle) {
    master({1, 2});
    own({1001});
    auto* list = open();
    list->OnClickFilter();
    Engine::Loop::StepFrames(60, kFrame);
    ASSERT_NE(popup(), nullptr);
    // The reference stays usable after the close below, because that close returns to the home
    // page and leaves the popup alive.
    auto& page = *popup()->nodeAbillity;
    ASSERT_EQ(page.toggles.size(), 15u);
    EXPECT_EQ(page.onButton->GetColor(), page.onSprite);
    popup()->ShowPage(MemberFilter::FilterMode::Ability);
    // The toggle is on, so its on button is the one a player could press, and pressing it switches
    // the ability off.
    page.toggles[4]->on->Clicked.Emit();
    EXPECT_FALSE(list->Model()->MemberFilter.Abillity[4]);
    // With 14 of 15 abilities on, neither all on nor all off is true, so both buttons take the
    // unlit colour.
    EXPECT_EQ(page.onButton->GetColor(), page.offSprite);
    EXPECT_EQ(page.offButton->GetColor(), page.offSprite);
    close();
    // A home toggle lights when its own page filters something. The skill page was not touched and
    // stays unlit.
    EXPECT_TRUE(popup()->nodeHome->ability->Toggle());
    EXPECT_FALSE(popup()->nodeHome->skill->Toggle());
    // All off lights the all-off button and leaves owned-only as the flip left it.
    page.OnAllOFF();
    EXPECT_EQ(page.offButton->GetColor(), page.onSprite);
    EXPECT_EQ(page.onButton->GetColor(), page.offSprite);
}

}  // namespace MemberListControllerTests
}  // namespace
