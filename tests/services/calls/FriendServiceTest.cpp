/*
 * Friend calls run here against canned answers, and the checks look at three things: the payload
 * that went out, how the call ended, and the heart flags kept for followed players. A test sets
 * the answer for a path first, then makes the call, then reads the flags. Following and unblocking
 * mark a player; unfollowing and blocking take the mark away but keep the record with its last
 * heart time. The SNS link is shared state beside the flags, and the follow, list and search
 * requests carry its tokens.
 */
#include "services/calls/friend/FriendService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/time/DateUtil.h"
#include "foundation/time/TimeSpan.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "services/calls/HeartFlagsFixture.h"
#include "services/calls/friend/FriendCancelFollowDataService.h"
#include "services/calls/friend/FriendFollowListDataService.h"
#include "services/calls/friend/FriendGetSearchIdService.h"

namespace {
namespace FriendServiceTests {

using namespace Brevant::Data::TypeMap::Friend;
using Brevant::Common::Utility::DateUtil;
using Brevant::Data::Service::Friend::FriendCancelFollowDataService;
using Brevant::Data::Service::Friend::FriendFollowListDataService;
using Brevant::Data::Service::Friend::FriendGetSearchIdService;
using Brevant::Data::Service::Friend::FriendService;
using testing::ElementsAre;

class FriendServiceTest : public FriendTests::HeartFlagsFixture {
protected:
    // The returned CallEnd tells which way the call ended: with an answer, an error or a cancel. A
    // refusal by the server still counts as an answer.
    static ServiceTests::CallEnd<FriendAddFollowDataRes> follow(std::vector<std::uint32_t> ids) {
        return runCancellable<FriendAddFollowDataRes>([&](auto onSuccess, auto onError, auto onCancel) {
            FriendService::RequestFollow(ids, onSuccess, onError, onCancel);
        });
    }
    // Writes to the shared Twitter link, and nothing in this class takes it back, so a check of
    // the unlinked payload has to come before this call.
    static void storeLink() {
        auto& token = Brevant::Scenes::Social::SNSLinkManager::Twitter().AccessToken;
        token.SetToken("tok");
        token.SetTokenSecret("sec");
        token.UserId = "55";
    }
};

TEST_F(FriendServiceTest, AFollowMarksThePlayersTheServerFollowed) {
    struct Case {
        const char* name;
        Json addFollow;
        std::vector<std::uint32_t> marked;
    };
    // Asked for 7, 8 and 9, the marks follow the answer's id list when there is one: a list of 8
    // marks 8 alone. Without a list the three asked ids are marked. The id 1 << 40 is
    // 1099511627776, too large for a 32-bit user id, so it is dropped and 8 stays. With result
    // false the list is ignored, even though it names the three players.
    const std::vector<Case> cases = {
        {"fewer followed than asked",
         {{"result", true}, {"num", 1}, {"followIdList", Json::array({8})}},
         {8}},
        {"no list in the answer", {{"result", true}, {"num", 3}}, {7, 8, 9}},
        {"an id no user can have", {{"result", true}, {"num", 1}, {"followIdList", {8, 1ull << 40}}}, {8}},
        {"refused", {{"result", false}, {"num", 0}, {"followIdList", {7, 8, 9}}}, {}},
    };
    for (const Case& c : cases) {
        // Empties the flags, or the marks of the case before would show up in heldIds().
        flags().CreateFlags({});
        answer(FriendService::UrlAddFollow, {{"payload", {{"addFollow", c.addFollow}}}});
        const auto heard = follow({7, 8, 9});
        EXPECT_FALSE(heard.error) << c.name;
        ASSERT_TRUE(heard.answer) << c.name << ": the caller hears of it, refused or not";
        EXPECT_EQ(heldIds(), c.marked) << c.name;
        for (std::uint32_t id : c.marked) {
            EXPECT_TRUE(isFollowing(id)) << c.name;
            // The table is looked up by a signed id, hence the cast. MinValue means that no heart
            // has been sent so far.
            EXPECT_EQ(flags().GetSingleByPrimaryKey(static_cast<std::int32_t>(id))->sentHeartTime,
                      Solvane::DateTime::MinValue())
                << c.name << ": a newly followed player may have a heart at once";
        }
    }
}

TEST_F(FriendServiceTest, RequestsCarryTheLinkOrNothingWhenNoneIsStored) {
    // Without a link the id goes out as an empty string but the two tokens as null; the keys
    // themselves are still sent.
    const Json unlinked = {{"twitterId", ""}, {"accessToken", nullptr}, {"accessTokenSecret", nullptr}};
    const Json linked = {{"twitterId", "55"}, {"accessToken", "tok"}, {"accessTokenSecret", "sec"}};
    // The unlinked round must run first, since storeLink() changes the link for the rest of the
    // test.
    for (const Json& link : {unlinked, linked}) {
        if (link == linked) {
            storeLink();
        }
        answer(FriendService::UrlAddFollow, {{"payload", {{"addFollow", {{"result", false}}}}}});
        follow({3});
        Json sentFollow = link;
        sentFollow["followIdList"] = Json::array({3});
        EXPECT_EQ(sentPayload(FriendService::UrlAddFollow), sentFollow);

        for (const char* path : {FriendService::UrlGetBlockData, FriendService::UrlGetFollowerData,
                                 FriendService::UrlGetFollowData}) {
            answer(path, {{"payload", Json::object()}});
        }
        run<FriendBlockDataRes>(FriendService::RequestBlockData);
        run<FriendFollowerDataRes>(FriendService::RequestFollowerData);
        run<FriendFollowDataRes>(FriendService::RequestFollowData);
        for (const char* path : {FriendService::UrlGetBlockData, FriendService::UrlGetFollowerData,
                                 FriendService::UrlGetFollowData}) {
            EXPECT_EQ(sentPayload(path), link) << path;
        }

        answer(FriendGetSearchIdService::GetSearchIdData, {{"payload", Json::object()}});
        runCancellable<FriendGetPlayerIdDataRes>([](auto onSuccess, auto onError, auto onCancel) {
            FriendGetSearchIdService::GetFriendSearchIdData("000123", onSuccess, onError, onCancel);
        });
        Json sentSearch = link;
        // The search takes the two tokens but not the twitterId. Its player id travels as text, so
        // the leading zeros of 000123 survive.
        sentSearch.erase("twitterId");
        sentSearch["playerId"] = "000123";
        EXPECT_EQ(sentPayload(FriendGetSearchIdService::GetSearchIdData), sentSearch);
    }
}

TEST_F(FriendServiceTest, UnfollowAndBlockUnmarkAHeldPlayerAndAddNoOne) {
    // Two days back, the time differs from both now and MinValue, so a reset or a fresh stamp
    // would be noticed at the end.
    const Solvane::DateTime sent = DateUtil::Now() - Solvane::TimeSpan::FromDays(2);
    holdFollowed({1, 2}, sent);
    answer(FriendCancelFollowDataService::CancelFollow, {{"payload", {{"result", true}}}});
    answer(FriendService::UrlAddBlock, {{"payload", {{"addBlock", true}}}});
    // Player 1 is held and 5 is not; the pair shows that an unfollow clears a mark but creates no
    // record.
    for (std::int32_t id : {1, 5}) {
        runCancellable<FriendCancelFollowDataRes>([id](auto onSuccess, auto onError, auto onCancel) {
            FriendCancelFollowDataService::GetCancelFollowData(id, onSuccess, onError, onCancel);
        });
        EXPECT_EQ(sentPayload(FriendCancelFollowDataService::CancelFollow), Json({{"followId", id}}));
    }
    // Blocking goes the same way with 2 held and 6 unknown, though its request names the id
    // blockUserId rather than followId.
    for (std::int32_t id : {2, 6}) {
        runCancellable<FriendAddBlockDataRes>([id](auto onSuccess, auto onError, auto onCancel) {
            FriendService::RequestAddBlockData(id, onSuccess, onError, onCancel);
        });
        EXPECT_EQ(sentPayload(FriendService::UrlAddBlock), Json({{"blockUserId", id}}));
    }
    EXPECT_THAT(heldIds(), ElementsAre(1u, 2u));
    EXPECT_FALSE(isFollowing(1));
    EXPECT_FALSE(isFollowing(2));
    EXPECT_EQ(flags().GetSingleByPrimaryKey(1)->sentHeartTime, sent) << "the last heart's time stays";
}

TEST_F(FriendServiceTest, AnUnblockedPlayerCountsAsFollowedAgain) {
    const Solvane::DateTime sent = DateUtil::Now();
    holdFollowed({1}, sent);
    // Takes the mark off but leaves the record, so the unblock below finds the old heart time
    // still there.
    flags().RemoveUser(1);
    answer(FriendService::UrlCancelBlock, {{"payload", {{"cancelBlock", true}}}});
    // Player 1 has a record to mark again, while 4 has none and gets a new one.
    for (std::int32_t id : {1, 4}) {
        runCancellable<FriendCancelBlockDataRes>([id](auto onSuccess, auto onError, auto onCancel) {
            FriendService::RequestCancelBlock(id, onSuccess, onError, onCancel);
        });
        EXPECT_EQ(sentPayload(FriendService::UrlCancelBlock), Json({{"unBlockUserId", id}}));
    }
    EXPECT_THAT(heldIds(), ElementsAre(1u, 4u));
    EXPECT_TRUE(isFollowing(1));
    EXPECT_EQ(flags().GetSingleByPrimaryKey(1)->sentHeartTime, sent);
    EXPECT_TRUE(isFollowing(4));
    EXPECT_EQ(flags().GetSingleByPrimaryKey(4)->sentHeartTime, Solvane::DateTime::MinValue());
    // Player 1 got a heart just now, so the sendable one is 4, whose time is still MinValue.
    EXPECT_TRUE(flags().IsExistSendableUser());
}

TEST_F(FriendServiceTest, AnErrorOrAGiveUpLeavesTheFlagsAsTheyWere) {
    holdFollowed({1}, DateUtil::Now());
    // The payload claims success next to the error. The error has to win, or player 2 would be
    // marked.
    answer(FriendService::UrlAddFollow,
           {{"payload", {{"addFollow", {{"result", true}}}}}, {"errors", error(10001, "limit")}});
    const auto refused = follow({2});
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 10001);

    // GivenUpCode goes to the cancel callback instead of the error one.
    answer(FriendService::UrlAddFollow,
           {{"payload", {{"addFollow", {{"result", true}}}}}, {"errors", error(GivenUpCode)}});
    EXPECT_TRUE(follow({2}).cancelled);

    // Blocking obeys the same rule: an accepted block with an error beside it must not unmark
    // player 1.
    answer(FriendService::UrlAddBlock, {{"payload", {{"addBlock", true}}}, {"errors", error(10001)}});
    const auto blocked =
        runCancellable<FriendAddBlockDataRes>([](auto onSuccess, auto onError, auto onCancel) {
            FriendService::RequestAddBlockData(1, onSuccess, onError, onCancel);
        });
    EXPECT_TRUE(blocked.error);
    EXPECT_THAT(heldIds(), ElementsAre(1u));
    EXPECT_TRUE(isFollowing(1));
}

TEST_F(FriendServiceTest, TheSearchHasAnErrorExactlyWhenTheAnswerCarriesOne) {
    // The twitterErrorCode is there in both rounds and does not count as an error; HasError()
    // depends on the payload's own error entry.
    const Json found = {{"userId", 77}, {"userBaseData", {{"name", "Ren"}}}, {"twitterErrorCode", 200}};
    for (bool withError : {false, true}) {
        Json payload = {{"getUserDataByPlayerId", found}};
        if (withError) {
            payload["error"] = {{"code", 3}};
        }
        answer(FriendGetSearchIdService::GetSearchIdData, {{"payload", payload}});
        const auto heard =
            runCancellable<FriendGetPlayerIdDataRes>([](auto onSuccess, auto onError, auto onCancel) {
                FriendGetSearchIdService::GetFriendSearchIdData("1", onSuccess, onError, onCancel);
            });
        ASSERT_TRUE(heard.answer);
        EXPECT_EQ(heard.answer->HasError(), withError);
        EXPECT_EQ(heard.answer->getUserDataByPlayerId.userId, 77u) << "filled either way";
        EXPECT_EQ(heard.answer->getUserDataByPlayerId.userBaseData.name, "Ren");
    }
}

TEST_F(FriendServiceTest, TheCountsComeWithoutARequestRecord) {
    answer(FriendFollowListDataService::GetFollowListData,
           {{"payload",
             {{"getFollowDataList", {{"followCount", 4}, {"followerCount", 5}, {"blockCount", 1}}}}}});
    const auto heard = run<FriendFollowListDataRes>(FriendFollowListDataService::GetFriendFollowData);
    ASSERT_TRUE(heard.answer);
    EXPECT_EQ(heard.answer->getFollowDataList.followCount, 4);
    EXPECT_EQ(heard.answer->getFollowDataList.followerCount, 5);
    EXPECT_EQ(heard.answer->getFollowDataList.blockCount, 1);
    // The counts call takes nothing but its callbacks, so there is no payload to compare and the
    // request has to be empty.
    EXPECT_TRUE(sentEmpty(FriendFollowListDataService::GetFollowListData));
}

}  // namespace FriendServiceTests
}  // namespace
