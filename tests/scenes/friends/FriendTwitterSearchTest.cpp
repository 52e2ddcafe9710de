/*
 * Checks how players found by a Twitter search are ordered, shown, followed and re-sorted. The
 * first test runs the sort logic alone on a built reply; the others open the result popup with
 * such a reply on a client logged in to the local test server. From there they press the popup's
 * own handlers, wait frame by frame, and then compare the model and view with the requests the
 * server received. The chosen sort lives in KvsManager and outlasts a popup, so the fixture
 * deletes it before and after a test to keep the default order in force.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/ranking/FriendTemplates.h"
#include "scenes/friends/search/FriendTwitterSearchController.h"
#include "scenes/friends/search/FriendTwitterSearchLogic.h"
#include "scenes/friends/search/FriendTwitterSortController.h"
#include "scenes/friends/search/ScrollListItemFriendTwitterSearch.h"
#include "services/ServiceFixture.h"
#include "scenes/friends/shared/FriendListOrder.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace FriendTwitterSearchTests {

using Brevant::Core::Manager::KvsManager;
using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Friend::FriendTemplates;
using Brevant::Scenes::Friend::Search::FriendTwitterSearchController;
using Brevant::Scenes::Friend::Search::FriendTwitterSearchLogic;
using Brevant::Scenes::Friend::Search::FriendTwitterSearchModel;
using Brevant::Scenes::Friend::Search::FriendTwitterSortController;
using Brevant::Scenes::Friend::Search::ScrollListItemFriendTwitterSearch;
using Player = FriendTwitterSearchModel::Player;
using Sort = FriendTwitterSearchModel::Sort;
using SortType = Sort::SortType;
using SortOrder = Sort::SortOrder;
using ::testing::ElementsAre;

// The defaults give a linked player without a picture. The name is non-empty for any id, which
// filledRows relies on to tell a filled row from an empty one.
Player found(std::int32_t id, std::int32_t star, std::int64_t loginSeconds, std::int32_t twitter = 1,
             std::string icon = {}) {
    Player player;
    player.userId = id;
    player.name = "P" + std::to_string(id);
    player.star = star;
    // Only the differences between logins matter to the order: a larger loginSeconds is a later
    // login, and equal values make a tie.
    player.lastLoginTime = Solvane::DateTime(2027, 1, 4, 0, 0, 0).AddSeconds(static_cast<double>(loginSeconds));
    player.isTwitter = twitter;
    player.twitterName = "sns" + std::to_string(id);
    player.twitterIconUrl = std::move(icon);
    return player;
}

// Open takes this reply directly, so a test sends no search of its own. A search_twitter_link_user
// path among the sent requests therefore means that the popup refreshed itself.
FriendTwitterSearchModel::Reply replyOf(std::vector<Player> players) {
    FriendTwitterSearchModel::Reply reply;
    reply.searchTwitterLinkUser.memberList = std::move(players);
    reply.searchTwitterLinkUser.twitterErrorCode = 200;
    return reply;
}

TEST(FriendTwitterSearchOrder, EachTypeAndOrderSortsStablyAsStoredAndABadStoredSortIsTheDefault) {
    // Ties are built in on purpose: 2 and 4 share login 30, 1 and 3 share login 10, and 1, 2 and 4
    // share five stars. Players 1 and 4 are linked. Input order settles what the keys leave equal,
    // so 2 stays before 4 whether logins run up or down.
    const std::vector<Player> players{found(1, 5, 10, 1), found(2, 5, 30, 0), found(3, 9, 10, 0), found(4, 5, 30, 1),
                                      found(5, 1, 20, 0)};
    // Only the main key follows the order; the login tie-break stays latest first. Star ascending
    // gives 5 (one star), then 2, 4, 1 (five stars, logins 30, 30, 10), then 3 (nine stars).
    // TwitterLink descending puts the linked 4 and 1 first, then 2, 5, 3 by login 30, 20, 10.
    const struct {
        SortType type;
        SortOrder order;
        std::vector<std::uint32_t> ids;
    } cases[] = {
        {SortType::LastPlayTime, SortOrder::Descending, {2, 4, 5, 1, 3}},
        {SortType::LastPlayTime, SortOrder::Ascending, {1, 3, 5, 2, 4}},  // the longest absent first
        {SortType::Star, SortOrder::Descending, {3, 2, 4, 1, 5}},         // equal stars: the later login first
        {SortType::Star, SortOrder::Ascending, {5, 2, 4, 1, 3}},
        {SortType::TwitterLink, SortOrder::Descending, {4, 1, 2, 5, 3}},
        {SortType::TwitterLink, SortOrder::Ascending, {2, 5, 3, 4, 1}},
        {static_cast<SortType>(9), SortOrder::Ascending, {2, 4, 5, 1, 3}},   // out of range: the default
        {SortType::Star, static_cast<SortOrder>(-3), {2, 4, 5, 1, 3}},
    };
    for (const auto& c : cases) {
        FriendTwitterSearchLogic logic;
        logic.model->FriendTwitterSearchDataRes = replyOf(players);
        Sort sort;
        sort.Type = c.type;
        sort.Order = c.order;
        // Valid replaces the whole sort when either half is out of range. Star with order -3
        // yields 2, 4, 5, 1, 3, which is the latest login first, and not the 3, 2, 4, 1, 5 of Star
        // descending.
        logic.model->SortData = Brevant::Scenes::Friend::FriendListOrder::Valid(sort);
        logic.SetSort();
        EXPECT_EQ(logic.model->IdList(), c.ids) << static_cast<int>(c.type) << "/" << static_cast<int>(c.order);
    }
}

// The result popup over a logged-in client, from its own templates.
class FriendTwitterSearchTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("friend-twitter-search");
        // The popup's templates have to be registered in the scene before a test calls Open.
        auto* assets = Engine::SceneObject::Create("FriendAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = FriendTemplates::Directory;
        assets->Assets = FriendTemplates::Set();
        // A sort stored by an earlier run would change the first order and the button label, both
        // of which the tests expect to be the default.
        KvsManager::Instance().Delete<Sort>();
    }
    void TearDown() override {
        KvsManager::Instance().Delete<Sort>();
        ServiceFixture::TearDown();
    }
    // The controller sits on the popup's contents while the title belongs to the frame around
    // them, so the frame is found by comparing contents. This still finds the right one when other
    // dialogs lie on top. The fallback text makes a lost frame readable in a failed comparison.
    static std::string frameTitle(Engine::SceneObject* contents) {
        for (auto* frame : Dialogs()) {
            if (frame->GetData().objPopupContents.Get() == contents) {
                return frame->TitleText();
            }
        }
        return "(no frame)";
    }
    // Gives null once no open dialog holds these contents. The tests use the result at once, so
    // the popup must still be open when they call this.
    static Brevant::UI::UIPopupFramePrefab* frameOf(Engine::SceneObject* contents) {
        for (auto* frame : Dialogs()) {
            if (frame->GetData().objPopupContents.Get() == contents) {
                return frame;
            }
        }
        return nullptr;
    }
    // List rows can exist without a player; those have an empty name and are left out. Tests wait
    // on the size of this list, since rows are filled some frames after Open.
    static std::vector<ScrollListItemFriendTwitterSearch*> filledRows(FriendTwitterSearchController* popup) {
        std::vector<ScrollListItemFriendTwitterSearch*> filled;
        for (auto* row : popup->GetSceneObject()->GetComponentsInChildren<ScrollListItemFriendTwitterSearch>()) {
            if (row->userNameText && !row->userNameText->Text().empty()) {
                filled.push_back(row);
            }
        }
        return filled;
    }
    // The pictures come from the local test server, and the name picks which one; "broken" is the
    // one expected not to show.
    static std::string icon(const std::string& name) { return server().BaseUrl() + "/sns_icon/" + name + ".png"; }
};

TEST_F(FriendTwitterSearchTest, NoOneFoundSaysSoWithTheButtonsOffAndTheTitleForNone) {
    FriendTwitterSearchController* popup = FriendTwitterSearchController::Open(replyOf({}));
    ASSERT_NE(popup, nullptr);
    Frames(20);
    EXPECT_EQ(frameTitle(popup->GetSceneObject()), LocalizeUtil::GetPluralString("Friend_0015", 0, "0"));
    EXPECT_TRUE(popup->view->noOneText->ActiveSelf());
    EXPECT_FALSE(popup->view->LumpFollowButton->IsInteractable());
    EXPECT_FALSE(popup->view->SortFilterButton->IsInteractable());
    EXPECT_EQ(popup->view->sortButtonText->Text(), LocalizeUtil::GetString("Friend_Sort_LastPlayTime"));
}

// Of three found players the server follows the two not yet followed (tests/server/friend_search.py).
TEST_F(FriendTwitterSearchTest, FollowingAllOfThreeOfWhomTwoAreFollowedSaysTwoRefreshesAndReportsTheChange) {
    // Equal logins keep the players in the order given here, which is also the order expected in
    // the follow request below.
    FriendTwitterSearchController* popup =
        FriendTwitterSearchController::Open(replyOf({found(200001, 1, 0), found(200005, 2, 0), found(200006, 3, 0)}));
    ASSERT_NE(popup, nullptr);
    bool reported = false;
    bool dirty = false;
    // The callback writes to locals of this test, so the test closes the popup and waits for the
    // report before it ends.
    popup->OnQuit = [&](bool changed) {
        reported = true;
        dirty = changed;
    };
    ASSERT_TRUE(until([popup] { return filledRows(popup).size() == 3; }));
    popup->OnAllFollowClick();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString(FriendTwitterSearchController::FollowAllKey)));
    Dialogs().back()->OnClickYes();
    // The count comes from the server's answer and not from the number of ids sent: three go out
    // and two are reported as followed.
    ASSERT_TRUE(Shown(LocalizeUtil::GetPluralString(FriendTwitterSearchController::FollowedKey, 2, "2")));
    EXPECT_THAT(sentPayload("/api/friend/add_follow")["followIdList"].get<std::vector<int>>(), ElementsAre(200001, 200005, 200006));
    // Taken before the message closes, because closing it is what starts the refresh.
    const std::string title = frameTitle(popup->GetSceneObject());
    Dialogs().back()->BottomClose().Press();
    // The request is awaited first and touch second. Touch alone could be enabled before the
    // refresh has begun, and the title would then be compared too early.
    ASSERT_TRUE(until([] {
        for (const std::string& path : sentPaths()) {
            if (path == "/api/twitter/search_twitter_link_user") {
                return true;
            }
        }
        return false;
    }));
    ASSERT_TRUE(until([popup] { return popup->context().TouchEnable(); }));
    EXPECT_EQ(frameTitle(popup->GetSceneObject()), title) << "the title keeps the first count";
    frameOf(popup->GetSceneObject())->Close();
    ASSERT_TRUE(until([&] { return reported; }));
    EXPECT_TRUE(dirty);
}

TEST_F(FriendTwitterSearchTest, AFailedFollowAllShowsNothingAndRefreshesNothing) {
    // The refusal must be set up before the follow request goes out.
    server().Command({{"cmd", "api_answer"}, {"path", "/api/friend/add_follow"},
                      {"errors", {{{"domain", "friend"}, {"code", 1001}, {"field", ""}, {"reason", "busy"}}}}});
    FriendTwitterSearchController* popup = FriendTwitterSearchController::Open(replyOf({found(200005, 2, 0)}));
    ASSERT_NE(popup, nullptr);
    popup->OnAllFollowClick();
    ASSERT_TRUE(Shown(LocalizeUtil::GetString(FriendTwitterSearchController::FollowAllKey)));
    Dialogs().back()->OnClickYes();
    ASSERT_TRUE(until([popup] { return popup->context().TouchEnable(); }));
    // The extra frames leave time for an unwanted refresh to be sent, so that the loop below would
    // see it.
    Frames(20);
    EXPECT_FALSE(popup->IsDirty());
    for (const std::string& path : sentPaths()) {
        EXPECT_NE(path, "/api/twitter/search_twitter_link_user");
    }
}

TEST_F(FriendTwitterSearchTest, TheSortPopupsChoiceIsStoredAppliedAndLabelled) {
    FriendTwitterSearchController* popup =
        FriendTwitterSearchController::Open(replyOf({found(1, 5, 10), found(2, 9, 5), found(3, 1, 20)}));
    ASSERT_NE(popup, nullptr);
    // Logins 20, 10 and 5 put ids 3, 1 and 2 in the default order, latest first.
    EXPECT_THAT(popup->Model().IdList(), ElementsAre(3, 1, 2));
    popup->OnSortClick();
    auto* sort = Engine::SceneObject::FindComponentOfType<FriendTwitterSortController>();
    ASSERT_NE(sort, nullptr);
    // Toggle positions: type 0 is the last login and 1 the stars; order 0 is ascending and 1
    // descending. The default therefore shows as type 0 with order 1.
    EXPECT_TRUE(sort->Model().TypeToggleList[0]->IsOn());
    EXPECT_TRUE(sort->Model().OrderToggleList[1]->IsOn());
    sort->Model().TypeToggleList[1]->SetIsOn(true);
    // The order labels depend on the type, so switching to stars rewrites them while the sort
    // popup is still open.
    EXPECT_EQ(sort->view->descendingToggleText->Text(), LocalizeUtil::GetString("Friend_Descending_Star"));
    sort->Model().OrderToggleList[0]->SetIsOn(true);
    // Closing the frame is what hands the choice over; no separate confirmation is pressed.
    frameOf(sort->GetSceneObject())->Close();
    ASSERT_TRUE(until([popup] { return popup->Model().SortData.Type == SortType::Star; }));
    // Stars 1, 5 and 9 give ids 3, 1 and 2, the same sequence as the logins did, so the label and
    // the stored sort tell the two apart.
    EXPECT_THAT(popup->Model().IdList(), ElementsAre(3, 1, 2)) << "stars ascending";
    EXPECT_EQ(popup->view->sortButtonText->Text(), LocalizeUtil::GetString("Friend_Sort_Star"));
    const Sort stored = KvsManager::Instance().SafeGetDataSync<Sort>();
    EXPECT_EQ(stored.Type, SortType::Star);
    EXPECT_EQ(stored.Order, SortOrder::Ascending);
}

// A row given another player before its first player's picture came shows the second's picture, or none.
TEST_F(FriendTwitterSearchTest, ALatePictureNeverLandsOnTheRowsNextPlayerAndShownPicturesAreKept) {
    FriendTwitterSearchController* popup =
        FriendTwitterSearchController::Open(replyOf({found(200001, 1, 0, 1, icon("aoi"))}));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(until([popup] { return filledRows(popup).size() == 1; }));
    ScrollListItemFriendTwitterSearch* row = filledRows(popup)[0];
    // The row is driven with the popup's own cache, so its pictures and download count are the
    // ones the popup uses. Icons() gives const access only, while UpdateDisplay may add to the
    // cache.
    auto& icons = const_cast<Brevant::Scenes::Friend::Search::FriendTwitterIconCache&>(popup->Icons());
    // Hands the row to another player straight away, while the first picture may still be on its
    // way.
    row->UpdateDisplay(found(200006, 1, 0, 1, icon("broken")), icons);
    Frames(120);
    EXPECT_EQ(row->IconOwner(), 200006);
    EXPECT_FALSE(row->twitterIconImage->Enabled()) << "the first player's picture came late, the second's is broken";
    row->UpdateDisplay(found(200005, 1, 0, 1, icon("yui")), icons);
    ASSERT_TRUE(until([row] { return row->twitterIconImage->Enabled(); }));
    // Counted after yui has arrived. Showing broken again adds one download because a failed
    // picture is not kept, and showing yui again adds none, hence the plus one below.
    const std::size_t downloads = icons.Downloads();
    row->UpdateDisplay(found(200006, 1, 0, 1, icon("broken")), icons);
    row->UpdateDisplay(found(200005, 1, 0, 1, icon("yui")), icons);
    EXPECT_TRUE(row->twitterIconImage->Enabled()) << "a kept picture shows at once";
    EXPECT_EQ(icons.Downloads(), downloads + 1) << "only the broken one is fetched again";
}

}  // namespace FriendTwitterSearchTests
}  // namespace
