/*
 * Runs the member and team calls against a scripted server and checks both ends: the payload that
 * was posted, and what the caller, the player data, the local database and the key-value store
 * hold afterwards. A test first scripts the answer for an endpoint, then makes the call, then
 * compares. Calls with a success and an error callback mostly go through run, which gives back
 * either the answer or the error; the others are called directly and polled with until. Master
 * rows are filled in before the data that points at them. Several checks read state inside the
 * success callback, because the order of storing and telling the caller is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "player/teams/Unit.h"
#include "services/ServiceFixture.h"
#include "services/calls/team/MemberService.h"
#include "services/calls/ServicePost.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace MemberServiceTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::Service::ServicePost;
using Brevant::Data::Service::Member::MemberService;
using namespace Brevant::Data::TypeMap::Member;
using Brevant::Data::Record::Card::UserCardDeckData;
using Brevant::Data::TypeMap::MasterData::ItemMasterTables;
using Brevant::Data::TypeMap::MasterData::ItemMst;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using NameResult = MemberService::NameResult;
using Placed = TeamCardSlots::PlacedCard;

class MemberServiceTest : public ServiceTests::ServiceFixture {
protected:
    static DataManager& data() { return DataManager::Instance(); }

    // Scripts a successful answer for one endpoint. It has to come before the call it is meant
    // for; answers with errors are scripted by hand in the tests, since this helper sends a
    // payload alone.
    static void answerPayload(const std::string& path, Json payload) {
        server().Command({{"cmd", "api_answer"}, {"path", path}, {"payload", std::move(payload)}});
    }

    // The rows stored and their table expanded from them.
    template <class Table, class Row>
    static void fill(Table& table, std::vector<Row> rows) {
        // The rows go into the local database first because Expand is given no rows itself and
        // builds the table from what is stored. The wait then holds the test back until the table
        // counts exactly as many entries as were passed in. The function returns void because a
        // gtest ASSERT leaves the function it stands in with a plain return.
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }

    // The member master rows of these ids, so that the owned members can be built.
    static void memberRows(const std::vector<std::int32_t>& ids) {
        std::vector<MemberMst> rows;
        for (const std::int32_t id : ids) {
            MemberMst row;
            row.memberMstId = id;
            // Keeps the two id ranges apart: member 10 gets 110, 20 gets 120 and 30 gets 130, so
            // no number serves as both ids in these rows.
            row.personalMstId = 100 + id;
            rows.push_back(row);
        }
        fill(MemberMasterTables::Current().members, rows);
    }

    // One team and its three members, listed as 30, 10, 20. That order is neither ascending nor
    // descending, so a test can tell a list kept in answer order from one sorted by id. The second
    // cardDeck row belongs to team 2, which the team list doesn't have, so it also shows whether
    // deck rows are kept without their team. Changing ids or order here changes the numbers
    // expected in the first test.
    static Json teamFormation() {
        return {{"getSceneTeamFormation",
                 {{"team", Json::array({{{"teamNo", 1},
                                         {"teamName", "A"},
                                         {"centerId", 30},
                                         {"support1Id", 10},
                                         {"support2Id", 20}}})},
                  {"member", Json::array({{{"memberId", 30}, {"memberLevel", 3}},
                                          {{"memberId", 10}, {"memberLevel", 1}, {"isNew", true}},
                                          {{"memberId", 20}, {"memberLevel", 2}, {"skillActiveComa", 4}}})},
                  {"cardDeck",
                   Json::array({{{"teamNo", 1}, {"positionId", 0}, {"slotId", 1}, {"userCardId", 501}},
                                {{"teamNo", 2}, {"positionId", 1}, {"slotId", 3}, {"userCardId", 502}}})}}}};
    }

    // Hands the same vector to one team after another, so the result holds the entries of the
    // first team, then those of the second, as one flat list.
    static std::vector<MemberCardReq::EditCardData> entriesOf(const std::vector<TeamCardSlots>& teams) {
        std::vector<MemberCardReq::EditCardData> entries;
        for (const TeamCardSlots& team : teams) {
            team.AppendEntries(entries);
        }
        return entries;
    }
};

// Follows one team load through each place it ends up in: the member list, the deck rows, the
// local database, the key-value cache and the built units. The member list is sorted by id, while
// the cache and the deck rows keep the order of the answer, so the same three members are expected
// as 10, 20, 30 in one place and as 30, 10, 20 in the other.
TEST_F(MemberServiceTest, TheTeamFormationIsStoredAndBuildsTheMembersInIdOrderBeforeTheCallerHears) {
    // Without these master rows the members of the answer could not be built, and the member list
    // would not hold the three ids expected below.
    memberRows({10, 20, 30});
    answerPayload(MemberService::UrlGetTeams, teamFormation());
    // Filled inside the success callback, before the answer is passed on to run. Reading the list
    // after run has returned would not show whether the members were already there when the caller
    // was told.
    std::vector<std::int32_t> idsWhenHeard;
    const auto heard = run<MemberGetRes>([&](auto onSuccess, auto onError) {
        MemberService::GetTeams(
            [&, onSuccess](const auto& answer) {
                for (const auto& member : data().MemberList().List()) {
                    idsWhenHeard.push_back(member->MemberId());
                }
                onSuccess(answer);
            },
            onError);
    });
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(idsWhenHeard, (std::vector<std::int32_t>{10, 20, 30}));
    // The scripted answer names no helper; the expected 10 is the lowest of its member ids.
    EXPECT_EQ(data().MemberList().CurrentHelperId, 10);
    ASSERT_EQ(data().UserCardDeckData.size(), 2u);
    EXPECT_EQ(data().UserCardDeckData[1].userCardId, 502) << "in answer order";

    // The row counts match the three arrays of the answer: one team, three members, and two deck
    // rows, the one of team 2 included.
    EXPECT_EQ(LocalDBManager::GetDataSync<ServerTeamData>().size(), 1u);
    EXPECT_EQ(LocalDBManager::GetDataSync<ServerMemberData>().size(), 3u);
    EXPECT_EQ(LocalDBManager::GetDataSync<UserCardDeckData>().size(), 2u);

    // The cache follows the answer, so index 1 is member 10, the one flagged isNew, and index 2 is
    // member 20, the one with skillActiveComa 4. Both fields sit on different members, which would
    // show up if the rows were reordered.
    const auto cache = Brevant::Core::Manager::KvsManager::Instance()
                           .SafeGetDataSync<Brevant::App::ClientData::Prefs::ServerMemberDataListCache>();
    ASSERT_EQ(cache.list.size(), 3u);
    EXPECT_EQ(cache.list[0].memberId, 30) << "in answer order";
    EXPECT_TRUE(cache.list[1].isNew);
    EXPECT_EQ(cache.list[2].skillActiveComa, 4);

    ASSERT_EQ(data().Units.Count(), 1);
    const auto& unit = data().Units.Current();
    EXPECT_EQ(unit.Name, "A");
    EXPECT_EQ(unit.Leader(), data().MemberList().FindById(30)) << "the team holds the new members";
    EXPECT_EQ(unit.Support2(), data().MemberList().FindById(20));
    // The slot list exists but has no card in it: the deck names card 501 for the leader, and the
    // test registers no owned cards. The dereference relies on the list being set, which is not
    // the same as an unset one; the save tests below show how differently the two are sent.
    EXPECT_TRUE(unit.LeaderUserCard->empty()) << "card 501 is not owned";
}

// The exception comes from the caller's own success callback, after the server has answered
// properly. No error callback is passed, so the dialog is what the test can observe, and it polls
// for it because the answer arrives later than the call returns.
TEST_F(MemberServiceTest, ATeamLoadWhoseCallerFailsEndsInTheLogoutNotice) {
    answerPayload(MemberService::UrlGetTeams, teamFormation());
    MemberService::GetTeams([](const auto&) { throw std::runtime_error("the teams could not be built"); },
                            nullptr);
    EXPECT_TRUE(until([] { return !Dialogs().empty(); }));
}

// The answer carries an errors array in place of a payload. GetTeams is handed to run as it is,
// since it takes just the two callbacks; the 404 compared at the end is the code of the first
// entry in that array.
TEST_F(MemberServiceTest, ATeamLoadRefusedByTheServerHandsOnItsFirstError) {
    server().Command({{"cmd", "api_answer"},
                      {"path", MemberService::UrlGetTeams},
                      {"errors", Json::array({{{"domain", "team"}, {"code", 404}, {"reason", "gone"}}})}});
    const auto heard = run<MemberGetRes>(MemberService::GetTeams);
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->code, 404);
}

TEST_F(MemberServiceTest, EachFilledSlotIsPlacedAndEachEmptyOneOfAListedPositionTakenOff) {
    // What one entry should look like. The team number is left out because each case uses team 2,
    // which the loop checks directly.
    struct Expected {
        std::int32_t positionId;
        std::int32_t slotId;
        std::int32_t userCardId;
        bool takeOff;
    };
    struct Case {
        const char* what;
        TeamCardSlots team;
        std::vector<Expected> entries;
    };
    // Filled slots come first, in the order of the list, and then the empty slots of the same
    // position. With cards in slots 1 and 3 that gives 501 in slot 1, 503 in slot 3, and last slot
    // 2 with card id 0 and the take-off flag. A list with nothing in it yields three take-offs,
    // one for each of slots 1 to 3. A position with no list yields no entry at all, so it leaves
    // the server's placement unmentioned.
    const std::vector<Case> cases = {
        {"a leader with cards in slots 1 and 3",
         {.teamNo = 2, .positions = {std::vector<Placed>{{1, 501}, {3, 503}}, std::nullopt, std::nullopt}},
         {{0, 1, 501, false}, {0, 3, 503, false}, {0, 2, 0, true}}},
        {"an empty position",
         {.teamNo = 2, .positions = {std::nullopt, std::vector<Placed>{}, std::nullopt}},
         {{1, 1, 0, true}, {1, 2, 0, true}, {1, 3, 0, true}}},
        {"a position without a list", {.teamNo = 2}, {}},
    };
    for (const Case& placement : cases) {
        SCOPED_TRACE(placement.what);
        const auto entries = entriesOf({placement.team});
        // Has to be an ASSERT: the loop below indexes both lists with the same i, so it may start
        // only when their lengths agree.
        ASSERT_EQ(entries.size(), placement.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].positionId, placement.entries[i].positionId) << i;
            EXPECT_EQ(entries[i].slotId, placement.entries[i].slotId) << i;
            EXPECT_EQ(entries[i].userCardId, placement.entries[i].userCardId) << i;
            EXPECT_EQ(entries[i].takeOffFlag, placement.entries[i].takeOff) << i;
            EXPECT_EQ(entries[i].teamNo, 2) << i;
        }
    }
}

TEST_F(MemberServiceTest, ACardSaveSendsEveryTeamsEntriesAtOnceAndNothingWhenThereAreNone) {
    sample(MemberService::UrlSetMemberCard);
    // Each team has one listed position, and a listed position accounts for all three of its
    // slots. Team 1 gives card 9 in slot 2 plus take-offs for slots 1 and 3; team 3 gives three
    // take-offs for position 2. That makes six entries in one request, with the placed card first
    // and slot 3 of team 3 last.
    const std::vector<TeamCardSlots> teams = {
        {.teamNo = 1, .positions = {std::vector<Placed>{{2, 9}}, std::nullopt, std::nullopt}},
        {.teamNo = 3, .positions = {std::nullopt, std::nullopt, std::vector<Placed>{}}}};
    const auto saved = run<MemberCardRes>(
        [&](auto onSuccess, auto onError) { MemberService::SetMemberCard(teams, onSuccess, onError); });
    ASSERT_TRUE(saved.answer);
    const Json sent = sentPayload(MemberService::UrlSetMemberCard)["deckList"];
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(
        sent[0],
        Json({{"positionId", 0}, {"slotId", 2}, {"teamNo", 1}, {"userCardId", 9}, {"takeOffFlag", false}}));
    EXPECT_EQ(
        sent[5],
        Json({{"positionId", 2}, {"slotId", 3}, {"teamNo", 3}, {"userCardId", 0}, {"takeOffFlag", true}}));

    // Clears the server's record of the save above; otherwise the last check would find that
    // payload instead of null.
    server().Command({{"cmd", "api_clear"}});
    bool heard = false;
    // Team 1 has no listed positions, so there are no entries to send. The flag is read on the
    // next line without polling, which means the success callback must run before SetMemberCard
    // returns. A caller therefore has to be ready to hear its answer during the call itself.
    MemberService::SetMemberCard(
        {{.teamNo = 1}}, [&](const auto&) { heard = true; }, nullptr);
    EXPECT_TRUE(heard) << "at once";
    EXPECT_TRUE(sentPayload(MemberService::UrlSetMemberCard).is_null()) << "nothing posted";
}

// Saves the same unit twice, once for its cards and once for its members, starting from Unit
// objects instead of ready-made slots. It covers the three states a position's card list can be
// in: with cards, empty and unset.
TEST_F(MemberServiceTest, TeamsAreSavedWithTheirMembersAndTheirCardsPlacedOrTakenOff) {
    using Brevant::App::ClientData::Unit;
    using Brevant::App::ClientData::UserCard;
    using Brevant::App::ClientData::UserCardList;
    // Both cards made below refer to this master row through cardMstId 1, so it is stored and
    // expanded before they are built.
    Brevant::Data::TypeMap::MasterData::CardMst cardRow;
    cardRow.cardMstId = 1;
    fill(Brevant::Data::TypeMap::MasterData::CardMasterTables::Current().cards,
         std::vector<Brevant::Data::TypeMap::MasterData::CardMst>{cardRow});
    const auto card = [](std::int32_t userCardId, std::int32_t slot) {
        UserCard::Record record;
        record.userCardId = userCardId;
        record.cardMstId = 1;
        auto made = std::make_shared<UserCard>(record);
        // The slot is set on the finished card, since the record filled in above is given just the
        // two ids.
        made->slotId = slot;
        return made;
    };
    Unit unit;
    unit.Id = 4;
    // Leaves the first support without a member, which the member save further down has to send as
    // id 0.
    unit.SetSupport1(nullptr);
    unit.LeaderUserCard = UserCardList{card(7, 1), card(8, 3)};
    // An empty list and an unset one mean different things. The empty list of the first support
    // asks for its three slots to be cleared; the reset list of the second support keeps that
    // position out of the request.
    unit.Support1UserCard = UserCardList{};
    unit.Support2UserCard.reset();

    sample(MemberService::UrlSetMemberCard);
    ASSERT_TRUE(run<MemberCardRes>([&](auto onSuccess, auto onError) {
                    // The list gets a copy, so the same unit can be used again for the member save
                    // below.
                    MemberService::SetMemberCard(std::vector<Unit>{unit.Copy()}, onSuccess, onError);
                }).answer);
    // The flag follows from the card id: entry(0, 1, 7) is a placed card with takeOffFlag false,
    // entry(0, 2, 0) a take-off with true.
    const auto entry = [](std::int32_t position, std::int32_t slot, std::int32_t userCardId) {
        return Json({{"positionId", position},
                     {"slotId", slot},
                     {"teamNo", 4},
                     {"userCardId", userCardId},
                     {"takeOffFlag", userCardId == 0}});
    };
    EXPECT_EQ(sentPayload(MemberService::UrlSetMemberCard)["deckList"],
              Json::array({entry(0, 1, 7), entry(0, 3, 8), entry(0, 2, 0), entry(1, 1, 0), entry(1, 2, 0),
                           entry(1, 3, 0)}))
        << "an empty position takes off all three slots; one without a list sends nothing";

    sample(MemberService::UrlEditTeams);
    ASSERT_TRUE(run<MemberEditTeamsRes>([&](auto onSuccess, auto onError) {
                    MemberService::EditTeams(std::vector<Unit>{unit.Copy()}, onSuccess, onError);
                }).answer);
    // The empty first support goes out as 0 and its key stays in the request. The test never sets
    // the leader or the second support, so the other two ids are what a Unit holds on its own.
    EXPECT_EQ(
        sentPayload(MemberService::UrlEditTeams),
        Json(
            {{"teamList",
              Json::array(
                  {{{"teamNo", 4}, {"centerId", 10001101}, {"support1Id", 0}, {"support2Id", 10001103}}})}}));
}

// ChangeUnitName has one callback for every outcome, so a refusal by the server must also arrive
// there as a NameResult. The verdict is matched exactly: "Success" counts but "success" does not,
// and "2" is understood as ErrorWard just like the name. An unknown number, an empty text and an
// errors array all end as ErrorChange.
TEST_F(MemberServiceTest, ARenameHearsTheServersVerdictAndErrorChangeForAnythingElse) {
    struct Case {
        std::optional<std::string> text;  // none: a logical error
        NameResult expected;
    };
    for (const Case& rename : {Case{"Success", NameResult::Success}, Case{"ErrorWard", NameResult::ErrorWard},
                               Case{"2", NameResult::ErrorWard}, Case{"success", NameResult::ErrorChange},
                               Case{"7", NameResult::ErrorChange}, Case{"", NameResult::ErrorChange},
                               Case{std::nullopt, NameResult::ErrorChange}}) {
        SCOPED_TRACE(rename.text.value_or("a logical error"));
        if (rename.text) {
            answerPayload(MemberService::UrlChangeUnitName, {{"changeTeamName", *rename.text}});
        } else {
            server().Command(
                {{"cmd", "api_answer"},
                 {"path", MemberService::UrlChangeUnitName},
                 {"errors", Json::array({{{"domain", "team"}, {"code", 3}, {"reason", "no"}}})}});
        }
        // A fresh optional for each round, so that until waits for the answer of this rename and
        // can't be satisfied by the one before.
        std::optional<NameResult> heard;
        MemberService::ChangeUnitName(2, "Blue", [&](NameResult result) { heard = result; });
        ASSERT_TRUE(until([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, rename.expected);
    }
    EXPECT_EQ(sentPayload(MemberService::UrlChangeUnitName), Json({{"teamNo", 2}, {"teamName", "Blue"}}));
    answerPayload(MemberService::UrlChangeUnitName, {{"changeTeamName", "Success"}});
    MemberService::ChangeUnitName(2, "Blue", nullptr);
    // Seven renames in the loop and this one make eight. With no callback to wait for, the test
    // first waits for the request to be counted and then for the connection to end, so that the
    // answer has been dealt with before the test is over.
    ASSERT_TRUE(until([] { return requestsTo(MemberService::UrlChangeUnitName) == 8; }));
    EXPECT_TRUE(until([] { return !NetworkManager::IsConnecting(); })) << "an unset onFinish is passed over";
}

// The local helper id follows the server's word: a false answer still reaches the success
// callback, but leaves the id alone.
TEST_F(MemberServiceTest, TheLentMemberChangesOnlyWhenTheServerTookIt) {
    data().MemberList().CurrentHelperId = 5;
    // The refused change has to come first. It is checked against the starting id 5, which the
    // accepted one then replaces with 1002.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        answerPayload(MemberService::UrlSetHelper, {{"setHelperMember", taken}});
        std::optional<bool> heard;
        MemberService::SetHelper(
            1002, [&](bool set) { heard = set; }, nullptr);
        ASSERT_TRUE(until([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, taken);
        EXPECT_EQ(data().MemberList().CurrentHelperId, taken ? 1002 : 5);
    }
    // Fetching the helper stores it as well. The id 1003 differs from the 1002 left by the loop,
    // so the check can't pass on the old value.
    answerPayload(MemberService::UrlGetHelper, {{"getHelperMember", {{"supportDataId", 1003}}}});
    const auto got = run<MemberHelperGetRes>(MemberService::GetHelper);
    ASSERT_TRUE(got.answer);
    EXPECT_EQ(data().MemberList().CurrentHelperId, 1003);
}

// The ticket count must come from the server's answer and not be worked out on the device in
// advance. The player holds 5 tickets and spends 3; the count stays as it was while the request is
// under way and becomes 2 once the answer is in.
TEST_F(MemberServiceTest, ALevelUpTakesTheServersTicketRowAfterItConfirmed) {
    ItemMst ticketRow;
    ticketRow.itemMstId = 40;
    ticketRow.itemCategory = 9;
    fill(ItemMasterTables::Current().items, std::vector<ItemMst>{ticketRow});
    auto& items = *data().User().UserItems;
    Brevant::Data::Record::Home::UserItemRecord held;
    held.itemId = 40;
    held.itemCategory = 9;
    held.itemNum = 5;
    items.Register({held}, nullptr, nullptr);
    // Reads the count through value_or, so a missing item would count as the 5 of the held record
    // instead of ending in an empty optional. The same reading is used after sending, which keeps
    // the two comparable.
    const std::int32_t before = items.GetByItemId(40).value_or(held).itemNum;

    sample(MemberService::UrlMemberLevelUp);
    std::int32_t countWhenSent = -1;
    const auto heard = run<MemberLevelUpRes>([&](auto onSuccess, auto onError) {
        MemberService::MemberLevelUp(1001, 3, onSuccess, onError);
        // Taken right after the call returns and before run waits for the answer. A count lowered
        // at sending time would show here as a difference from before.
        countWhenSent = items.GetByItemId(40).value_or(held).itemNum;
    });
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(countWhenSent, before) << "not before the server confirmed";
    ASSERT_TRUE(items.GetByItemId(40));
    EXPECT_EQ(items.GetByItemId(40)->itemNum, 2) << "the server's count";
    const Json sent = sentPayload(MemberService::UrlMemberLevelUp);
    EXPECT_EQ(sent["memberId"], 1001);
    EXPECT_EQ(sent["itemNum"], 3);
}

TEST_F(MemberServiceTest, TheSmallMemberCallsHandTheirAnswersOn) {
    sample(MemberService::UrlLvUpCenterSkill);
    const auto skill = run<MemberService::MemberSkillLevelUpCenterRes>(
        [](auto onSuccess, auto onError) { MemberService::LvUpCenterSkill(1001, onSuccess, onError); });
    ASSERT_TRUE(skill.answer);
    EXPECT_EQ(skill.answer->updateCenterSkill.totalComa, 12);

    sample(MemberService::UrlNewMemberFlagClear);
    const auto cleared = run<NewMemberFlagClearRes>(
        [](auto onSuccess, auto onError) { MemberService::NewMemberFlagClear(1001, onSuccess, onError); });
    ASSERT_TRUE(cleared.answer);
    // A false result is still an answer: it arrives through the success callback, and it is left
    // to the caller to look at it.
    EXPECT_FALSE(cleared.answer->result);

    sample(MemberService::UrlEditTeams);
    const auto edited = run<MemberEditTeamsRes>([](auto onSuccess, auto onError) {
        // Four different numbers, so that swapped arguments would show: the order is team, center,
        // first support, second support.
        MemberService::RequestEditTeam(2, 10, 20, 30, onSuccess, onError);
    });
    ASSERT_TRUE(edited.answer);
    EXPECT_EQ(
        sentPayload(MemberService::UrlEditTeams),
        Json({{"teamList",
               Json::array({{{"teamNo", 2}, {"centerId", 10}, {"support1Id", 20}, {"support2Id", 30}}})}}));
}

}  // namespace MemberServiceTests
}  // namespace
