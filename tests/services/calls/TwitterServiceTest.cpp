/*
 * Checks what the link, release and search calls send about the social network account and how
 * their answers come back. storeOldLink() fills the shared link manager, so a test can tell a
 * stored value from one passed in. Link and release go through run(), while search() collects the
 * outcome itself because its onError hands over a list of errors. The network's own refusal
 * arrives as an error code inside a successful answer, apart from errors of the game server, which
 * reach onError.
 */
#include "services/calls/twitter/TwitterService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "scenes/social/managers/SNSLinkManager.h"
#include "services/ServiceFixture.h"
#include "services/twitter/FriendSnsFollowDataRecord.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace TwitterServiceTests {

using namespace Brevant::Data::TypeMap::Twitter;
using Brevant::Data::Service::Twitter::TwitterService;
using Solvane::Http::DorroResError;

class TwitterServiceTest : public ServiceTests::ServiceFixture {
protected:
    // Release and search take their credentials from this stored link. Every value differs from
    // those the link test passes in, so a mix-up shows in the payload.
    static void storeOldLink() {
        auto& token = Brevant::Scenes::Social::SNSLinkManager::Twitter().AccessToken;
        token.SetToken("old-token");
        token.SetTokenSecret("old-secret");
        token.UserId = "998877";
        token.ScreenName = "old_name";
    }

    // failed is kept apart from errors because onError receives an optional list: it may have run
    // without bringing one. ended is set by both handlers and is what the wait looks at.
    struct Searched {
        bool ended = false;
        std::optional<SearchTwitterLinkUserRes> answer;
        std::optional<std::vector<DorroResError>> errors;
        bool failed = false;
    };
    static Searched search() {
        // The handlers own the result jointly with this function, so it stays alive for as long as
        // either handler is still held.
        auto heard = std::make_shared<Searched>();
        TwitterService::SearchTwitterLinkUser(
            [heard](const std::optional<SearchTwitterLinkUserRes>& answer) {
                heard->answer = answer;
                heard->ended = true;
            },
            [heard](const std::optional<std::vector<DorroResError>>& errors) {
                heard->errors = errors;
                heard->failed = true;
                heard->ended = true;
            },
            nullptr);
        EXPECT_TRUE(until([&] { return heard->ended; }));
        return *heard;
    }
};

TEST_F(TwitterServiceTest, TheLinkCarriesTheNewlyAuthorisedPairAndNotTheStoredOne) {
    storeOldLink();
    sample(TwitterService::UrlRegisterTwitter);
    const Brevant::Social::SNS::Twitter::AccessTokenResponse authorised{"new-token", "new-secret", "112233",
                                                                        "new"};
    const auto heard = run<LinkTwitterRes>(
        [&](auto onSuccess, auto onError) { TwitterService::LinkTwitter(authorised, onSuccess, onError); });
    // Comparing the whole payload also shows that the fourth value of the authorised response,
    // "new", is not sent.
    EXPECT_EQ(
        sentPayload(TwitterService::UrlRegisterTwitter),
        Json({{"twitterId", "112233"}, {"accessToken", "new-token"}, {"accessTokenSecret", "new-secret"}}));
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->registTwitter);
    EXPECT_EQ(heard.answer->twitterErrorCode, 200);
    // The old token is still in place after a successful answer, so a screen that uses the new
    // pair has to store it itself.
    EXPECT_EQ(Brevant::Scenes::Social::SNSLinkManager::Twitter().AccessToken.Token(), "old-token")
        << "the link manager stores the pair once the server accepted it, not the call";
}

TEST_F(TwitterServiceTest, ALinkTheSocialNetworkRefusedIsASuccessForTheScreenToRead) {
    // The game server did its part and reports the network's 401 in the payload. With no errors
    // entry the answer goes to onSuccess, and the screen must look at the code to see the refusal.
    answer(TwitterService::UrlRegisterTwitter,
           {{"payload", {{"registTwitter", false}, {"twitterErrorCode", 401}}}});
    const auto heard = run<LinkTwitterRes>([](auto onSuccess, auto onError) {
        TwitterService::LinkTwitter({"t", "s", "1", "n"}, onSuccess, onError);
    });
    EXPECT_FALSE(heard.error);
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(Brevant::Data::TypeMap::ITwitterErrorExtension::IsUnauthorized(*heard.answer));
}

TEST_F(TwitterServiceTest, TheReleaseSendsTheSocialNetworkIdNotTheGameUser) {
    storeOldLink();
    sample(TwitterService::UrlCancelTwitter);
    // UnlinkTwitter takes nothing but the two handlers, so the id 998877 in the payload can come
    // only from the stored link.
    const auto heard = run<UnlinkTwitterRes>(TwitterService::UnlinkTwitter);
    EXPECT_EQ(sentPayload(TwitterService::UrlCancelTwitter), Json({{"twitterId", "998877"}}));
    ASSERT_TRUE(heard.answer);
    EXPECT_TRUE(heard.answer->cancelTwitter);
}

TEST_F(TwitterServiceTest, TheSearchAnsweredWith401IsALostLinkAndStoresNothing) {
    storeOldLink();
    sample(TwitterService::UrlSerchTwitterLinkUser);
    const Searched heard = search();
    EXPECT_EQ(
        sentPayload(TwitterService::UrlSerchTwitterLinkUser),
        Json({{"accessToken", "old-token"}, {"accessTokenSecret", "old-secret"}, {"twitterId", "998877"}}));
    ASSERT_TRUE(heard.answer);
    // A lost link does not empty the answer: the member list next to the code is still decoded, as
    // the entry checked below shows.
    EXPECT_TRUE(heard.answer->IsTwitterLinkLost());
    const auto& found = heard.answer->searchTwitterLinkUser.memberList;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].supportDataId, 1001);
    EXPECT_EQ(found[0].twitterIconUrl, "https://example.invalid/ren.png");
    using Brevant::Core::Manager::LocalDBManager;
    // The response, its record and the member data are each looked up under their own name in the
    // local cache, since any of them could have been written as a table.
    for (const char* record :
         {"SearchTwitterLinkUserRes", "FriendSnsFollowDataRecord", "TwitterFriendData"}) {
        EXPECT_FALSE(
            LocalDBManager::FileExists(LocalDBManager::CachePath(LocalDBManager::FolderName(), record)))
            << record;
    }
}

TEST_F(TwitterServiceTest, TheSearchHandsOnAnEmptyListAndTheAnswersErrors) {
    // No link is stored in this test, so the null token below depends on the link manager holding
    // none when the test starts. Code 200 with an empty list is an ordinary result and not a lost
    // link.
    answer(TwitterService::UrlSerchTwitterLinkUser,
           {{"payload",
             {{"searchTwitterLinkUser", {{"memberList", Json::array()}, {"twitterErrorCode", 200}}}}}});
    const Searched empty = search();
    ASSERT_TRUE(empty.answer);
    EXPECT_FALSE(empty.answer->IsTwitterLinkLost());
    EXPECT_TRUE(empty.answer->searchTwitterLinkUser.memberList.empty());
    EXPECT_TRUE(sentPayload(TwitterService::UrlSerchTwitterLinkUser)["accessToken"].is_null())
        << "nothing linked";

    // Replaces the answer for the same path, so the second search meets an error where the first
    // met a payload.
    answer(TwitterService::UrlSerchTwitterLinkUser, {{"errors", error(10001, "no link")}});
    const Searched refused = search();
    EXPECT_TRUE(refused.failed);
    ASSERT_TRUE(refused.errors);
    // The search passes on the list of errors as a whole, not just its first entry, so the size is
    // checked before the reason.
    ASSERT_EQ(refused.errors->size(), 1u);
    EXPECT_EQ(refused.errors->front().reason, "no link");
}

}  // namespace TwitterServiceTests
}  // namespace
