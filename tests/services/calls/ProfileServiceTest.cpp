/*
 * Tests the profile calls: changing name and title, favourite cards, looking up a member, reading
 * a profile and listing titles. A change goes to the server first and is kept locally only if the
 * server took it, so the tests compare the request, the callback that was reached, the account in
 * DataManager and the name cached on the device. Each test starts from a known name and title, and
 * scripts its answers before the call that needs them.
 */
#include "services/calls/profile/ProfileService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "player/UserDataCacher.h"
#include "services/ServiceFixture.h"
#include "services/calls/profile/ProfileGetMemberService.h"
#include "services/calls/profile/ProfileGetTitleService.h"
#include "services/calls/profile/ProfileUpdateTitleNewService.h"
#include "services/profile/ClearCountContainer.h"

namespace {
namespace ProfileServiceTests {

using namespace Brevant::Data::TypeMap::Profile;
using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::UserDataCacher;
using Brevant::Data::Record::Profile::ClearCountContainerExtension;
using Brevant::Data::Record::Profile::ClearCountData;
using Brevant::Data::Service::Profile::ProfileGetMemberService;
using Brevant::Data::Service::Profile::ProfileGetTitleService;
using Brevant::Data::Service::Profile::ProfileService;
using Brevant::Data::Service::Profile::ProfileUpdateTitleNewService;

class ProfileServiceTest : public ServiceTests::ServiceFixture {
protected:
    // The base fixture is set up first, and then the starting values go in. The name is "old" in
    // both the account and the device cache, so a change that reaches just one of them can be
    // seen.
    void SetUp() override {
        ServiceFixture::SetUp();
        user().UserName = "old";
        user().TitleMstId = 3;
        UserDataCacher::UpdateUserName("old");
    }
    static Brevant::App::ClientData::User& user() {
        return Brevant::Core::Manager::DataManager::Instance().User();
    }

    // A null member is a possible answer, so the pointer alone can't tell whether the lookup is
    // over. The ended flag does that, and both callbacks set it.
    struct Fetched {
        bool ended = false;
        Member* member = nullptr;
        std::int32_t memberId = 0;
    };
    static Fetched memberOf(std::uint32_t owner, std::uint32_t memberMstId) {
        // Shared with both callbacks instead of kept as a local: if the wait gives up, a late
        // answer still writes into memory that exists.
        auto heard = std::make_shared<Fetched>();
        ProfileGetMemberService::GetMemberData(
            owner, memberMstId,
            [heard](Member* member) {
                heard->ended = true;
                heard->member = member;
                heard->memberId = member ? member->MemberId() : 0;
            },
            [heard](const auto&, const auto&) { heard->ended = true; });
        // EXPECT is needed here because the function returns a value, and a gtest ASSERT compiles
        // only in functions returning void. After a timeout the caller gets a result with ended
        // still false.
        EXPECT_TRUE(until([&] { return heard->ended; }));
        return *heard;
    }
};

// Runs both changes through the same three answers and expects them to behave alike: unless the
// change was taken, the error callback is reached and the old values stay.
TEST_F(ProfileServiceTest, ANameOrTitleChangesOnlyWhenTheServerTookIt) {
    struct Case {
        const char* name;
        Json script;
        bool taken;
    };
    // "declined" has no errors but says false, and still counts as an error for the caller.
    // "refused" says true beside an errors array, and the errors win. "taken" must stay last: it
    // replaces "old" with "new" and title 3 with 9, and the earlier cases are checked against the
    // starting values.
    const std::vector<Case> cases = {
        {"declined", {{"payload", {{"changeName", false}, {"changeTitle", false}}}}, false},
        {"refused",
         {{"payload", {{"changeName", true}, {"changeTitle", true}}}, {"errors", error(10001)}},
         false},
        {"taken", {{"payload", {{"changeName", true}, {"changeTitle", true}}}}, true},
    };
    for (const Case& c : cases) {
        answer(ProfileService::UrlChangeName, c.script);
        answer(ProfileService::UrlChangeTitle, c.script);
        const auto named = run<ProfileChangeNameDataRes>([](auto onSuccess, auto onError) {
            ProfileService::RequestUpdateName("new", onSuccess, onError);
        });
        const auto titled = run<ProfileChangeTitleDataRes>(
            [](auto onSuccess, auto onError) { ProfileService::RequestChangeTitle(9, onSuccess, onError); });
        EXPECT_EQ(sentPayload(ProfileService::UrlChangeName), Json({{"changeName", "new"}})) << c.name;
        EXPECT_EQ(sentPayload(ProfileService::UrlChangeTitle), Json({{"changeTitle", 9}})) << c.name;
        EXPECT_EQ(named.error.has_value(), !c.taken) << c.name;
        EXPECT_EQ(titled.error.has_value(), !c.taken) << c.name;
        EXPECT_EQ(user().UserName, c.taken ? "new" : "old") << c.name;
        EXPECT_EQ(UserDataCacher::GetCachedUserData().UserName, c.taken ? "new" : "old") << c.name;
        EXPECT_EQ(user().TitleMstId, c.taken ? 9 : 3) << c.name;
    }
}

// The answer holds just true or false, so the name that is stored comes from the request. The
// leading space and the multi-byte letters show that nothing is trimmed or converted on the way.
TEST_F(ProfileServiceTest, AnAcceptedNameIsSentAsTypedAndKeptOnTheDeviceAndInTheAccountBeforeTheCallerHears) {
    answer(ProfileService::UrlChangeName, {{"payload", {{"changeName", true}}}});
    std::string cachedWhenHeard;
    std::string accountNameWhenHeard;
    const auto heard = run<ProfileChangeNameDataRes>([&](auto onSuccess, auto onError) {
        ProfileService::RequestUpdateName(
            " みお 2",
            [&, onSuccess](const auto& answer) {
                cachedWhenHeard = UserDataCacher::GetCachedUserData().UserName;
                accountNameWhenHeard = user().UserName;
                onSuccess(answer);
            },
            onError);
    });
    EXPECT_EQ(sentPayload(ProfileService::UrlChangeName), Json({{"changeName", " みお 2"}}));
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->changeName);
    EXPECT_EQ(cachedWhenHeard, " みお 2");
    EXPECT_EQ(accountNameWhenHeard, " みお 2");
}

// The reason must arrive as the server wrote it, so that the caller can show it, and the refused
// name must not reach the cache.
TEST_F(ProfileServiceTest, ARefusedNameReachesTheCallerWithTheReasonAndIsNotCached) {
    answer(ProfileService::UrlChangeName,
           {{"payload", {{"changeName", false}}}, {"errors", error(10001, "NGワード")}});
    const auto heard = run<ProfileChangeNameDataRes>(
        [](auto onSuccess, auto onError) { ProfileService::RequestUpdateName("NG", onSuccess, onError); });
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->reason, "NGワード");
    EXPECT_NE(UserDataCacher::GetCachedUserData().UserName, "NG");
}

// Registering and releasing a favourite use one endpoint and the same fields, and differ in
// isDeleted alone: 0 registers, 1 releases. The server's answer holds card 77 while the request
// sent 2^33, so the slot the caller gets is clearly the server's and not an echo of the request.
TEST_F(ProfileServiceTest, AReleaseSendsTheSlotAsTheRegistrationDoesButDeleted) {
    const Json slot = {{"favoriteId", 2}, {"cardMstId", 77}};
    answer(ProfileService::UrlSetFavoriteCard,
           {{"payload", {{"setFavoriteCard", {{"favoriteCardList", Json::array({slot})}}}}}});
    const auto registered = run<ProfileSetFavoriteCardRes>([](auto onSuccess, auto onError) {
        ProfileService::RequestRegisterFavoriteCard(2, std::int64_t{1} << 33, onSuccess, onError);
    });
    Json sent = sentPayload(ProfileService::UrlSetFavoriteCard);
    EXPECT_EQ(sent, Json({{"favoriteId", 2}, {"cardMstId", std::int64_t{1} << 33}, {"isDeleted", 0}}));
    ASSERT_TRUE(registered.answer);
    ASSERT_EQ(registered.answer->setFavoriteCard.favoriteCardList.size(), 1u);
    EXPECT_EQ(registered.answer->setFavoriteCard.favoriteCardList[0].cardMstId, 77);

    run<ProfileSetFavoriteCardRes>([](auto onSuccess, auto onError) {
        ProfileService::RequestReleaseFavoriteCard(2, std::int64_t{1} << 33, onSuccess, onError);
    });
    // Reuses the registration's payload with this one field changed, so any other difference in
    // the release fails the comparison.
    sent["isDeleted"] = 1;
    EXPECT_EQ(sentPayload(ProfileService::UrlSetFavoriteCard), sent);
}

// The user id decides where the member comes from. For the player's own id the owned members are
// searched, and the lookup ends with null if the member isn't among them; for another id a request
// is posted.
TEST_F(ProfileServiceTest, OnesOwnMemberIsAnsweredFromTheOwnedMembersWithoutARequest) {
    auto& members = Brevant::Core::Manager::DataManager::Instance().MemberList();
    // The list takes over the new member through the unique_ptr. The pointer handed out by the
    // lookup belongs to that list, so the caller must not delete it.
    members.AddMember(std::make_unique<Member>(5, 9));
    const std::uint32_t self = Solvane::Http::DorroUserInfo::UserId();
    const Fetched owned = memberOf(self, 5);
    EXPECT_EQ(owned.member, members.FindById(5)) << "the owned member itself, not a copy";
    EXPECT_EQ(memberOf(self, 6).member, nullptr) << "not owned";
    // Checked after both lookups, the one that found member 5 and the one that did not find member
    // 6: a missing member is no reason to ask the server.
    EXPECT_EQ(requestsTo(ProfileGetMemberService::GetMemberUrl), 0u);

    answer(ProfileGetMemberService::GetMemberUrl,
           {{"payload", {{"selectMemberProfile", {{"memberId", 5}}}}}});
    // One above the player's own id is enough to count as someone else, even though member 5 is
    // owned here too. Just the request is checked, so the result is dropped.
    memberOf(self + 1, 5);
    EXPECT_EQ(sentPayload(ProfileGetMemberService::GetMemberUrl),
              Json({{"userId", self + 1}, {"memberId", 5}}));
}

// Both token fields are sent as null and not left out, so the keys are part of the request even
// without a link.
TEST_F(ProfileServiceTest, TheProfileIsAskedForWithoutALinkAndDecodesItsCounts) {
    const Json stageCounts =
        Json::array({{{"stageId", 1}, {"clearNum", 3}}, {{"stageId", 2}, {"clearNum", 4}}});
    const Json profile = {{"name", "Ren"},
                          {"favoriteCardList", Json::array({{{"favoriteId", 1}, {"cardMstId", 4}}})},
                          {"clearCountList", {{"stage", stageCounts}}}};
    answer(ProfileService::UrlGetProfile, {{"payload", {{"getProfile", profile}}}});
    const auto heard = run<ProfileGetProfileDataRes>(
        [](auto onSuccess, auto onError) { ProfileService::RequestProfile(88, onSuccess, onError); });
    EXPECT_EQ(sentPayload(ProfileService::UrlGetProfile),
              Json({{"profileId", 88}, {"accessToken", nullptr}, {"accessTokenSecret", nullptr}}));
    ASSERT_TRUE(heard.answer);
    const auto& got = heard.answer->getProfile;
    EXPECT_EQ(got.name, "Ren");
    ASSERT_EQ(got.favoriteCardList.size(), 1u);
    EXPECT_EQ(got.favoriteCardList[0].cardMstId, 4);
    // Adds up the clearNum of all stages: 3 for stage 1 and 4 for stage 2 make 7. A category
    // missing from the answer and an empty list both add up to 0, so neither needs a check before
    // the call.
    EXPECT_EQ(ClearCountContainerExtension::GetClearNum(got.clearCountList.stage), 7);
    EXPECT_EQ(ClearCountContainerExtension::GetClearNum(got.clearCountList.secret), 0) << "absent";
    EXPECT_EQ(ClearCountContainerExtension::GetClearNum(std::vector<ClearCountData>{}), 0);
}

// Covers both halves of the title list: reading the titles, and telling the server which ones have
// been seen. The ids 4 and 6 go out together as one array in a single request.
TEST_F(ProfileServiceTest, TitlesAreListedAndTheSeenOnesSent) {
    answer(ProfileGetTitleService::GetTitleUrl,
           {{"payload",
             {{"getTitle",
               {{"titles", Json::array({{{"titleMstId", 4}, {"isMain", 1}, {"isConfirm", 0}}})}}}}}});
    const auto titles = run<ProfileGetTitleDataRes>(ProfileGetTitleService::GetUserTitle);
    ASSERT_TRUE(titles.answer);
    ASSERT_EQ(titles.answer->getTitle.titles.size(), 1u);
    EXPECT_EQ(titles.answer->getTitle.titles[0].titleMstId, 4);
    EXPECT_EQ(titles.answer->getTitle.titles[0].isMain, 1);

    answer(ProfileUpdateTitleNewService::UpdateTitleNewUrl,
           {{"payload", {{"updateNewTitleFlagClear", true}}}});
    const auto cleared = run<ProfileUpdateTitleNewDataRes>([](auto onSuccess, auto onError) {
        ProfileUpdateTitleNewService::UpdateTitleNew({4, 6}, onSuccess, onError);
    });
    EXPECT_EQ(sentPayload(ProfileUpdateTitleNewService::UpdateTitleNewUrl), Json({{"titleList", {4, 6}}}));
    ASSERT_TRUE(cleared.answer);
    EXPECT_TRUE(cleared.answer->updateNewTitleFlagClear);
}

}  // namespace ProfileServiceTests
}  // namespace
