/*
 * Drives the Twitter client end to end against the fixture's local server and checks what the
 * callbacks were given, how often they came and what the server recorded. The web calls are
 * routines that Run steps to their end; RequestOAuth is a plain call whose callback comes when
 * authReturn hands an address back. A scripted reply is set for its path before the call that
 * meets it, and Received() is read afterwards, its entries in the order sent. Callbacks write into
 * locals captured by reference, so those locals have to outlive the routine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/web/WebRequest.h"
#include "scenes/social/twitter/TwitterFixture.h"
#include "support/LogCapture.h"

namespace TwitterTests {
namespace {

using Code = Twitter::ErrorCode;
using Status = Twitter::HttpStatusCode;

// What a callback of the text kinds was given, and how often it was called.
struct Outcome {
    // Counted because success and text keep only the last call: a second one would overwrite them
    // unnoticed.
    int calls = 0;
    bool success = false;
    // No value and an empty text are different outcomes: a message refused for its length gives
    // none, while a timeline reply holding an XML error gives an empty text.
    std::optional<std::string> text;

    // The lambda holds a pointer to this object, so the Outcome must stay in place, neither moved
    // nor destroyed, until the routine has ended.
    Twitter::TextReplyCallback Callback() {
        return [this](bool ok, const std::optional<std::string>& reply, const Twitter::Action&,
                      const Twitter::Action&) {
            ++calls;
            success = ok;
            text = reply;
        };
    }
};

class TwitterClientTest : public TwitterFixture {
protected:
    // The whole browser sign-in against the stand-in: its access token, with every step's outcome checked.
    Twitter::AccessTokenResponse SignIn(std::string* verifierSeen = nullptr) {
        std::optional<Twitter::RequestTokenResponse> requestToken;
        Run(API::GetRequestToken(
            [&](bool ok, const auto& token, const auto&, const auto&) {
                EXPECT_TRUE(ok);
                requestToken = token;
            },
            nullptr, nullptr));
        EXPECT_FALSE(Twitter::RequestTokenIsNullOrEmpty(requestToken));
        // ASSERT_TRUE cannot be used in a function that returns a value, hence this return by
        // hand. It keeps the dereferences below off an empty optional, and the caller sees an
        // account with an empty Token.
        if (!requestToken) {
            return {};
        }

        std::optional<Twitter::AuthorizeTokenResponse> authorized;
        // Not passed to Run: the call registers a listener with authReturn and opens the browser,
        // and the callback waits until an address comes back.
        API::RequestOAuth(
            *requestToken,
            [&](bool ok, const auto& response, const auto&, const auto&) {
                EXPECT_TRUE(ok);
                authorized = response;
            },
            nullptr, nullptr);
        EXPECT_EQ(browser->Opened().back(),
                  API::OAuthBaseUrl() + "authorize?oauth_token=" + requestToken->Token);
        // Plays the user's consent on the server's side. The answer holds the verifier belonging
        // to this token and the callback address the server got with the request-token call.
        const auto granted = Server().Command({{"cmd", "sns_authorize"}, {"token", requestToken->Token}});
        const std::string verifier = granted.at("verifier");
        EXPECT_EQ(granted.at("callback"), "tumbleon://");
        // Return finds the listener with at(), so it throws if none was registered, and it calls
        // the listener before it returns. That is why authorized can be read straight afterwards.
        authReturn.Return("tumbleon://?oauth_token=" + requestToken->Token + "&oauth_verifier=" + verifier);
        // Return leaves the entry in the map, so Waiting turns false only if the client released
        // its key itself. A key left behind would keep its old listener and shut out the next
        // sign-in.
        EXPECT_FALSE(authReturn.Waiting());
        EXPECT_TRUE(authorized);
        if (verifierSeen) {
            *verifierSeen = verifier;
        }

        std::optional<Twitter::AccessTokenResponse> access;
        Run(API::GetAccessToken(
            authorized->OAuthToken, authorized->OAuthVerifier,
            [&](bool ok, const auto& token, const auto&, const auto&) {
                EXPECT_TRUE(ok);
                access = token;
            },
            nullptr, nullptr));
        EXPECT_FALSE(Twitter::AccessTokenIsNullOrEmpty(access));
        return access.value_or(Twitter::AccessTokenResponse{});
    }

    // An empty list passes, so this says something only after requests were made. The dump names
    // the refused request when one fails.
    static void ExpectAllVerified() {
        for (const auto& request : Received()) {
            EXPECT_TRUE(request.at("verified").get<bool>()) << request.dump();
        }
    }

    // Runs one post to its end and gives back its result. The count is checked here, so a callback
    // that never came is not mistaken for a failed post.
    static Twitter::ApiResult Post(const std::string& text, const std::string& mediaId,
                                   const Twitter::AccessTokenResponse& account) {
        Twitter::ApiResult result;
        int calls = 0;
        Run(API::PostTweet(
            text, mediaId, account,
            [&](const Twitter::ApiResult& r, const auto&, const auto&) {
                ++calls;
                result = r;
            },
            nullptr));
        EXPECT_EQ(calls, 1);
        return result;
    }
};

TEST_F(TwitterClientTest, EveryRequestOfASignInAndOfEachCallIsAcceptedAndTheLogsHoldNoTokenText) {
    // Created before the sign-in so that the lines written during the token exchange are searched
    // too.
    TestSupport::LogCapture logs;
    std::string verifier;
    const auto account = SignIn(&verifier);
    ASSERT_FALSE(account.Token.empty());

    std::string mediaId;
    Run(API::UploadMedia(
        {0x89, 'P', 'N', 'G'}, account,
        [&](const Twitter::ApiResult& r, const auto& response, const auto&) {
            EXPECT_TRUE(r.Success);
            ASSERT_TRUE(response);
            mediaId = response->MediaId;
        },
        nullptr));
    EXPECT_FALSE(mediaId.empty());
    // Space, ampersand, tilde and asterisk are characters that URL encoders treat differently; if
    // the client's encoding differed from the server's, the signature would not match.
    EXPECT_TRUE(Post("A post with a picture & a ~tilde*", mediaId, account).Success);
    // The empty media id stands for no picture, and the accented letter brings a character of two
    // UTF-8 bytes into the signed text.
    EXPECT_EQ(Post("Plain post, no picture (é)", "", account).HttpStatusCode, Status::OK);

    Outcome message, follow, timeline;
    // 140 letters are the longest message the client sends; one more is refused before sending.
    Run(API::SendDirectMessage(std::string(140, 'm'), "77", account, message.Callback(), nullptr, nullptr));
    Run(API::SendFollowRequest("77", account, follow.Callback(), nullptr, nullptr));
    Run(API::GetUserTimeline("77", account, timeline.Callback(), nullptr, nullptr));
    for (const Outcome* outcome : {&message, &follow, &timeline}) {
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->success);
    }

    std::optional<Twitter::TwitterUserInfo> profile;
    Run(API::GetUserProfile(
        account.UserId, account,
        [&](const Twitter::ApiResult& r, const auto& info, const auto&) {
            EXPECT_TRUE(r.Success);
            profile = info;
        },
        nullptr));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->UserId, account.UserId);
    // The suffix shows that the profile's ScreenName is filled from the display name in the reply,
    // not from the handle that the account itself carries.
    EXPECT_EQ(profile->ScreenName, account.ScreenName + " (display)");

    bool friendsOk = false;
    Run(API::GetFriends(
        account.UserId, account,
        [&](bool ok, const auto& list, const auto&, const auto&) { friendsOk = ok && list.has_value(); },
        nullptr, nullptr));
    EXPECT_TRUE(friendsOk);

    const auto received = Received();
    // Two requests for the sign-in, then upload, post with picture, plain post, message, follow,
    // timeline, profile and followers: ten in all. The indexes used below rest on this order, so a
    // call added above shifts them.
    ASSERT_EQ(received.size(), 10u);
    ExpectAllVerified();
    // The post without a picture names none, neither in its body nor in what it signed.
    const auto plain = received[4];
    EXPECT_EQ(plain.at("params").count("media_ids"), 0u) << plain.dump();
    EXPECT_EQ(received[3].at("params").at("media_ids"), mediaId);
    // The query keeps the order in which the parameters were set, although the signature is
    // computed over them sorted.
    EXPECT_EQ(received[9].at("path"),
              "/1.1/followers/list.json?user_id=" + account.UserId + "&count=200&skip_status=true");

    for (const std::string& line : logs.Lines()) {
        // The values are searched for as plain text. The parameter name is looked for as well,
        // which also catches a token logged in encoded form beside its name.
        for (const std::string& secret :
             {account.Token, account.TokenSecret, verifier, Engine::Settings::Get("twitter.api_secret")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("oauth_token"), std::string::npos) << line;
    }
}

TEST_F(TwitterClientTest, OneAlteredByteOfASignedRequestIsRefused) {
    // Builds the signed request without sending it, so its parts can be copied and changed first.
    const auto original = API::wwwRequestToken();
    auto body = *original->RequestBody();
    // The body ends in "%2F", which becomes "%2X", while the header still carries the signature
    // made for the old body.
    body.back() = 'X';
    auto altered = Engine::WebRequest::Post(original->Url(), body, original->RequestHeaders());
    auto header = original->RequestHeaders();
    // The searched text is 13 characters long, so the index lands on the nonce's first digit.
    // Flipping its lowest bit gives another character that is not a quote, such as '1' to '0' or
    // 'A' to '@', and the header keeps its form.
    header["Authorization"][header["Authorization"].find("oauth_nonce=\"") + 13] ^= 1;
    auto alteredHeader = Engine::WebRequest::Post(original->Url(), original->RequestBody(), header);
    // Each request ends before the next is sent, so received[1] is the one with the altered body.
    for (const auto& request : {original, altered, alteredHeader}) {
        request->Send();
        ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return request->IsDone(); }));
    }
    // The unaltered request has to pass, or the two refusals would prove nothing about the
    // changes.
    EXPECT_EQ(original->StatusCode(), 200);
    EXPECT_EQ(altered->StatusCode(), 401);
    EXPECT_EQ(alteredHeader->StatusCode(), 401);
    const auto received = Received();
    ASSERT_EQ(received.size(), 3u);
    // The altered request repeats the first one's nonce and timestamp; the reason shows that it
    // was refused for its signature and not for the repetition.
    EXPECT_EQ(received[1].at("reason"), "signature mismatch");
}

TEST_F(TwitterClientTest, TheBrowserReturnSucceedsOnlyForThePendingTokenAndAGrantedListenerStays) {
    struct Case {
        std::optional<std::string> address;  // none: back to the front without one
        // Whether the failed callback still hands out a response. Of these cases only the address
        // with a verifier but no token gives one; a wrong token, a denial or an address without
        // parameters gives none.
        bool record;
    } cases[] = {
        {"tumbleon://?oauth_token=other&oauth_verifier=v", false},
        {"tumbleon://?denied=pending", false},
        {"tumbleon://?oauth_token=pending&denied=x", false},
        {"tumbleon://", false},
        {std::nullopt, false},
        {"tumbleon://?oauth_verifier=v", true},
    };
    for (const Case& c : cases) {
        int calls = 0;
        // Starts as the opposite of what is expected, so a callback that never came cannot look
        // like a failure that was reported.
        bool success = true;
        std::optional<Twitter::AuthorizeTokenResponse> record;
        API::RequestOAuth(
            {"pending", "secret"},
            [&](bool ok, const auto& response, const auto&, const auto&) {
                ++calls;
                success = ok;
                record = response;
            },
            nullptr, nullptr);
        authReturn.Return(c.address.value_or(""));
        EXPECT_EQ(calls, 1) << c.address.value_or("(none)");
        EXPECT_FALSE(success) << c.address.value_or("(none)");
        EXPECT_EQ(record.has_value(), c.record) << c.address.value_or("(none)");
        // A failure has to release the key as well: with the old listener still in place, the next
        // round's would not be stored and its callback would never come.
        EXPECT_FALSE(authReturn.Waiting());
    }

    int first = 0;
    int second = 0;
    API::RequestOAuth(
        {"pending", "s"}, [&](bool, const auto&, const auto&, const auto&) { ++first; }, nullptr, nullptr);
    // The key is still taken by the first sign-in, so this listener is dropped and the address for
    // "pending" reaches the first callback alone.
    API::RequestOAuth(
        {"later", "s"}, [&](bool, const auto&, const auto&, const auto&) { ++second; }, nullptr, nullptr);
    authReturn.Return("tumbleon://?oauth_token=pending&oauth_verifier=v");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TwitterClientTest, ScriptedFailuresGiveFailedResultsWithTheirStatusAndCodes) {
    const auto account = Linked();
    // Limited to one answer, so the script for the same path further down meets the next post.
    Script({{"path", "/1.1/statuses/update.json"},
            {"status", 403},
            {"times", 1},
            {"body", R"({"errors":[{"code":187,"message":"Status is a duplicate."}]})"}});
    const auto duplicate = Post("again", "", account);
    EXPECT_FALSE(duplicate.Success);
    EXPECT_EQ(duplicate.HttpStatusCode, Status::Forbidden);
    EXPECT_TRUE(duplicate.ContainsErrorCode(Code::AlreadyTweeted));

    Script({{"path", "/1.1/statuses/update.json"},
            {"status", 503},
            {"times", 1},
            {"body", "<html>busy</html>"}});
    const auto busy = Post("later", "", account);
    EXPECT_FALSE(busy.Success);
    EXPECT_EQ(busy.HttpStatusCode, Status::ServiceUnavailable);
    // A body that is not JSON leaves no code list at all, which is different from an empty list.
    EXPECT_FALSE(busy.ErrorCodes);

    const std::string notFound = R"({"errors":[{"code":34,"message":"Sorry, that page does not exist."}]})";
    Script({{"path", "/1.1/friendships/create.json"}, {"status", 404}, {"body", notFound}});
    Script({{"path", "/1.1/followers/list.json"}, {"status", 404}, {"body", notFound}});
    Outcome follow;
    Run(API::SendFollowRequest("77", account, follow.Callback(), nullptr, nullptr));
    EXPECT_EQ(follow.calls, 1);
    EXPECT_FALSE(follow.success);
    // On an HTTP failure the text is the status line, not the reply's body.
    EXPECT_EQ(follow.text, "404 Not Found");
    int friendsCalls = 0;
    bool friendsOk = true;
    Run(API::GetFriends(
        "77", account,
        [&](bool ok, const auto& list, const auto&, const auto&) {
            ++friendsCalls;
            // Joined with "or" so that false proves both: the call failed and no list was handed
            // over.
            friendsOk = ok || list.has_value();
        },
        nullptr, nullptr));
    EXPECT_EQ(friendsCalls, 1);
    EXPECT_FALSE(friendsOk);
    // The scripted replies change only what is answered; the signatures of these requests are
    // still checked.
    ExpectAllVerified();
}

TEST_F(TwitterClientTest, MalformedAndEmptyRepliesFailWithoutARecord) {
    const auto account = Linked();
    TestSupport::LogCapture logs;
    // The first two bodies give no profile. The third is readable but has an empty id, so it fails
    // although a record is handed over.
    for (const char* body : {"[]", "not json", "[{\"id_str\":\"\",\"name\":\"x\"}]"}) {
        Script({{"path", "/1.1/users/lookup.json"}, {"body", body}});
        int calls = 0;
        // Starts as a success, so the check below fails if the callback leaves it untouched.
        Twitter::ApiResult result(true);
        std::optional<Twitter::TwitterUserInfo> info;
        Run(API::GetUserProfile(
            "12", account,
            [&](const Twitter::ApiResult& r, const auto& i, const auto&) {
                ++calls;
                result = r;
                info = i;
            },
            nullptr));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result.Success) << body;
        // The failure lies in the content, so the result carries Default and not the HTTP status
        // of the reply that did arrive.
        EXPECT_EQ(result.HttpStatusCode, Status::Default) << body;
        EXPECT_EQ(info.has_value(), std::string(body).find("id_str") != std::string::npos) << body;
    }

    Script(
        {{"path", "/1.1/followers/list.json"},
         {"body",
          R"({"users":[{"id_str":"1","screen_name":"a"},{"id_str":"2","screen_name":"b"},{"id_str":"3"}]})"}});
    std::optional<Twitter::FriendsListResponse> friends;
    Run(API::GetFriends(
        "12", account, [&](bool, const auto& list, const auto&, const auto&) { friends = list; }, nullptr,
        nullptr));
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->Users.size(), 3u);
    // A user without a screen_name stays in the list with an empty name, so the other users keep
    // their own places.
    EXPECT_EQ(friends->Users[2].ScreenName, "");
    // One entry that is not an object makes the whole list fail; the readable user before it is
    // not passed on as a success.
    Script({{"path", "/1.1/followers/list.json"}, {"body", R"({"users":[{"id_str":"1"},"odd"]})"}});
    bool oddOk = true;
    Run(API::GetFriends(
        "12", account, [&](bool ok, const auto&, const auto&, const auto&) { oddOk = ok; }, nullptr,
        nullptr));
    EXPECT_FALSE(oddOk);

    // Only the numeric id is there. The upload needs the text form, so it fails although the reply
    // is valid JSON.
    Script({{"path", "/1.1/media/upload.json"}, {"body", R"({"media_id":5})"}});
    int uploads = 0;
    Run(API::UploadMedia(
        {1, 2, 3}, account,
        [&](const Twitter::ApiResult& r, const auto& response, const auto&) {
            ++uploads;
            EXPECT_FALSE(r.Success);
            EXPECT_FALSE(response);
        },
        nullptr));
    EXPECT_EQ(uploads, 1);
    // The scripted body does not contain this name, so the one mention in the log is not an echo
    // of the reply.
    EXPECT_EQ(logs.Count("media_id_string"), 1u);

    Script({{"path", "/1.1/statuses/user_timeline.json"},
            {"body", "<errors><error>Not authorized</error></errors>"}});
    Outcome timeline;
    Run(API::GetUserTimeline("12", account, timeline.Callback(), nullptr, nullptr));
    // An XML error element makes the call fail even though the script sets no failing HTTP status.
    EXPECT_FALSE(timeline.success);
    EXPECT_EQ(timeline.text, "");
}

TEST_F(TwitterClientTest, ChecksBeforeSendingFailAtOnceWithoutARequest) {
    const auto account = Linked();
    Outcome tooLong, exact, noUser, noFollow;
    Run(API::SendDirectMessage(std::string(141, 'm'), "77", account, tooLong.Callback(), nullptr, nullptr));
    // 140 units of which one letter takes two bytes and one a surrogate pair less would fit.
    Run(API::SendDirectMessage("\xC3\xA9" + std::string(139, 'm'), "77", account, exact.Callback(), nullptr,
                               nullptr));
    Run(API::SendDirectMessage("hi", "", account, noUser.Callback(), nullptr, nullptr));
    Run(API::SendFollowRequest("", account, noFollow.Callback(), nullptr, nullptr));
    EXPECT_FALSE(tooLong.success);
    EXPECT_FALSE(tooLong.text);
    EXPECT_TRUE(exact.success);
    EXPECT_FALSE(noUser.success);
    EXPECT_FALSE(noFollow.success);
    Outcome astral;
    // The emoji takes four bytes and two UTF-16 units, so 2 + 139 = 141 units are over the limit,
    // although the text has just 140 characters.
    Run(API::SendDirectMessage("\xF0\x9F\x98\x80" + std::string(139, 'm'), "77", account, astral.Callback(),
                               nullptr, nullptr));
    EXPECT_FALSE(astral.success);

    int posts = 0;
    // A post needs a text or a picture; with both empty it is refused before anything is sent.
    Run(API::PostTweet(
        "", "", account,
        [&](const Twitter::ApiResult& r, const auto& body, const auto&) {
            ++posts;
            EXPECT_FALSE(r.Success);
            EXPECT_FALSE(body);
        },
        nullptr));
    int uploads = 0;
    Run(API::UploadMedia(
        {}, account, [&](const Twitter::ApiResult&, const auto&, const auto&) { ++uploads; }, nullptr));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Received().size(), 1u);  // the 140-unit message alone
}

TEST_F(TwitterClientTest, AStalledRequestFailsAtTheTimeOutAndAStoppedRoutineCallsNothing) {
    const auto account = Linked();
    // In seconds, given as text. It is far below the 20-second delays scripted here, so the client
    // gives up long before the server answers.
    Engine::Settings::Override(API::TimeoutSetting, "0.5");
    Script({{"path", "/1.1/friendships/create.json"}, {"delay", 20}});
    Outcome follow;
    Run(API::SendFollowRequest("77", account, follow.Callback(), nullptr, nullptr));
    EXPECT_EQ(follow.calls, 1);
    EXPECT_FALSE(follow.success);
    EXPECT_EQ(follow.text, "Request timeout");
    // An answer that stops halfway through its body ends the same way.
    Script({{"path", "/1.1/followers/list.json"},
            {"body", R"({"users":[{"id_str":"1","screen_name":"a"}]})"},
            {"stall", {{"after_bytes", 5}, {"seconds", 20}}}});
    int friendsCalls = 0;
    // In the reply scripted above, the first five bytes are {"use, so the transfer has begun and
    // yet no complete JSON can arrive before the time-out.
    bool friendsOk = true;
    Run(API::GetFriends(
        "77", account,
        [&](bool ok, const auto&, const auto&, const auto&) {
            ++friendsCalls;
            friendsOk = ok;
        },
        nullptr, nullptr));
    EXPECT_EQ(friendsCalls, 1);
    EXPECT_FALSE(friendsOk);

    // Raised well above the half-second delay, so that stopping the routine, and not a time-out,
    // is what ends this post.
    Engine::Settings::Override(API::TimeoutSetting, "30");
    Script({{"path", "/1.1/statuses/update.json"}, {"delay", 0.5}});
    int calls = 0;
    // Run would wait for the end, so the routine is started directly to get a handle that can stop
    // it midway.
    const auto handle = Solvane::Common::SolvaneCoroutine::Process(
        Engine::Enumerator(API::PostTweet(
            "stopped", "", account, [&](const auto&, const auto&, const auto&) { ++calls; }, nullptr)),
        [] {});
    // Lets the routine get under way before it is stopped, while the answer is still held back.
    Frames(2);
    handle.Stop();
    // The condition never comes true, so frames are stepped up to the limit and a late answer has
    // its chance to reach the callback. The result is ignored because false is expected.
    TestSupport::StepFramesUntil([] { return false; }, 60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace TwitterTests
