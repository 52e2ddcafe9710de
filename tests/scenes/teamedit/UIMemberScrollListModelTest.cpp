/*
 * These tests build the list's model directly, without a scene view, and check how it turns the
 * stored sort and filter into pages. Members, teams and stored preferences are set up first,
 * because the model works out its members, groups and opening page when it is constructed. A
 * sorted list is cut into pages of ten; the costume view makes a page of each costume group of up
 * to nine. SetPageIndex picks the page that CreateCurrentPage then returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/device/Preferences.h"
#include "player/teams/Units.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListModel.h"
#include "storage/kvs/KvsManager.h"
#include "scenes/teamedit/MemberListFixture.h"

namespace {
namespace MemberListModelTests {

using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::Units;
using Brevant::App::ClientData::Prefs::MemberFilter;
using Brevant::App::PreGame::MemberSort;
using Brevant::Core::Manager::KvsManager;
using Brevant::Scenes::TeamEdit::MemberScrollList::UIMemberScrollListModel;
using MemberListTests::DataManager;

class UIMemberScrollListModelTest : public MemberListTests::MemberListFixture {
protected:
    // Has to run before the model is constructed, since the tests expect a new model to start with
    // these values already applied.
    static void store(MemberSort::Sort sort, MemberSort::Order order, bool ownedOnly) {
        MemberSort stored;
        stored.CurrentSortType = sort;
        stored.CurrentSortOrder = order;
        KvsManager::Instance().SetData(stored);
        MemberFilter::OR filter;
        filter.SetIsHaveFilter(ownedOnly);
        KvsManager::Instance().SetData(filter);
    }
    // Keeps the page's order, so that a test can compare positions as well as membership.
    static std::vector<std::int32_t> ids(const std::vector<UIMemberScrollListModel::Pair>& page) {
        std::vector<std::int32_t> shown;
        for (const auto& entry : page) {
            shown.push_back(entry.member->MemberId());
        }
        return shown;
    }
};

TEST_F(UIMemberScrollListModelTest, ALevelSortOfTwentyOneOwnedMembersMakesThreePagesTheLastOfOne) {
    // Four more members than are owned, 1022 to 1025, give the owned-only filter something to
    // leave out.
    master(std::vector<std::int32_t>(25, 1));
    std::vector<std::int32_t> owned;
    for (std::int32_t id = 1001; id <= 1021; ++id) {
        owned.push_back(id);
    }
    own(owned);
    store(MemberSort::Sort::Level, MemberSort::Order::Upper, true);
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    EXPECT_FALSE(model.IsDispCostumeIcon());
    EXPECT_EQ(model.CurrentMembers().size(), 21u);
    EXPECT_EQ(model.PageCount, 3);
    EXPECT_EQ(model.CurrentPageIndex, 0);
    model.SetPageIndex(2);
    // Pages 0 and 1 hold 20 of the 21 members, so index 2 holds the last one.
    EXPECT_EQ(model.CreateCurrentPage().size(), 1u);
    EXPECT_FALSE(model.IsScrollableRight());
    EXPECT_TRUE(model.IsScrollableLeft());
    // Owned-only keeps the not-owned members out of the sorted list.
    for (const auto* member : model.CurrentMembers()) {
        EXPECT_TRUE(member->IsHave);
    }
}

TEST_F(UIMemberScrollListModelTest, TwentyMatchingMembersMakeExactlyTwoPages) {
    master(std::vector<std::int32_t>(20, 1));
    own({1001});
    // Owned-only is off, so the 19 members who are not owned count as well.
    store(MemberSort::Sort::Score, MemberSort::Order::Upper, false);
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    // An exact multiple of the page size must not add an empty third page.
    EXPECT_EQ(model.PageCount, 2);
    EXPECT_EQ(model.MemberAll().size(), 20u);
}

// Costume 7 gets its tenth member after costume 8's group exists: the tenth opens a group of its own
// behind costume 8's.
TEST_F(UIMemberScrollListModelTest, TheCostumeViewHoldsNineAPageAndOrdersByOfficialNumber) {
    // Ids 1001 to 1005 wear costume 7, 1006 and 1007 costume 8, and 1008 to 1012 costume 7 again.
    std::vector<std::int32_t> costumes(5, 7);
    costumes.insert(costumes.end(), {8, 8});
    costumes.insert(costumes.end(), 5, 7);
    master(costumes);
    characters(26);
    own({1006});
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    ASSERT_TRUE(model.IsDispCostumeIcon());
    ASSERT_EQ(model.PageCount, 3);
    const auto& groups = model.CostumedMembers();
    EXPECT_EQ(groups[0].costumeId, 7);
    // Costume 7's first group fills up with 1001 to 1005 and 1008 to 1011. Member 1012 is the
    // tenth and opens the third group.
    EXPECT_EQ(groups[0].members.size(), 9u);
    EXPECT_EQ(groups[1].costumeId, 8);
    EXPECT_EQ(groups[2].costumeId, 7);
    EXPECT_EQ(groups[2].members.size(), 1u);
    // The first group holding an owned member: costume 8's.
    EXPECT_EQ(model.CurrentPageIndex, 1);
    model.SetPageIndex(0);
    const auto page = model.CreateCurrentPage();
    ASSERT_EQ(page.size(), 9u);
    // The characters' official numbers fall as the member ids rise.
    EXPECT_EQ(ids(page).front(), 1011);
    EXPECT_EQ(ids(page).back(), 1001);
}

TEST_F(UIMemberScrollListModelTest, TheLowerOrderRunsTheCostumePagesBackwards) {
    master({1, 2, 3});
    own({});
    store(MemberSort::Sort::Costume, MemberSort::Order::Lower, false);
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    ASSERT_TRUE(model.IsDispCostumeIcon());
    // Nothing owned: the costume view starts on page 0.
    EXPECT_EQ(model.CurrentPageIndex, 0);
    // Each costume has one member and so one page. In the lower order costume 3's page comes
    // first, which puts 1003 on page 0.
    EXPECT_EQ(ids(model.CreateCurrentPage()), std::vector<std::int32_t>{1003});
}

TEST_F(UIMemberScrollListModelTest, AFilterMatchingNobodyLeavesNoPage) {
    master({1, 1, 2});
    own({1001});
    MemberFilter::OR filter;
    // Switches off every character, so no member can match whatever they wear.
    for (auto person : Brevant::Define::GameDefine::PersonalList) {
        filter.Set(person, false);
    }
    KvsManager::Instance().SetData(filter);
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    EXPECT_FALSE(model.IsDispCostumeIcon());
    EXPECT_EQ(model.PageCount, 0);
    // There is no group or slice behind page 0 here; the model has to return an empty page without
    // reading one.
    EXPECT_TRUE(model.CreateCurrentPage().empty());
    EXPECT_FALSE(model.IsScrollableLeft());
    EXPECT_FALSE(model.IsScrollableRight());
}

TEST_F(UIMemberScrollListModelTest, AStoredFilterOfAnotherLayoutReadsAsTheDefaults) {
    master({1, 2});
    own({1002});
    // Writes raw text under the filter's own key, past the filter's serialisation. The text holds
    // a single skill entry and no other field, and it must be dropped as a whole, not applied in
    // part.
    Engine::Preferences::SetString(KvsManager::KeyOf<MemberFilter::OR>(), R"({"Skill":[true]})");
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    EXPECT_FALSE(model.MemberFilter.IsFiltering());
    EXPECT_TRUE(model.IsDispCostumeIcon());
    // With the default filter the costume view is back, and it opens on the group of the owned
    // member 1002, the second.
    EXPECT_EQ(model.CurrentPageIndex, 1);
}

TEST_F(UIMemberScrollListModelTest, TheMarkedTeamsEmptySlotMarksNobody) {
    master({1, 1, 1});
    own({1001, 1002, 1003});
    auto& members = DataManager::Instance().MemberList();
    Unit team;
    // The leader and the second support are set and the first support stays empty. Looking for
    // team members must step over that gap without matching anybody to it.
    team.SetLeader(members.FindById(1001));
    team.SetSupport2(members.FindById(1003));
    DataManager::Instance().Units = Units(team);
    UIMemberScrollListModel model(nullptr, 10, 50.0f);
    const auto page = model.CreateCurrentPage();
    ASSERT_EQ(page.size(), 3u);
    for (const auto& entry : page) {
        const std::int32_t id = entry.member->MemberId();
        EXPECT_EQ(entry.isUnitMember, id != 1002) << id;
        // Position 0 stands both for the leader, 1001, and for 1002, who is not in the team. Only
        // isUnitMember tells these two apart; 1003 gets 2 as the second support.
        EXPECT_EQ(entry.positionNo, id == 1003 ? 2 : 0) << id;
    }
}

}  // namespace MemberListModelTests
}  // namespace
