/*
 * Builds a small roster of members from master rows and server data, then checks the lists that
 * MemberSort returns, comparing them by member id. The fixture owns the members and passes out
 * plain pointers, so a test's lists are good only while its fixture lives. The last test saves a
 * sort choice through the key-value store and reads it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/Member.h"
#include "player/prefs/MemberSort.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace MemberSortTests {
namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::PreGame::MemberSort;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Data::TypeMap::Member::ServerMemberData;

// One line of a test roster. The character, costume and score go into master rows, while level and
// skill level go into the server's data; id ties the two together.
struct Owned {
    std::int32_t id, personal, costume, level, score, skillLevel;
};

// Characters 1 to 3 carry the official numbers 30, 10 and 20.
class MemberSortTest : public MasterQueryTests::MasterQueryFixture {
protected:
    std::vector<Member*> own(const std::vector<Owned>& list) {
        std::vector<PersonalMst> personals;
        for (std::int32_t id : {1, 2, 3}) {
            PersonalMst personal;
            personal.personalMstId = id;
            // Gives 30, 10 and 20, so the official order of the characters is 2, 3, 1. A tie
            // broken by character id instead would give a different list.
            personal.officialNo = id == 1 ? 30 : id * 10 - 10;
            personals.push_back(personal);
        }
        std::vector<MemberMst> rows;
        for (const Owned& o : list) {
            MemberMst row;
            row.memberMstId = o.id;
            row.personalMstId = o.personal;
            row.costumeMstId = o.costume;
            row.scoreInitial = o.score;
            rows.push_back(row);
        }
        Fill(MemberMasterTables::Current().personals, personals);
        Fill(MemberMasterTables::Current().members, rows);
        std::vector<Member*> members;
        for (const Owned& o : list) {
            ServerMemberData data;
            data.memberId = o.id;
            data.memberLevel = o.level;
            data.skillActiveLevel = o.skillLevel;
            // Each Member has its own heap allocation, so the pointers handed out stay valid when
            // this vector grows.
            owned.push_back(std::make_unique<Member>(data, nullptr));
            members.push_back(owned.back().get());
        }
        return members;
    }

    static std::vector<std::int32_t> idsOf(const std::vector<Member*>& members) {
        std::vector<std::int32_t> ids;
        for (const Member* member : members) {
            ids.push_back(member->MemberId());
        }
        return ids;
    }

    std::vector<std::unique_ptr<Member>> owned;
};

TEST_F(MemberSortTest, EachSortOrdersByItsKeyThenCostumeThenOfficialNumber) {
    // id, character, costume, level, score, skill level
    const std::vector<Member*> members = own({
        {11, 1, 2, 30, 500, 1},
        {12, 2, 1, 30, 500, 3},
        {13, 3, 1, 10, 900, 3},
        {14, 1, 1, 30, 100, 2},
        {15, 2, 3, 1, 500, 1},
    });
    struct Case {
        MemberSort::Sort sort;
        MemberSort::Order order;
        std::vector<std::int32_t> ids;
    };
    // Level, score and skill level put the highest first under Upper, but Costume puts the lowest
    // first. Ties go by ascending costume, then ascending official number, in both orders: at
    // level 30, member 12 (costume 1, number 10) precedes 14 (costume 1, number 30) and 11
    // (costume 2), under Upper and Lower alike. A sort value outside the enum, here 9, gives the
    // Costume result.
    const std::vector<Case> cases = {
        {MemberSort::Sort::Level, MemberSort::Order::Upper, {12, 14, 11, 13, 15}},
        {MemberSort::Sort::Level, MemberSort::Order::Lower, {15, 13, 12, 14, 11}},
        {MemberSort::Sort::Score, MemberSort::Order::Upper, {13, 12, 11, 15, 14}},
        {MemberSort::Sort::Score, MemberSort::Order::Lower, {14, 12, 11, 15, 13}},
        {MemberSort::Sort::ActiveSkillLevel, MemberSort::Order::Upper, {12, 13, 14, 11, 15}},
        {MemberSort::Sort::Costume, MemberSort::Order::Upper, {12, 13, 14, 11, 15}},
        {MemberSort::Sort::Costume, MemberSort::Order::Lower, {15, 11, 12, 13, 14}},
        {static_cast<MemberSort::Sort>(9), MemberSort::Order::Lower, {15, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        MemberSort sort;
        sort.CurrentSortType = c.sort;
        sort.CurrentSortOrder = c.order;
        EXPECT_EQ(idsOf(sort.SortMembers(members)), c.ids)
            << static_cast<int>(c.sort) << " " << static_cast<int>(c.order);
    }
    EXPECT_EQ(idsOf(members), (std::vector<std::int32_t>{11, 12, 13, 14, 15})) << "the given list stays";
}

TEST_F(MemberSortTest, MembersOfEqualKeysKeepTheirOrder) {
    const std::vector<Member*> members =
        own({{21, 2, 1, 5, 100, 1}, {22, 2, 1, 5, 100, 1}, {23, 2, 1, 5, 100, 1}});
    // With every key equal, the result must follow the input. Feeding the list backwards shows
    // that the id is no hidden last tie-break, which ascending input alone could not show.
    const std::vector<Member*> reversed(members.rbegin(), members.rend());
    MemberSort sort;
    for (auto type : {MemberSort::Sort::Costume, MemberSort::Sort::Level, MemberSort::Sort::Score}) {
        sort.CurrentSortType = type;
        EXPECT_EQ(idsOf(sort.SortMembers(members)), (std::vector<std::int32_t>{21, 22, 23}));
        EXPECT_EQ(idsOf(sort.SortMembers(reversed)), (std::vector<std::int32_t>{23, 22, 21}));
    }
}

TEST_F(MemberSortTest, TheChoiceIsKeptUnderItsKey) {
    auto& kvs = Brevant::Core::Manager::KvsManager::Instance();
    MemberSort sort;
    // The two clicks set separate fields of the object, and SetData then stores both together.
    sort.OnClickSkillLv();
    sort.OnClickLowerOrder();
    kvs.SetData(sort);
    const MemberSort read = kvs.SafeGetDataSync<MemberSort>();
    EXPECT_EQ(read.CurrentSortType, MemberSort::Sort::ActiveSkillLevel);
    EXPECT_EQ(read.CurrentSortOrder, MemberSort::Order::Lower);
}

}  // namespace
}  // namespace MemberSortTests
