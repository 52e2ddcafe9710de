/*
 * Checks what sending hearts and loading the friend ranking do to the player's heart-send flags,
 * and which callback ends each call. The flags sit in the DataManager singleton that the services
 * also write to, so a test that judges them seeds them with holdFollowed first, then sets the
 * server's reply with answer, and only then runs the call. Afterwards it reads the same flags back
 * through stampedNow, heldIds or isFollowing. The ranking tests also look at the returned list,
 * where the player's own row has to appear exactly once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/DateUtil.h"
#include "foundation/time/TimeSpan.h"
#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "services/calls/friend/FriendRankingDataService.h"
#include "services/calls/friend/FriendService.h"
#include "services/calls/HeartFlagsFixture.h"
#include "services/calls/friend/SendHeartDataService.h"

namespace {
namespace HeartSendAndRankingTests {

using namespace Brevant::Data::TypeMap::Friend;
using Brevant::Common::Utility::DateUtil;
using Brevant::Data::Service::Friend::FriendRankingDataService;
using Brevant::Data::Service::Friend::FriendService;
using Brevant::Data::Service::Friend::SendHeartDataService;
using testing::ElementsAre;

class HeartSendAndRankingTest : public FriendTests::HeartFlagsFixture {
protected:
    void SetUp() override {
        HeartFlagsFixture::SetUp();
        // Three days back lies well outside the one-day window of stampedNow, so a flag seeded
        // with this time passes as stamped only if a send rewrote it.
        longAgo = DateUtil::Now() - Solvane::TimeSpan::FromDays(3);
        // The ranking's own row takes its name from here; TheAppendedOwnRowIsThePlayer expects to
        // find "me" in it.
        Brevant::Core::Manager::DataManager::Instance().User().UserName = "me";
    }
    // For held players only, as the flag is dereferenced without a null check; use heldIds to show
    // that a player has no flag. The window of a day spares the test from knowing the exact moment
    // of the stamp.
    static bool stampedNow(std::uint32_t id) {
        return flags().GetSingleByPrimaryKey(static_cast<std::int32_t>(id))->sentHeartTime >
               DateUtil::Now() - Solvane::TimeSpan::FromDays(1);
    }
    static ServiceTests::CallEnd<SendAllHeartDataRes> sendAll(std::vector<std::uint32_t> ids) {
        return runCancellable<SendAllHeartDataRes>([&](auto onSuccess, auto onError, auto onCancel) {
            SendHeartDataService::GetSendAllHeartData(ids, onSuccess, onError, onCancel);
        });
    }
    // One entry of the served follow list. Its lifeSend of 1 differs from the 0 expected in the
    // appended own row, so the two cannot be mistaken for each other.
    static Json row(std::uint32_t id) {
        return {{"userId", id}, {"name", "p" + std::to_string(id)}, {"lifeSend", 1}};
    }
    // Keeps the order of the ranking, which the cases compare as well. The follow list has to be
    // present: the service must supply one even when the server sent none.
    static std::vector<std::uint32_t> rankedIds(const FriendFollowDataRes& ranking) {
        std::vector<std::uint32_t> ids;
        for (const auto& listed : *ranking.getFollowData.follow) {
            ids.push_back(listed.userId);
        }
        return ids;
    }
    static std::uint32_t own() { return Solvane::Http::DorroUserInfo::UserId(); }

    Solvane::DateTime longAgo;
};

TEST_F(HeartSendAndRankingTest, AHeartStampsOnlyTheHeldPlayerItWentTo) {
    holdFollowed({1, 2}, longAgo);
    answer(SendHeartDataService::SendHeart, {{"payload", {{"sendHeart", {{"resultNum", 1}}}}}});
    // Player 2 is held and 9 is not. Both sends get the reply set above, so the flags are the only
    // place where they may differ.
    for (std::uint32_t id : {2u, 9u}) {
        const auto heard =
            runCancellable<SendHeartDataRes>([id](auto onSuccess, auto onError, auto onCancel) {
                SendHeartDataService::GetSendHeartData(id, onSuccess, onError, onCancel);
            });
        ASSERT_TRUE(heard.answer);
        EXPECT_EQ(heard.answer->sendHeart.resultNum, 1);
        // A single heart also travels as a list: for id 2 the payload is {"targetIdList": [2]}.
        // Checking inside the loop ties the payload to the send just made.
        EXPECT_EQ(sentPayload(SendHeartDataService::SendHeart), Json({{"targetIdList", Json::array({id})}}));
    }
    EXPECT_FALSE(stampedNow(1));
    EXPECT_TRUE(stampedNow(2));
    EXPECT_THAT(heldIds(), ElementsAre(1u, 2u)) << "a heart to a player not held adds no flag";
}

TEST_F(HeartSendAndRankingTest, HeartsToManyStampOnlyThePlayersSentTo) {
    holdFollowed({1, 2, 3}, longAgo);
    // The flag of player 3 must remain findable after the removal, since stampedNow(3) reads it
    // below.
    flags().RemoveUser(3);
    answer(SendHeartDataService::SendAllHeart, {{"payload", {{"sendHeart", {{"resultNum", 2}}}}}});
    const auto heard = sendAll({1, 2});
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->sendHeart.resultNum, 2);
    EXPECT_TRUE(stampedNow(1));
    EXPECT_TRUE(stampedNow(2));
    EXPECT_FALSE(stampedNow(3)) << "not sent to, so not stamped";

    // Players 1 and 2 already carry a fresh stamp from the first send, so only player 3 can still
    // reveal a stamp made by the empty one.
    sendAll({});
    EXPECT_EQ(sentPayload(SendHeartDataService::SendAllHeart), Json({{"targetIdList", Json::array()}}))
        << "an empty list is still posted";
    EXPECT_FALSE(stampedNow(3));
}

TEST_F(HeartSendAndRankingTest, AFailedOrGivenUpSendStampsNothing) {
    holdFollowed({1}, longAgo);
    // The reply holds a complete payload next to the error, so a service that stamped on seeing a
    // payload would fail here.
    answer(SendHeartDataService::SendAllHeart,
           {{"payload", {{"sendHeart", {{"resultNum", 1}}}}}, {"errors", error(10001)}});
    const auto refused = sendAll({1});
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 10001);
    // Same shape of reply, but GivenUpCode has to end in the cancel callback rather than the error
    // one.
    answer(SendHeartDataService::SendHeart,
           {{"payload", {{"sendHeart", {{"resultNum", 1}}}}}, {"errors", error(GivenUpCode)}});
    const auto givenUp = runCancellable<SendHeartDataRes>([](auto onSuccess, auto onError, auto onCancel) {
        SendHeartDataService::GetSendHeartData(1, onSuccess, onError, onCancel);
    });
    EXPECT_TRUE(givenUp.cancelled);
    EXPECT_FALSE(stampedNow(1));
}

TEST_F(HeartSendAndRankingTest, TheRankingEndsWithTheOwnRowOnceAndUnmarksPlayersNoLongerFollowed) {
    struct Case {
        const char* name;
        Json getFollowData;
        std::vector<std::uint32_t> ranked;
        // Index 0 is player 1 and index 1 is player 2, whatever order the ranking lists them in.
        std::vector<bool> following;  // of the held players 1, 2
    };
    // In the second case the server lists 2 and 8: the ranking becomes 2, 8, own; player 1 is
    // unmarked because it is missing, and 8 is ranked without gaining a flag. In the last case the
    // own row is served first and stays there, with no second one appended.
    const std::vector<Case> cases = {
        {"both listed", {{"follow", {row(2), row(1)}}}, {2, 1, own()}, {true, true}},
        {"one listed, one not held", {{"follow", {row(2), row(8)}}}, {2, 8, own()}, {false, true}},
        {"empty list", {{"follow", Json::array()}}, {own()}, {false, false}},
        {"no list", Json::object(), {own()}, {false, false}},
        {"own row already there", {{"follow", {row(own()), row(1)}}}, {own(), 1}, {true, false}},
    };
    for (const Case& c : cases) {
        // Seeded anew for each case, so that none starts from the marks the case before it left.
        holdFollowed({1, 2}, longAgo);
        answer(FriendService::UrlGetFollowData, {{"payload", {{"getFollowData", c.getFollowData}}}});
        const auto heard = run<FriendFollowDataRes>(FriendRankingDataService::GetRankingData);
        ASSERT_TRUE(heard.answer) << c.name;
        EXPECT_EQ(rankedIds(*heard.answer), c.ranked) << c.name;
        EXPECT_THAT(heldIds(), ElementsAre(1u, 2u)) << c.name << ": no flag added or removed";
        EXPECT_EQ(isFollowing(1), c.following[0]) << c.name;
        EXPECT_EQ(isFollowing(2), c.following[1]) << c.name;
        for (const auto& listed : *heard.answer->getFollowData.follow) {
            if (listed.userId == own()) {
                // Covers the served own row too, although row() gives that one a lifeSend of 1.
                EXPECT_FALSE(listed.CanSendHeart()) << c.name;
            }
        }
    }
}

TEST_F(HeartSendAndRankingTest, TheAppendedOwnRowIsThePlayer) {
    auto& user = Brevant::Core::Manager::DataManager::Instance().User();
    // The account is filled before the call, because the own row is built from these values while
    // the ranking is loaded.
    user.TitleMstId = 12;
    user.UpdateStar(40);
    user.UpdateWeeklyHighScore(98765);
    answer(FriendService::UrlGetFollowData,
           {{"payload", {{"getFollowData", {{"follow", Json::array({row(2)})}}}}}});
    const auto heard = run<FriendFollowDataRes>(FriendRankingDataService::GetRankingData);
    ASSERT_TRUE(heard.answer);
    // The server listed only player 2, so the last row is the one the service appended.
    const auto& mine = heard.answer->getFollowData.follow->back();
    EXPECT_EQ(mine.name, "me");
    EXPECT_EQ(mine.titleId, 12);
    EXPECT_EQ(mine.star, 40);
    EXPECT_EQ(mine.highScore, 98765u);
    EXPECT_EQ(mine.lifeSend, 0);
    EXPECT_EQ(mine.isFollower, 0);
}

TEST_F(HeartSendAndRankingTest, ARankingErrorComesWithoutTheAnswerAndChangesNoFlag) {
    holdFollowed({1}, longAgo);
    // The same empty list without an error unmarks every held player, as the "empty list" case
    // shows. Player 1 staying followed therefore proves that the error kept the list from being
    // applied.
    answer(FriendService::UrlGetFollowData,
           {{"payload", {{"getFollowData", {{"follow", Json::array()}}}}}, {"errors", error(10001)}});
    const auto heard = run<FriendFollowDataRes>(FriendRankingDataService::GetRankingData);
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->code, 10001);
    EXPECT_FALSE(heard.answer);
    EXPECT_TRUE(isFollowing(1));
}

}  // namespace HeartSendAndRankingTests
}  // namespace
