/*
 * Hands literal reply texts straight to the client's static readers, with no server, routine or
 * fixture, so each test stands alone. A reader gives no value when a reply cannot be used. Some
 * readers accept an incomplete record and leave fields empty, and then the IsNullOrEmpty checks or
 * the calling routine decide whether it counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scenes/social/twitter/TwitterAPI.h"

namespace {

using Brevant::Social::SNS::Twitter;
using API = Twitter::API;
using Code = Twitter::ErrorCode;
using Status = Twitter::HttpStatusCode;

TEST(TwitterRepliesTest, TheResultTakesTheStatusAndOnAFailureTheErrorCodes) {
    // Three inputs, then the three expected parts of the result. The rows with status 200 and 201
    // have no error text; 200 succeeds and 201 still fails. A body with error codes is ignored on
    // success, so the 200 row expects none.
    struct Case {
        long status;
        std::optional<std::string> error;
        std::string body;
        bool success;
        // A status without a named enumerator is kept as its number, as 201 and 418 show; status
        // 0, where no HTTP answer came, becomes Default.
        Status code;
        // Codes keep the order of the body, 89 before 32, and an unknown number such as 99999 is
        // kept by cast. A code that is text, or a body that is not JSON, gives no list.
        std::optional<std::vector<Code>> codes;
    } cases[] = {
        {403, "403 Forbidden", R"({"errors":[{"code":187,"message":"Status is a duplicate."}]})", false,
         Status::Forbidden, std::vector<Code>{Code::AlreadyTweeted}},
        {500, "500 Internal Server Error", "<html>oops</html>", false, Status::InternalServerError,
         std::nullopt},
        {401, "401 Unauthorized", R"({"errors":[{"code":89},{"code":32}]})", false, Status::Unauthorized,
         std::vector<Code>{Code::InvalidToken, Code::AuthenticationNotCompleted}},
        {200, std::nullopt, R"({"errors":[{"code":88}]})", true, Status::OK, std::nullopt},
        {201, std::nullopt, "{}", false, static_cast<Status>(201), std::nullopt},
        {418, "418 I'm a teapot", R"({"errors":[{"code":"x"}]})", false, static_cast<Status>(418),
         std::nullopt},
        {0, "Request timeout", "", false, Status::Default, std::nullopt},
        {404, "404 Not Found", R"({"errors":[{"code":99999}]})", false, Status::NotFound,
         std::vector<Code>{static_cast<Code>(99999)}},
    };
    for (const Case& c : cases) {
        const auto result = API::GetApiResult(c.status, c.error, c.body);
        EXPECT_EQ(result.Success, c.success) << c.status;
        EXPECT_EQ(result.HttpStatusCode, c.code) << c.status;
        EXPECT_EQ(result.ErrorCodes, c.codes) << c.status;
    }
    const auto duplicate = API::GetApiResult(403, "403 Forbidden", R"({"errors":[{"code":187}]})");
    EXPECT_TRUE(duplicate.ContainsErrorCode(Code::AlreadyTweeted));
    EXPECT_FALSE(duplicate.ContainsErrorCode(Code::RateLimitExceeded));
    // A result without a code list answers false, so callers need not check for the list first.
    EXPECT_FALSE(Twitter::ApiResult(false).ContainsErrorCode(Code::AlreadyTweeted));
}

TEST(TwitterRepliesTest, TokenRepliesNeedEveryValue) {
    // The extra oauth_callback_confirmed item is passed over and does not disturb the two values.
    const auto request =
        API::ReadRequestToken("oauth_token=rt1&oauth_token_secret=rs1&oauth_callback_confirmed=true");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Token, "rt1");
    EXPECT_EQ(request->TokenSecret, "rs1");
    EXPECT_FALSE(API::ReadRequestToken("oauth_token=rt1"));
    // An empty value counts as missing, so a token without text is never handed on.
    EXPECT_FALSE(API::ReadRequestToken("oauth_token=&oauth_token_secret=rs1"));
    EXPECT_FALSE(API::ReadRequestToken(""));

    const auto access =
        API::ReadAccessToken("oauth_token=12-at&oauth_token_secret=as&user_id=12&screen_name=pl_ay");
    ASSERT_TRUE(access);
    EXPECT_EQ(access->Token, "12-at");
    EXPECT_EQ(access->TokenSecret, "as");
    EXPECT_EQ(access->UserId, "12");
    EXPECT_EQ(access->ScreenName, "pl_ay");
    // All four values are needed: with only screen_name absent there is no record.
    EXPECT_FALSE(API::ReadAccessToken("oauth_token=12-at&oauth_token_secret=as&user_id=12"));
    // One empty half is enough for the pair to count as empty.
    EXPECT_TRUE(Twitter::RequestTokenIsNullOrEmpty(Twitter::RequestTokenResponse{"a", ""}));
    EXPECT_TRUE(Twitter::AccessTokenIsNullOrEmpty(std::nullopt));
    EXPECT_FALSE(Twitter::AccessTokenIsNullOrEmpty(access));
}

TEST(TwitterRepliesTest, TheLookupTakesTheFirstProfileWithItsDisplayName) {
    const auto info = API::ReadUserProfile(
        R"([{"id_str":"12","name":"Display","screen_name":"handle","profile_image_url":"https://p/1.png"},{"id_str":"13"}])");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->UserId, "12");
    // ScreenName takes the reply's "name", not its "screen_name", which would have given "handle".
    EXPECT_EQ(info->ScreenName, "Display");
    EXPECT_EQ(info->IconUrl, "https://p/1.png");
    EXPECT_FALSE(API::ReadUserProfile("[]"));
    EXPECT_FALSE(API::ReadUserProfile("no json"));
    // The lookup's reply is an array, so a bare profile object is refused even though its id could
    // be read.
    EXPECT_FALSE(API::ReadUserProfile(R"({"id_str":"12"})"));
    EXPECT_FALSE(API::ReadUserProfile("[1]"));
    // The name is a number, so it is not taken as text. A record still comes back, and the check
    // below finds it incomplete.
    const auto incomplete = API::ReadUserProfile(R"([{"id_str":"12","name":7}])");
    ASSERT_TRUE(incomplete);
    EXPECT_TRUE(Twitter::UserInfoIsNullOrEmpty(incomplete));
}

TEST(TwitterRepliesTest, TheFollowerListPairsEveryIdWithItsOwnName) {
    const auto three = API::ReadFriends(
        R"({"users":[{"id":1,"id_str":"1","screen_name":"a_1"},{"id_str":"22","screen_name":"b"},{"id_str":"333"}]})");
    ASSERT_TRUE(three);
    ASSERT_EQ(three->Users.size(), 3u);
    EXPECT_EQ(three->Users[0].UserId, "1");
    EXPECT_EQ(three->Users[0].ScreenName, "a_1");
    EXPECT_EQ(three->Users[1].ScreenName, "b");
    EXPECT_EQ(three->Users[2].UserId, "333");
    // The missing name stays empty at its own index; were it skipped, ids and names would no
    // longer line up.
    EXPECT_EQ(three->Users[2].ScreenName, "");

    // A name of other characters than letters, digits and underscores shifts no one's name onto another.
    const auto odd = API::ReadFriends(
        R"({"users":[{"id_str":"1","screen_name":"x-y z"},{"id_str":"2","screen_name":"second"}]})");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->Users.size(), 2u);
    EXPECT_EQ(odd->Users[0].ScreenName, "x-y z");
    EXPECT_EQ(odd->Users[1].ScreenName, "second");

    // No followers is a valid answer and differs from an unreadable one.
    EXPECT_TRUE(API::ReadFriends(R"({"users":[]})"));
    // One bad entry refuses the whole list. A screen_name of null is refused although an absent
    // one is accepted as empty, and an id_str has to be present and be text.
    for (const char* bad :
         {"{", "[]", R"({"users":{}})", R"({"users":[1]})", R"({"users":[{"id_str":5}]})",
          R"({"users":[{"id_str":"5","screen_name":null}]})", R"({"users":[{"screen_name":"a"}]})"}) {
        EXPECT_FALSE(API::ReadFriends(bad)) << bad;
    }
}

TEST(TwitterRepliesTest, AnXmlErrorElementNeedsTextWithoutAmpersands) {
    // The last row shows that the text may itself contain a closing tag: after the first <error>,
    // "</error>b" is text without an ampersand and is followed by </error>, so it matches. With
    // nothing between the tags and no later closing tag there is no match.
    const std::pair<const char*, bool> cases[] = {
        {"<error>Not authorized</error>", true},
        {"x<errors><error>a</error></errors>", true},
        {"<error></error>", false},
        {"<error>a&b</error>", false},
        {"<error>a", false},
        {"{\"text\":\"fine\"}", false},
        {"<error></error>b</error>", true},
    };
    for (const auto& [body, found] : cases) {
        EXPECT_EQ(API::HasXmlError(body), found) << body;
    }
}

TEST(TwitterRepliesTest, AMediaReplyGivesItsIdText) {
    const auto media = API::GetMediaData(
        R"({"media_id":710511363345354753,"media_id_string":"710511363345354753","size":11065,"expires_after_secs":86400,"image":{"image_type":"image/png","w":800,"h":320}})");
    ASSERT_TRUE(media);
    // The numeric id is above 2^53, where a double no longer holds every integer exactly; the text
    // form keeps all its digits.
    EXPECT_EQ(media->media_id_string, "710511363345354753");
    EXPECT_EQ(media->image.w, 800);
    // Without the text id the reader still gives a record, so whoever uses it has to check for an
    // empty id, as the upload does when it reports a failure.
    EXPECT_EQ(API::GetMediaData(R"({"media_id":1})")->media_id_string, "");
    EXPECT_FALSE(API::GetMediaData("[]"));
    EXPECT_FALSE(API::GetMediaData("no json"));
}

}  // namespace
