#include <gtest/gtest.h>

#include "player/DataManager.h"
#include "player/UserDataCacher.h"
#include "services/ServiceFixture.h"
#include "services/calls/ProfileService.h"

namespace {
namespace ProfileServiceTests {

using Brevant::App::ClientData::UserDataCacher;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Profile::ProfileService;
using Brevant::Data::TypeMap::Profile::ProfileChangeNameDataRes;

class ProfileServiceTest : public ServiceTests::ServiceFixture {};

TEST_F(ProfileServiceTest, AnAcceptedNameIsSentAsTypedAndKeptOnTheDeviceAndInTheAccountBeforeTheCallerHears) {
    answer(ProfileService::ChangeNameUrl, {{"payload", {{"changeName", true}}}});
    std::string cachedWhenHeard;
    std::string accountNameWhenHeard;
    const auto heard = run<ProfileChangeNameDataRes>([&](auto onSuccess, auto onError) {
        ProfileService::RequestUpdateName(
            " みお 2",
            [&, onSuccess](const auto& answer) {
                cachedWhenHeard = UserDataCacher::GetCachedUserData().UserName;
                accountNameWhenHeard = DataManager::Instance().User().UserName;
                onSuccess(answer);
            },
            onError);
    });
    EXPECT_EQ(sentPayload(ProfileService::ChangeNameUrl), Json({{"changeName", " みお 2"}}));
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->changeName);
    EXPECT_EQ(cachedWhenHeard, " みお 2");
    EXPECT_EQ(accountNameWhenHeard, " みお 2");
}

TEST_F(ProfileServiceTest, ARefusedNameReachesTheCallerWithTheReasonAndIsNotCached) {
    answer(ProfileService::ChangeNameUrl,
           {{"payload", {{"changeName", false}}}, {"errors", error(10001, "NGワード")}});
    const auto heard = run<ProfileChangeNameDataRes>(
        [](auto onSuccess, auto onError) { ProfileService::RequestUpdateName("NG", onSuccess, onError); });
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->reason, "NGワード");
    EXPECT_NE(UserDataCacher::GetCachedUserData().UserName, "NG");
}

}  // namespace ProfileServiceTests
}  // namespace
