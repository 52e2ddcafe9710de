/*
 * Checks the follower list, its sort popup and the block list, first on the bare model and then on
 * popups opened over a logged-in client. The plain tests feed hand-made rows to the sorting, the
 * stored-sort check and the filters; the fixture tests open controllers with ready answers, step
 * frames and compare ids, titles and labels. The chosen sort is shared state: it lives in the
 * key-value store, outlasts the popup that set it, and is deleted before and after each fixture
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/lists/FriendBlockListController.h"
#include "scenes/friends/lists/FriendFollowerController.h"
#include "scenes/friends/lists/FriendFollowerModel.h"
#include "scenes/friends/lists/FriendSortController.h"
#include "scenes/friends/lists/ScrollListItemFriendFollow.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/friends/FriendRows.h"
#include "services/ServiceFixture.h"
#include "storage/kvs/KvsManager.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace FriendListsTests {

using Brevant::Core::Manager::KvsManager;
using Brevant::Data::Record::Friend::FriendData;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Friend::FriendTemplates;
using Brevant::Scenes::Friend::BlockList::FriendBlockListController;
using Brevant::Scenes::Friend::Follow::ScrollListItemFriendFollow;
using Brevant::Scenes::Friend::Follower::FriendFollowerController;
using Brevant::Scenes::Friend::Follower::FriendFollowerModel;
using FilterMode = FriendFollowerModel::FilterMode;
using Sort = FriendFollowerModel::Sort;
using SortType = Sort::SortType;
using SortOrder = Sort::SortOrder;
using ::testing::ElementsAre;

// Names the row "P" plus its id, so follower(2, 9, 5) is P2 with 9 stars and a login five seconds
// past the base time. The name must not be empty, because filledRows takes a row with an empty
// name text for one not filled yet.
FriendData follower(std::uint32_t id, std::int32_t star, std::int64_t loginSeconds, std::int32_t twitter = 0) {
    FriendData row = FriendTests::Player(id, loginSeconds);
    row.name = "P" + std::to_string(id);
    row.star = star;
    row.isTwitter = twitter;
    return row;
}

Sort sortOf(SortType type, SortOrder order) {
    Sort sort;
    sort.Type = type;
    sort.Order = order;
    return sort;
}

FriendFollowerModel::Answer followersAnswer(std::vector<FriendData> rows) {
    FriendFollowerModel::Answer answer;
    answer.getFollowerData.follower = std::move(rows);
    return answer;
}

TEST(FriendFollowerOrder, EachSortKeepsItsTiesAsTheTableSays) {
    // Followers 2 and 4 tie on both stars and login, 1 shares their stars but logged in earlier,
    // and 1 and 3 tie on login alone. With those ties an unstable sort or a missing second key
    // could change the expected ids.
    const std::vector<FriendData> rows{follower(1, 5, 10, 1), follower(2, 5, 30), follower(3, 9, 10), follower(4, 5, 30, 1),
                                       follower(5, 1, 20)};
    // Ascending isn't the reverse of descending: for LastPlayTime the logins 10, 10, 20, 30, 30
    // give 1, 3, 5, 2, 4, where a reversed descending list would give 3, 1, 5, 4, 2. For
    // TwitterLink the linked rows 4 and 1 come first, then 2, 5 and 3, the later login leading in
    // both groups.
    struct Case {
        SortType type;
        SortOrder order;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {SortType::LastPlayTime, SortOrder::Descending, {2, 4, 5, 1, 3}},  // equal logins keep the server's order
        {SortType::LastPlayTime, SortOrder::Ascending, {1, 3, 5, 2, 4}},
        {SortType::Star, SortOrder::Ascending, {5, 2, 4, 1, 3}},            // equal stars: the later login first
        {SortType::Star, SortOrder::Descending, {3, 2, 4, 1, 5}},
        {SortType::TwitterLink, SortOrder::Descending, {4, 1, 2, 5, 3}},
    };
    for (const Case& c : cases) {
        std::vector<FriendData> sorted = rows;
        FriendFollowerModel::SortFollowers(sorted, sortOf(c.type, c.order));
        EXPECT_EQ(FriendTests::Ids(sorted), c.expected) << static_cast<int>(c.type) << "/" << static_cast<int>(c.order);
    }
}

TEST(FriendFollowerOrder, AStoredSortOutOfRangeIsTheDefault) {
    // One bad field is enough to discard the whole record: Star with order -1 comes back as
    // LastPlayTime descending, not as Star with a repaired order. Length is refused as a type as
    // well.
    for (const Sort stored : {sortOf(static_cast<SortType>(7), SortOrder::Ascending),
                              sortOf(SortType::Star, static_cast<SortOrder>(-1)),
                              sortOf(SortType::Length, SortOrder::Descending)}) {
        const Sort read = FriendFollowerModel::ReadSort(stored);
        EXPECT_EQ(read.Type, SortType::LastPlayTime);
        EXPECT_EQ(read.Order, SortOrder::Descending);
    }
    const Sort kept = FriendFollowerModel::ReadSort(sortOf(SortType::Star, SortOrder::Ascending));
    EXPECT_EQ(kept.Type, SortType::Star);
    EXPECT_EQ(kept.Order, SortOrder::Ascending);
}

TEST(FriendFollowerOrder, TheFiltersNarrowTheWholeAnswerInItsOrder) {
    FriendFollowerModel model;
    // The second list holds the players the user follows. Its order, 3 then 1, must not show in
    // the result, and 99 isn't a follower and so must not appear. Equal logins leave the default
    // sort nothing to reorder.
    model.Init(followersAnswer({follower(1, 0, 0), follower(2, 0, 0), follower(3, 0, 0)}),
               {follower(3, 0, 0), follower(1, 0, 0), follower(99, 0, 0)}, Sort{});
    model.SetFilter(FilterMode::OnlyMutualFollow);
    EXPECT_THAT(FriendTests::Ids(model.FriendList()), ElementsAre(1, 3));
    // Goes straight from one filter to another: id 2 wasn't in the mutual list, so it can only be
    // found if the filter runs over the whole answer again.
    model.SetFilter(FilterMode::OnlyNonFollow);
    EXPECT_THAT(FriendTests::Ids(model.FriendList()), ElementsAre(2));
    model.SetFilter(static_cast<FilterMode>(5));
    EXPECT_THAT(FriendTests::Ids(model.FriendList()), ElementsAre(2)) << "an unknown mode changes nothing";
    model.SetFilter(FilterMode::All);
    EXPECT_THAT(FriendTests::Ids(model.FriendList()), ElementsAre(1, 2, 3));
    // The argument is a position in the displayed list, not a user id: position 0 is follower 1,
    // who is followed back, and position 1 is follower 2, who isn't. With three rows, position 3
    // is the first one out of range and gives false.
    EXPECT_TRUE(model.IsMutualFollow(0));
    EXPECT_FALSE(model.IsMutualFollow(1));
    EXPECT_FALSE(model.IsMutualFollow(3)) << "past the end";
}

// The lists' popups over a logged-in client, from their own templates.
class FriendListsTest : public ServiceTests::ServiceFixture {
protected:
    // The popups need the login and the templates before any Open call. Deleting the stored sort
    // makes a list open by last login, descending.
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("friend-lists");
        auto* assets = Engine::SceneObject::Create("FriendAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = FriendTemplates::Directory;
        assets->Assets = FriendTemplates::Set();
        KvsManager::Instance().Delete<Sort>();
    }
    void TearDown() override {
        KvsManager::Instance().Delete<Sort>();
        ServiceFixture::TearDown();
    }
    // Rows count as filled once their name text is set, which can take some frames after the popup
    // opens, so tests first poll the size of the result. The template parameter lets the follower
    // list and the block list share it, as both use the same row component.
    template <class Controller>
    static std::vector<ScrollListItemFriendFollow*> filledRows(Controller* popup) {
        std::vector<ScrollListItemFriendFollow*> filled;
        for (auto* row : popup->GetSceneObject()->template GetComponentsInChildren<ScrollListItemFriendFollow>()) {
            if (row->userNameText && !row->userNameText->Text().empty()) {
                filled.push_back(row);
            }
        }
        return filled;
    }
    // Finds the frame by the object it holds, since several dialogs can be open at once. Without a
    // match it returns a marker text, so a failed comparison shows the reason.
    static std::string frameTitle(Engine::SceneObject* contents) {
        for (auto* frame : Dialogs()) {
            if (frame->GetData().objPopupContents.Get() == contents) {
                return frame->TitleText();
            }
        }
        return "(no frame)";
    }
};

TEST_F(FriendListsTest, NoFollowersTitleTheListWithTheCountOfNoneAndSaySo) {
    FriendFollowerController* popup = FriendFollowerController::Open(followersAnswer({}), {});
    ASSERT_NE(popup, nullptr);
    Frames(20);
    EXPECT_EQ(frameTitle(popup->GetSceneObject()), LocalizeUtil::GetPluralString("Friend_0001", 0, 0));
    EXPECT_TRUE(popup->view->noOneText->ActiveSelf());
    EXPECT_EQ(popup->view->sortButtonText->Text(), LocalizeUtil::GetString("Friend_Sort_LastPlayTime"));
}

// Filtering a list the player follows in full: nobody is left without a follow-back, everybody is
// mutual, and choosing the filter in force again rebuilds nothing.
TEST_F(FriendListsTest, TheFilterOfAFullyFollowedListAndTheSameFilterAgain) {
    // The same rows serve as followers and as followed players, so OnlyNonFollow leaves nothing
    // and OnlyMutualFollow leaves both. Sorted by login they come as 2 (20 seconds), then 1 (10
    // seconds).
    const std::vector<FriendData> rows{follower(1, 3, 10), follower(2, 4, 20)};
    FriendFollowerController* popup = FriendFollowerController::Open(followersAnswer(rows), rows);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(until([popup] { return filledRows(popup).size() == 2; }));
    popup->OnFilterUpdate(static_cast<int>(FilterMode::OnlyNonFollow));
    Frames(5);
    EXPECT_TRUE(popup->context().FriendList().empty());
    EXPECT_TRUE(popup->view->noOneText->ActiveSelf());
    EXPECT_EQ(frameTitle(popup->GetSceneObject()), LocalizeUtil::GetPluralString("Friend_0001", 0, 0));
    popup->OnFilterUpdate(static_cast<int>(FilterMode::OnlyMutualFollow));
    Frames(5);
    EXPECT_THAT(FriendTests::Ids(popup->context().FriendList()), ElementsAre(2, 1)) << "the later login first";
    // Shortens the displayed list behind the controller's back as a marker: a rebuild would bring
    // the size back to 2, so a size of 1 proves that choosing the current filter again did not
    // refill it.
    popup->context().displayingFollower.pop_back();
    popup->OnFilterUpdate(static_cast<int>(FilterMode::OnlyMutualFollow));
    EXPECT_EQ(popup->context().FriendList().size(), 1u) << "the same filter again rebuilt the list";
    for (auto* row : filledRows(popup)) {
        EXPECT_TRUE(row->followImage->GetSceneObject()->ActiveSelf() && !row->unfollowImage->GetSceneObject()->ActiveSelf()) << row->userNameText->Text();
        EXPECT_FALSE(row->twitterStatusRoot->ActiveSelf()) << "the player has no linked account";
    }
}

// The chosen sort is stored for the next list; the filter starts at All every time.
TEST_F(FriendListsTest, TheSortIsStoredAndTheNextListOpensWithIt) {
    // The default sort would give 1 then 2 by login (10 against 5), while stars descending gives 2
    // then 1 (9 against 3), so the order alone tells which sort a list used.
    const std::vector<FriendData> rows{follower(1, 3, 10), follower(2, 9, 5)};
    FriendFollowerController* first = FriendFollowerController::Open(followersAnswer(rows), {});
    ASSERT_NE(first, nullptr);
    first->ApplySort(sortOf(SortType::Star, SortOrder::Descending));
    EXPECT_THAT(FriendTests::Ids(first->context().FriendList()), ElementsAre(2, 1));
    EXPECT_EQ(first->view->sortButtonText->Text(), LocalizeUtil::GetString("Friend_Sort_Star"));
    // Opened while the first list is still up: the sort has to be stored by ApplySort itself, not
    // when the popup closes.
    FriendFollowerController* second = FriendFollowerController::Open(followersAnswer(rows), {});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->context().SortData.Type, SortType::Star);
    EXPECT_EQ(second->currentFilter, FilterMode::All);
    EXPECT_THAT(FriendTests::Ids(second->context().FriendList()), ElementsAre(2, 1));
}

// The sort popup shows the record it is given and hands back the same record when closed untouched.
TEST_F(FriendListsTest, TheSortPopupShowsTheRecordAndHandsItBackUntouched) {
    using Brevant::Scenes::Friend::Sort::FriendSortController;
    // The type toggles stand in the order last play time, star, link, and the order toggles are
    // ascending, then descending. Star ascending therefore turns on type 1 and order 0.
    FriendSortController* sort = FriendSortController::Open(sortOf(SortType::Star, SortOrder::Ascending));
    ASSERT_NE(sort, nullptr);
    Frames(20);
    EXPECT_EQ(frameTitle(sort->GetSceneObject()), LocalizeUtil::GetString("Friend_0018"));
    const auto& model = sort->Model();
    EXPECT_THAT((std::vector<bool>{model.IsTypeToggleOn(0), model.IsTypeToggleOn(1), model.IsTypeToggleOn(2)}),
                ElementsAre(false, true, false));
    EXPECT_THAT((std::vector<bool>{model.IsOrderToggleOn(0), model.IsOrderToggleOn(1)}), ElementsAre(true, false));
    EXPECT_FALSE(model.IsTypeToggleOn(3)) << "past the end";
    EXPECT_EQ(sort->view->ascendingToggleText->Text(), LocalizeUtil::GetString("Friend_Ascending_Star"));
    // The handlers receive the toggle's new state. A false must be ignored, or the toggle being
    // left would select its own type or order.
    sort->OnClickTwitterLinkToggle(false);
    sort->OnClickDescendingOrderToggle(false);
    EXPECT_EQ(model.SortData.Type, SortType::Star) << "a toggle switched off changes nothing";
    std::vector<std::pair<SortType, SortOrder>> handedBack;
    // Set before the close is pressed, because the quit handler runs at closing. Collecting into a
    // vector means a second call made by then would show up as an extra element.
    sort->OnQuit = [&](const Brevant::App::ClientData::Prefs::FriendSortBase& record) {
        handedBack.emplace_back(record.Type, record.Order);
    };
    for (auto* frame : Dialogs()) {
        if (frame->GetData().objPopupContents.Get() == sort->GetSceneObject()) {
            frame->BottomClose().Press();
        }
    }
    ASSERT_TRUE(until([&] { return !handedBack.empty(); }));
    EXPECT_THAT(handedBack, ElementsAre(std::make_pair(SortType::Star, SortOrder::Ascending)));
}

// From the follower list's sort button: the link type relabels both orders, and the close stores and
// applies what was chosen.
TEST_F(FriendListsTest, TheFollowerListsSortButtonOpensTheSortWhoseCloseSortsTheList) {
    using Brevant::Scenes::Friend::Sort::FriendSortController;
    const std::vector<FriendData> rows{follower(1, 3, 10), follower(2, 9, 5)};
    FriendFollowerController* list = FriendFollowerController::Open(followersAnswer(rows), {});
    ASSERT_NE(list, nullptr);
    Frames(20);
    for (auto* button : list->GetSceneObject()->GetComponentsInChildren<Brevant::UI::UIButton>()) {
        if (button->GetSceneObject()->Name() == "Sort") {
            button->Press();
        }
    }
    FriendSortController* sort = nullptr;
    ASSERT_TRUE(until([&] { return (sort = Engine::SceneObject::FindComponentOfType<FriendSortController>()) != nullptr; }));
    Frames(20);
    EXPECT_TRUE(sort->Model().IsTypeToggleOn(0) && sort->Model().IsOrderToggleOn(1)) << "the stored default";
    sort->view->TypeToggleList[2]->SetIsOn(true);
    EXPECT_EQ(sort->view->descendingToggleText->Text(), LocalizeUtil::GetString("Friend_Descending_TwitterLink"));
    EXPECT_EQ(sort->view->ascendingToggleText->Text(), LocalizeUtil::GetString("Friend_Ascending_TwitterLink"));
    EXPECT_FALSE(sort->Model().IsTypeToggleOn(0)) << "one type at a time";
    sort->view->OrderToggleList[0]->SetIsOn(true);
    // The stored record, the list's sort and the button label are all checked directly after this
    // call, so the close must hand the record on without waiting for a frame.
    sort->OnCloseClick();
    EXPECT_EQ(list->context().SortData.Type, SortType::TwitterLink);
    EXPECT_EQ(list->context().SortData.Order, SortOrder::Ascending);
    EXPECT_EQ(list->view->sortButtonText->Text(), LocalizeUtil::GetString("Friend_Sort_TwitterLink"));
    EXPECT_EQ(KvsManager::Instance().SafeGetDataSync<Sort>().Type, SortType::TwitterLink) << "stored";
}

TEST_F(FriendListsTest, TheBlockListShowsTheLatestLoginFirstKeepingTiesAndSaysWhenEmpty) {
    Brevant::Scenes::Friend::BlockList::FriendBlockListModel::Answer empty;
    FriendBlockListController* none = FriendBlockListController::Open(empty);
    ASSERT_NE(none, nullptr);
    Frames(20);
    EXPECT_EQ(frameTitle(none->GetSceneObject()), LocalizeUtil::GetPluralString("Friend_0000", 0, 0));
    EXPECT_TRUE(none->view->noOneText->ActiveSelf());

    Brevant::Scenes::Friend::BlockList::FriendBlockListModel::Answer blocked;
    // Logins 10, 30 and 10 put 2 first; 1 and 3 tie and keep the order of the answer.
    blocked.getBlockData.block = {follower(1, 0, 10), follower(2, 0, 30), follower(3, 0, 10)};
    FriendBlockListController* list = FriendBlockListController::Open(blocked);
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(FriendTests::Ids(list->Model().Rows()), ElementsAre(2, 1, 3));
    ASSERT_TRUE(until([list] { return filledRows(list).size() == 3; }));
    EXPECT_FALSE(list->view->noOneText->ActiveSelf());
    for (auto* row : filledRows(list)) {
        EXPECT_FALSE(row->followImage->GetSceneObject()->ActiveSelf() || row->unfollowImage->GetSceneObject()->ActiveSelf() ||
                     row->twitterStatusRoot->ActiveSelf());
    }
}

}  // namespace FriendListsTests
}  // namespace
