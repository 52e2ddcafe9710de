/*
 * Checks the event calls: the tower ranking, the macaron ranking and the chance time. The macaron
 * ranking takes its event id from the cycle held in DataManager, so its tests set or clear that
 * shared state before they run the call. Most answers are built in place as JSON, which keeps the
 * expected values next to the input they come from. The support member test uses no network and
 * looks only at which object a ranking row hands out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "services/ServiceFixture.h"
#include "services/calls/event/EventTowerService.h"
#include "services/calls/event/MacaronEventService.h"

namespace {
namespace EventServiceTests {

using namespace Brevant::Data::TypeMap::Event;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Event::EventTowerService;
using Brevant::Data::Service::Event::MacaronEventService;

class EventServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Builds the fields that the ranking rows have in common, with a name derived from the id:
    // user 5 becomes "p5". Tests add the list-specific keys afterwards.
    static Json rankingRow(std::int32_t userId, std::int32_t total) {
        return {{"userId", userId}, {"name", "p" + std::to_string(userId)}, {"totalScore", total}};
    }
    // Makes the given event the running one. DataManager is a singleton, so the cycle stays in
    // place after this returns, until something replaces it.
    static void runCycle(std::int32_t eventId) {
        auto cycle = std::make_shared<Brevant::Data::TypeMap::MasterData::EventCycleMst>();
        cycle->eventId = eventId;
        DataManager::Instance().SetEventCycleMst(cycle);
    }
    // The service takes the period part as a plain integer, so the enum is cast here; Part2 goes
    // out as 2.
    static ServiceTests::CallEnd<MacaronRankingRes> macaronRanking(EventPeriodPart part) {
        return run<MacaronRankingRes>([part](auto onSuccess, auto onError) {
            MacaronEventService::GetRanking(static_cast<std::int32_t>(part), onSuccess, onError);
        });
    }
};

TEST_F(EventServiceTest, EqualTowerTotalsKeepTheOrderTheServerSent) {
    // The totals 50, 90, 50, 90 give two ties. Users 2 and 4 come first, then 1 and 3, each pair
    // in the order it arrived. A sort that is not stable could swap the members of a pair.
    answer(
        EventTowerService::UrlGetRanking,
        {{"payload",
          {{"eventTowerRanking",
            {{"userList", {rankingRow(1, 50), rankingRow(2, 90), rankingRow(3, 50), rankingRow(4, 90)}}}}}}});
    const auto heard = run<EventTowerRankingRes>(
        [](auto onSuccess, auto onError) { EventTowerService::GetRanking(31, onSuccess, onError); });
    EXPECT_EQ(sentPayload(EventTowerService::UrlGetRanking), Json({{"eventId", 31}}));
    ASSERT_TRUE(heard.answer);
    std::vector<std::int32_t> order;
    for (const EventTowerRankingUser& row : heard.answer->eventTowerRanking.RankedByTotal()) {
        order.push_back(row.userId);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 4, 1, 3}));
}

TEST_F(EventServiceTest, TheSupportMemberIsMadeOnceAndAPresetOneKept) {
    EventTowerRankingUser row;
    row.supportDataId = 7;
    // The first call makes the member and the row keeps it. The second must return the same
    // pointer, so screens that hold it keep looking at one object.
    const auto first = row.SupportMember();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(row.SupportMember(), first);
    EventTowerRankingUser copy = row;
    EXPECT_EQ(copy.SupportMember(), first) << "a copy shares the member made";

    MacaronRankingFriend preset;
    preset.supportDataId = 7;
    preset.supportMember = std::make_shared<Brevant::App::ClientData::Member>(7, 3);
    // Taken before the call, so the comparison would notice if SupportMember replaced the preset
    // member with a new one.
    const auto held = preset.supportMember;
    EXPECT_EQ(preset.SupportMember(), held);
}

TEST_F(EventServiceTest, TheMacaronRankingWithoutARunningCyclePostsNothing) {
    // Cleared explicitly so that the test does not depend on a cycle set earlier.
    DataManager::Instance().SetEventCycleMst(nullptr);
    const auto heard = macaronRanking(EventPeriodPart::Part1);
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->code, Brevant::Data::Service::ServicePost::ClientErrorCode);
    EXPECT_FALSE(heard.answer);
    // Without a cycle there is no event id to ask for. The caller still hears an error, with the
    // client's own code, and nothing reaches the server.
    EXPECT_EQ(requestsTo(MacaronEventService::UrlGetRanking), 0u);
}

TEST_F(EventServiceTest, TheMacaronRankingAsksForTheRunningEventAndReadsBothLists) {
    runCycle(12);
    Json friendRow = rankingRow(5, 300);
    friendRow["totalRank"] = 8;
    friendRow["isOwn"] = 1;
    Json totalRow = rankingRow(6, 900);
    totalRow["rank"] = 1;
    // Each list has a single row, so Json::array spells out that it is an array; bare braces
    // around one value can be read as the value itself. The server's "friend" key is decoded into
    // a member called friends, because friend is a C++ keyword.
    answer(
        MacaronEventService::UrlGetRanking,
        {{"payload",
          {{"eventRanking",
            {{"currentPeriod", 2},
             {"userList", {{"friend", Json::array({friendRow})}, {"total", Json::array({totalRow})}}}}}}}});
    const auto heard = macaronRanking(EventPeriodPart::Part2);
    EXPECT_EQ(sentPayload(MacaronEventService::UrlGetRanking), Json({{"eventId", 12}, {"periodPart", 2}}));
    ASSERT_TRUE(heard.answer);
    const MacaronUserList& ranking = heard.answer->eventRanking;
    EXPECT_EQ(ranking.currentPeriod, 2);
    ASSERT_EQ(ranking.userList.friends.size(), 1u);
    EXPECT_EQ(ranking.userList.friends[0].totalRank, 8);
    EXPECT_EQ(ranking.userList.friends[0].isOwn, 1);
    EXPECT_EQ(ranking.userList.friends[0].totalScore, 300);
    ASSERT_EQ(ranking.userList.total.size(), 1u);
    EXPECT_EQ(ranking.userList.total[0].rank, 1);
    EXPECT_EQ(ranking.userList.total[0].userId, 6);
}

TEST_F(EventServiceTest, TheChanceTimeIsStampedAndItsStateHandedOn) {
    answer(MacaronEventService::UrlSetChanceTime,
           {{"payload", {{"setChanceTime", {{"chanceTimeData", {{"value", 3}, {"restNum", 2}}}}}}}});
    // Read before the call, so the stamp can equal it within the same second but never lie below
    // it.
    const std::uint64_t before =
        Brevant::Extensions::DateTimeExtension::ToUnixTime(Brevant::Common::Utility::DateUtil::Now());
    const auto heard = run<EventChanceTimeRes>(MacaronEventService::SetChanceTime);
    const Json sent = sentPayload(MacaronEventService::UrlSetChanceTime);
    ASSERT_TRUE(sent.contains("executeTime"));
    EXPECT_GE(sent["executeTime"].get<std::uint64_t>(), before);
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->setChanceTime.chanceTimeData.value, 3);
    EXPECT_EQ(heard.answer->setChanceTime.chanceTimeData.restNum, 2);
}

}  // namespace EventServiceTests
}  // namespace
