/*
 * Opens the tower event's ranking and checks the order and texts of its rows and the member lookup
 * behind a long press on a row's icon. SetUp puts the lent member's master row into the local
 * database and scripts the ranking's answer, and both must be ready before the page asks. Most
 * tests then get the popup from openRanking, pick a row by its place in the list and count the
 * requests sent. The row marks itself from the press until the member panel closes or the lookup
 * fails, and that mark keeps a second press from asking again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/events/TowerPageFixture.h"
#include "scenes/events/ranking/UIEventTowerRankingController.h"
#include "scenes/events/ranking/UIEventTowerRankingListElement.h"
#include "storage/master/MemberMasterTables.h"
#include "ui/widgets/CharaIcon.h"

namespace TowerPageTests {
namespace {

using Brevant::Scenes::Events::Ranking::UIEventTowerRankingController;
using Brevant::Scenes::Events::Ranking::UIEventTowerRankingListElement;
using Brevant::UI::MemberInfomation::UIMemberInfomationController;

using Json = nlohmann::json;
// The ranking rows, the master row and the profile answer all use this id; the panel can show the
// fetched member because the id has its master row.
constexpr int LentMember = 2001;

// The third entry of the details is the number of full clears, and a list may be shorter than
// that. The star count is the same for each player and shows as "1,234".
Json rankingUser(int userId, const std::string& name, int total, Json detail, int isOwn = 0) {
    return {{"userId", userId},       {"name", name},        {"lastLoginTime", 1700000000}, {"star", 1234},
            {"supportDataId", LentMember}, {"memberLevel", 12}, {"skillPassiveLevel", 1},  {"titleId", 0},
            {"totalScore", total},    {"scoreDetail", detail}, {"isOwn", isOwn}};
}

// The tower page's ranking against the local server: two players of equal totals in the server's order
// behind the leader, one without its full clears, one named with a colour tag.
class UIEventTowerRankingTest : public TowerPageFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        towerEvent();
        // The lent member has its master row, so that a fetched one can be shown.
        Brevant::Data::TypeMap::MasterData::MemberMst master;
        master.memberMstId = LentMember;
        master.personalMstId = 101;
        std::vector<Brevant::Data::TypeMap::MasterData::MemberMst> members{master};
        Brevant::Core::Manager::LocalDBManager::LocalInsertData(
            members, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
        // Inserting the row does not fill the table in memory: Expand loads it, and the wait lasts
        // until the row has arrived.
        auto& table = Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().members;
        table.Expand(nullptr);
        ASSERT_TRUE(until([&table] { return table.GetCount() >= 1; }));
        // The leader comes last in the answer, so the list has to sort by total. Ren and Aoi both
        // have 500 and must keep the order sent here, which gives Mei, Ren, Aoi.
        script("/api/event/event_tower_ranking",
               {{"payload",
                 {{"eventTowerRanking",
                   {{"userList", Json::array({rankingUser(31, "<color=red>Ren</color>", 500, {1, 2}),
                                              rankingUser(32, "Aoi", 500, {1, 2, 3456}),
                                              rankingUser(33, "Mei", 900, {9, 9, 9}, 1)})}}}}}});
    }
    static long sent(const std::string& path) {
        const auto paths = sentPaths();
        return std::count(paths.begin(), paths.end(), path);
    }
    static long asked() { return sent("/api/event/event_tower_ranking"); }
    static long lookups() { return sent("/api/profile/select_member_profile"); }
    static std::string shown(const Engine::Ref<Engine::TextWidget>& text) { return text ? text->Text() : "(none)"; }
    // The rows showing a player, by their number in the list.
    static std::vector<UIEventTowerRankingListElement*> rows(UIEventTowerRankingController& popup) {
        std::vector<UIEventTowerRankingListElement*> shownRows;
        for (auto* row : popup.GetSceneObject()->GetComponentsInChildren<UIEventTowerRankingListElement>()) {
            // Keeps the rows whose number is one of the three players', 0 to 2, and leaves out row
            // objects that stand for no player.
            if (row->Number >= 0 && row->Number < 3) {
                shownRows.push_back(row);
            }
        }
        // The order of the child objects need not be the order of the list, so the rows are sorted
        // by number and a test can use the index as the place.
        std::sort(shownRows.begin(), shownRows.end(), [](auto* a, auto* b) { return a->Number < b->Number; });
        return shownRows;
    }
    // The page's ranking once its three rows show; none when it does not come.
    static UIEventTowerRankingController* openRanking() {
        auto* tower = page();
        if (!tower) {
            return nullptr;
        }
        tower->OnClickRanking();
        // The popup exists before its rows do, so the wait asks for both. Running out of time
        // gives null, which the tests check before using it.
        if (!until([tower] { return tower->ShownRanking() && rows(*tower->ShownRanking()).size() == 3; })) {
            return nullptr;
        }
        return tower->ShownRanking();
    }
};

TEST_F(UIEventTowerRankingTest, TheButtonOpensTheRankingOnceWithEqualTotalsRankedInTheServersOrder) {
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    tower->OnClickRanking();
    ASSERT_TRUE(until([tower] { return tower->ShownRanking() != nullptr; }));
    auto& popup = *tower->ShownRanking();
    ASSERT_TRUE(until([&popup] { return rows(popup).size() == 3; }));
    tower->OnClickRanking();
    EXPECT_EQ(asked(), 1) << "nothing while the ranking is open";

    const auto shownRows = rows(popup);
    EXPECT_EQ(shown(shownRows[0]->textUserName), "Mei");
    // The icon's index is the rank less one. Mei has icon 0, and the two players with 500 have
    // icons 1 and 2 instead of sharing one.
    EXPECT_TRUE(shownRows[0]->objRankingIcons[0]->ActiveSelf());
    EXPECT_TRUE(shownRows[0]->imageOwn[0]->Enabled()) << "the player's own row";
    EXPECT_EQ(shown(shownRows[1]->textUserName), "<color=red>Ren</color>");
    EXPECT_FALSE(shownRows[1]->textUserName->Style().richText) << "the tag shows as typed";
    // Ren's details are {1, 2}, without a third entry, so the row falls back to 0; Aoi's third
    // entry, 3456, shows with its thousands separator.
    EXPECT_EQ(shown(shownRows[1]->textFullClear), "0") << "fewer than three details";
    EXPECT_TRUE(shownRows[1]->objRankingIcons[1]->ActiveSelf());
    EXPECT_EQ(shown(shownRows[2]->textUserName), "Aoi");
    EXPECT_EQ(shown(shownRows[2]->textFullClear), "3,456");
    EXPECT_TRUE(shownRows[2]->objRankingIcons[2]->ActiveSelf()) << "equal totals, consecutive ranks";
    EXPECT_FALSE(shownRows[2]->imageOwn[0]->Enabled());
    EXPECT_EQ(shown(shownRows[2]->textEventItemName), "タワーの星獲得数");
    EXPECT_EQ(shown(shownRows[2]->textStar), "1,234");
}

TEST_F(UIEventTowerRankingTest, ALongPressOpensTheMemberOnceAndATapNothing) {
    auto* popup = openRanking();
    ASSERT_NE(popup, nullptr);
    // Index 1 is Ren, user 31, whose id is looked for in the request below.
    auto* row = rows(*popup)[1];
    ASSERT_TRUE(row->charaIcon);
    sample("/api/profile/select_member_profile", {{"server_time", nullptr}, {"with", {{"memberId", LentMember}}}});
    press(row->charaIcon->GetSceneObject());
    // Half a second of frames gives a lookup started by the tap time to be sent before the count
    // is read.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(lookups(), 0) << "a plain tap asks nothing";

    // Holding for 0.8 s counts as a long press and starts the lookup. The direct call right after
    // it comes while the answer is still pending and must not send a second request.
    press(row->charaIcon->GetSceneObject(), 0.8f);
    row->onLongTapIcon();
    EXPECT_TRUE(row->IsCharaProfileDisplayed());
    UIMemberInfomationController* panel = nullptr;
    ASSERT_TRUE(until([&panel] {
        const auto found = Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>();
        panel = found.empty() ? nullptr : found.front();
        return panel != nullptr;
    }));
    EXPECT_EQ(lookups(), 1) << "the second press while pending did nothing";
    EXPECT_NE(sentPayload("/api/profile/select_member_profile").dump().find("31"), std::string::npos);
    // The panel shows a member lent by another player, and its buttons are disabled.
    EXPECT_FALSE(panel->ButtonsEnabled());
    panel->OnClickClose();
    // The row stays marked for as long as the panel is open, and closing the panel is what lifts
    // the mark and lets the next long press ask again.
    ASSERT_TRUE(until([row] { return !row->IsCharaProfileDisplayed(); }));
}

TEST_F(UIEventTowerRankingTest, AFailedLookupOnlyClearsThePendingMark) {
    auto* popup = openRanking();
    ASSERT_NE(popup, nullptr);
    auto* row = rows(*popup)[1];
    // The error answer is set after the ranking has opened and before the press, so the lookup is
    // the request that fails.
    script("/api/profile/select_member_profile",
           {{"errors", Json::array({{{"domain", "profile"}, {"code", 6001}, {"field", "memberId"},
                                     {"reason", "not owned"}}})}});
    row->onLongTapIcon();
    // With no panel to close, the failed answer itself has to lift the mark; if it stayed, the row
    // would ignore later presses.
    ASSERT_TRUE(until([row] { return !row->IsCharaProfileDisplayed(); }));
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>().empty());
}

}  // namespace
}  // namespace TowerPageTests
