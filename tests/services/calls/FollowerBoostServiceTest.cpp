/*
 * Checks the follower boost calls: starting a boost, reading its list and count, and extending it.
 * The access token pair sent with them comes from the Twitter link held by SNSLinkManager, which
 * is shared state, so the tests differ in whether link() has filled it. Each call runs against a
 * sample answer, after which the payload and the decoded boost are compared. Boost times are
 * converted back to Unix seconds for the comparison.
 */
#include "services/calls/boost/FollowerBoostService.h"

#include <gtest/gtest.h>

#include "foundation/time/DateTimeExtension.h"
#include "foundation/time/DateUtil.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "services/ITwitterError.h"
#include "services/ServiceFixture.h"

namespace {
namespace FollowerBoostServiceTests {

using namespace Brevant::Data::TypeMap::FollowerBoost;
using Brevant::Data::Service::FollowerBoost::FollowerBoostService;

class FollowerBoostServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Stores a token pair as a finished link would. The token is taken by reference, since changes
    // to a copy would never reach the manager that the service reads from.
    static void link() {
        auto& token = Brevant::Scenes::Social::SNSLinkManager::Twitter().AccessToken;
        token.SetToken("token-1");
        token.SetTokenSecret("secret-1");
        token.UserId = "4455";
    }
    static std::uint64_t nowSeconds() {
        return Brevant::Extensions::DateTimeExtension::ToUnixTime(Brevant::Common::Utility::DateUtil::Now());
    }
};

TEST_F(FollowerBoostServiceTest, StartingTheBoostIsStampedAndSendsNoPairWhenNothingWasLinked) {
    sample(FollowerBoostService::UrlUseCheeringBoost);
    const std::uint64_t before = nowSeconds();
    const auto heard = run<SetFollowerBoostRes>(FollowerBoostService::SetFollowerBoost);

    const Json sent = sentPayload(FollowerBoostService::UrlUseCheeringBoost);
    // With nothing linked, both keys are still sent, as null and not as empty text.
    EXPECT_TRUE(sent["accessToken"].is_null());
    EXPECT_TRUE(sent["accessTokenSecret"].is_null());
    EXPECT_EQ(sent["clientVersion"], "0.0.0.0") << "no master data held";
    EXPECT_GE(sent["executeTime"].get<std::uint64_t>(), before);
    // Together with the check above, this encloses the stamp between two clock readings, so a
    // value in another unit, such as milliseconds, would fail.
    EXPECT_LE(sent["executeTime"].get<std::uint64_t>(), nowSeconds());
    ASSERT_TRUE(heard.answer);
    EXPECT_FALSE(heard.error);
    EXPECT_TRUE(heard.answer->useCheeringBoost.result);
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(heard.answer->useCheeringBoost.boostTime),
              1'700'003'600u);
}

TEST_F(FollowerBoostServiceTest, TheListAndCountCarryTheStoredPair) {
    link();
    sample(FollowerBoostService::getFollowerBoostListUrl);
    sample(FollowerBoostService::getFollowerBoostCountUrl);
    const auto list = run<GetFollowerBoostListRes>(FollowerBoostService::GetFollowerBoostList);
    const auto count = run<GetFollowerBoostCountRes>(FollowerBoostService::GetFollowerBoostCount);

    // Both requests carry exactly the pair. Whole-object equality rules out a stamp, a client
    // version and the stored user id.
    for (const char* path :
         {FollowerBoostService::getFollowerBoostListUrl, FollowerBoostService::getFollowerBoostCountUrl}) {
        const Json sent = sentPayload(path);
        EXPECT_EQ(sent, Json({{"accessToken", "token-1"}, {"accessTokenSecret", "secret-1"}})) << path;
    }
    ASSERT_TRUE(list.answer);
    const auto& boosts = list.answer->selectCheeringBoost;
    EXPECT_TRUE(boosts.friendBoost.empty()) << "absent";
    EXPECT_EQ(boosts.myBoost.boostValue, 10);
    EXPECT_EQ(boosts.myBoost.motionValue, 0) << "absent";
    EXPECT_EQ(boosts.ticketNum, 2);
    EXPECT_EQ(boosts.twitterMaintenance, 1);
    // An expired or refused link does not arrive as a failed call. It is reported inside a normal
    // answer, so a screen has to ask the record itself before using the boosts.
    EXPECT_TRUE(Brevant::Data::TypeMap::ITwitterErrorExtension::IsUnauthorized(boosts))
        << "401 is a success to show";
    ASSERT_EQ(boosts.formalBoost.size(), 2u);
    EXPECT_EQ(boosts.formalBoost[1].isTwitterFollowed, 1);
    ASSERT_TRUE(count.answer);
    EXPECT_EQ(count.answer->selectCheeringBoostCount.totalBoost, 45);
}

TEST_F(FollowerBoostServiceTest, TheExtensionSendsAnEmptyRecordAndALogicalErrorKeepsTheAnswer) {
    sample(FollowerBoostService::extensionFollowerBoostUrl);
    const auto extended = run<ExtendFollowerBoostRes>(FollowerBoostService::ExtensionFollowerBoost);
    // The extension has no parameters but still posts a record, an empty object. Neither the token
    // pair nor a stamp goes with it.
    EXPECT_EQ(sentPayload(FollowerBoostService::extensionFollowerBoostUrl), Json::object());
    ASSERT_TRUE(extended.answer);
    EXPECT_FALSE(extended.answer->addCheeringBoost.result) << "absent";
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(extended.answer->addCheeringBoost.boostTime),
              1'700'005'400u);

    // The same sample is served again with an errors entry laid over it, so the payload is
    // unchanged and only the outcome differs.
    sample(FollowerBoostService::extensionFollowerBoostUrl, {{"errors", error(10001, "already extended")}});
    const auto refused = run<ExtendFollowerBoostRes>(FollowerBoostService::ExtensionFollowerBoost);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 10001);
    // The caller receives both the error and the decoded answer, so the boost's end time of
    // 1700005400 can still be shown after a refusal.
    ASSERT_TRUE(refused.answer);
    EXPECT_EQ(Brevant::Extensions::DateTimeExtension::ToUnixTime(refused.answer->addCheeringBoost.boostTime),
              1'700'005'400u);
}

}  // namespace FollowerBoostServiceTests
}  // namespace
