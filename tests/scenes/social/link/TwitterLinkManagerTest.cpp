/*
 * Tests the link itself, without popups: what the manager holds in memory, what the player server
 * stores and what the device keeps. Links go through the fixture's browser or a typed PIN, and the
 * server's answers are scripted to refuse where a test needs it. The three places have to agree
 * after success and stay as they were after a failure. restart() drops the manager and reads the
 * preferences again, which separates what was really stored from what was only in memory.
 */
#include "scenes/social/link/TwitterLinkManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/social/link/SNSLinkFixture.h"
#include "services/calls/twitter/TwitterService.h"
#include "support/LogCapture.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace SNSLinkTests {

using namespace ::SNSLinkTests;
using Brevant::Data::Service::Twitter::TwitterService;
using Twitter = Brevant::Social::SNS::Twitter;

class TwitterLinkManagerTest : public SNSLinkFixture {
protected:
    // A record on the device as an earlier run left it.
    static void storeRecord(const std::string& token, const std::string& secret, const std::string& userId,
                            const std::string& screenName) {
        // Writes past the link manager, so callers follow with restart() to have the record read
        // as at a start of the app.
        Stored record;
        record.SetToken(token);
        record.SetTokenSecret(secret);
        record.UserId = userId;
        record.ScreenName = screenName;
        Brevant::Core::Manager::KvsManager::Instance().SetData(record);
    }
};

TEST_F(TwitterLinkManagerTest, OnlyACompleteStoredRecordThatStillReadsIsLinkedAtStartUp) {
    struct Case {
        const char* name;
        const char* screenName;
        bool keyFileGone;
        bool linked;
    };
    // Two ways to be unlinked: a record that reads but lacks its screen name, and a full one whose
    // key is lost.
    for (const Case& c : {Case{"complete", "old_name", false, true},
                          Case{"no screen name", "", false, false},
                          Case{"the key file is gone", "old_name", true, false}}) {
        SCOPED_TRACE(c.name);
        storeRecord("9001-token", "secret", "9001", c.screenName);
        if (c.keyFileGone) {
            // Removed after the record is written, so the stored token outlives the key it needs.
            std::filesystem::remove(Platform::LocalSecureKeyStore::KeyPath(Stored::KeyName));
        }
        restart();
        EXPECT_EQ(link().IsLinked(), c.linked);
        // Tells the two unlinked cases apart: without a screen name the token still reads, without
        // the key file it comes back empty.
        EXPECT_EQ(link().AccessToken.Token().empty(), c.keyFileGone);
    }
}

TEST_F(TwitterLinkManagerTest, ALinkIsStoredOnlyOnceTheServerTookTheNewPairAndReadsBackAfterARestart) {
    ASSERT_FALSE(link().IsLinked());
    // Starts before the link does, so the search at the end covers the log lines of the whole
    // exchange.
    TestSupport::LogCapture logged;
    const Ended ended = Authorize();
    ASSERT_EQ(ended.succeeded, 1);
    EXPECT_EQ(ended.failed, 0);
    EXPECT_TRUE(link().IsLinked());

    const Json sent = sentPayload(TwitterService::UrlRegisterTwitter);
    // Taken from the request the server got, not from the manager, so the comparison after the
    // restart has an independent source.
    const std::string token = sent["accessToken"];
    const std::string secret = sent["accessTokenSecret"];
    EXPECT_FALSE(token.empty()) << "the registration carries the newly authorised pair";
    EXPECT_EQ(sent["twitterId"], link().AccessToken.UserId);
    EXPECT_EQ(serverLink()["twitterId"], link().AccessToken.UserId);

    restart();
    EXPECT_TRUE(link().IsLinked());
    EXPECT_EQ(link().AccessToken.Token(), token);
    EXPECT_EQ(link().AccessToken.TokenSecret(), secret);
    // Both forms are searched because the entry is Base64 in the file: a token in clear inside it
    // would not be found by looking at the file's bytes alone.
    for (const std::string& kept : {storedEntry(), preferenceFile()}) {
        EXPECT_EQ(kept.find(token), std::string::npos) << "the token is not kept in clear";
        EXPECT_EQ(kept.find(secret), std::string::npos) << "nor its secret";
    }
    // Guards the searches above, which an empty entry would pass as well.
    EXPECT_NE(storedEntry().find(link().AccessToken.UserId), std::string::npos) << "the record is there";
    for (const std::string& line : logged.Lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << "no log line holds the token: " << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(TwitterLinkManagerTest, AFailedSignInOrARefusedRelinkKeepsWhatWasLinked) {
    EXPECT_EQ(Authorize(false).failed, 1) << "the player said no in the browser";
    EXPECT_FALSE(link().IsLinked());
    EXPECT_TRUE(serverLink().is_null());
    // A null payload means no registration was sent: the refusal in the browser ends the link
    // before the player server is involved.
    EXPECT_TRUE(sentPayload(TwitterService::UrlRegisterTwitter).is_null()) << "the server never heard";

    ASSERT_EQ(Authorize().succeeded, 1);
    const std::string token = link().AccessToken.Token();
    const std::string userId = link().AccessToken.UserId;
    answer(TwitterService::UrlRegisterTwitter, {{"errors", error(10001, "refused")}});
    // The browser grants this one; the failure comes from the registration, after a new pair was
    // already authorised. That pair must replace nothing, in memory or in the preferences.
    EXPECT_EQ(Authorize().failed, 1);
    EXPECT_TRUE(link().IsLinked());
    EXPECT_EQ(link().AccessToken.Token(), token) << "the old credentials stay";
    restart();
    EXPECT_EQ(link().AccessToken.UserId, userId) << "on the device too";
}

TEST_F(TwitterLinkManagerTest, AnEmptyPinDoesNothingAndATypedOneFinishesTheLink) {
    // Only opens the page and is never answered through the app's URL, which leaves the sign-in
    // waiting for a PIN. Its callbacks are left out because the PIN call brings its own.
    link().Authorize(nullptr, nullptr);
    ASSERT_TRUE(until([&] { return !openedToken().empty(); }));
    const std::string token = openedToken();
    Ended ended;
    link().GetAccessTokenWithPin("", [&] { ++ended.succeeded; }, [&] { ++ended.failed; });
    Frames(20);
    // Neither callback runs for an empty PIN, so a caller cannot wait for an outcome here.
    EXPECT_EQ(ended.Count(), 0);

    const Json granted = server().Command({{"cmd", "sns_authorize"}, {"token", token}});
    // The server's verifier serves as the typed PIN. It finishes the sign-in begun above, which
    // shows that the empty PIN did not end it.
    link().GetAccessTokenWithPin(granted["verifier"], [&] { ++ended.succeeded; }, [&] { ++ended.failed; });
    ASSERT_TRUE(until([&] { return ended.Count() > 0; }));
    EXPECT_EQ(ended.succeeded, 1);
    EXPECT_TRUE(link().IsLinked());
}

TEST_F(TwitterLinkManagerTest, AReleaseForgetsTheLinkOnlyWhenTheServerReleasedIt) {
    ASSERT_EQ(Authorize().succeeded, 1);
    // Copied now, as a successful release empties the record it comes from.
    const std::string userId = link().AccessToken.UserId;

    // Only the first release is refused; the second, with nothing else changed, reaches the server
    // and succeeds.
    answer(TwitterService::UrlCancelTwitter, {{"errors", error(10001, "refused")}, {"times", 1}});
    Ended refused;
    link().ReleaseLink([&] { ++refused.succeeded; }, [&] { ++refused.failed; });
    ASSERT_TRUE(until([&] { return refused.Count() > 0; }));
    EXPECT_EQ(refused.failed, 1);
    EXPECT_TRUE(link().IsLinked());
    EXPECT_EQ(link().AccessToken.UserId, userId);

    Ended released;
    link().ReleaseLink([&] { ++released.succeeded; }, [&] { ++released.failed; });
    ASSERT_TRUE(until([&] { return released.Count() > 0; }));
    EXPECT_EQ(released.succeeded, 1);
    EXPECT_FALSE(link().IsLinked());
    EXPECT_TRUE(link().AccessToken.UserId.empty());
    EXPECT_TRUE(serverLink().is_null());
    restart();
    EXPECT_FALSE(link().IsLinked()) << "the device forgot it too";
}

TEST_F(TwitterLinkManagerTest, TheSignedCallsGoOutAsTheLinkedAccountAndReportOnce) {
    ASSERT_EQ(Authorize().succeeded, 1);
    // Drops the requests made by linking, so that only those of the three calls below are counted.
    server().Command({{"cmd", "sns_clear"}});
    int posted = 0;
    std::optional<Twitter::ApiResult> postResult;
    link().PostTweet("cheer me on", [&](const Twitter::ApiResult& result) {
        // The optional result would hide a second report by overwriting the first; the counter
        // shows it.
        ++posted;
        postResult = result;
    });
    std::optional<Twitter::TwitterUserInfo> profile;
    link().GetProfile([&](const Twitter::ApiResult&, const std::optional<Twitter::TwitterUserInfo>& user) {
        profile = user;
    });
    // An empty id is the expected answer, so the start value must be something else for the wait
    // to notice the callback.
    std::string mediaId = "unset";
    link().UploadMedia({}, [&](const Twitter::ApiResult&, const std::string& id) { mediaId = id; });
    ASSERT_TRUE(until([&] { return postResult && profile && mediaId != "unset"; }));
    // Leaves time for a repeated report before posted is compared with 1.
    Frames(5);
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(postResult->Success);
    EXPECT_EQ(profile->UserId, link().AccessToken.UserId);
    EXPECT_TRUE(mediaId.empty()) << "no picture, no media id";
    const Json received = server().Command({{"cmd", "sns_received"}})["requests"];
    // Three calls, two requests: the post and the profile go out, while the upload without a
    // picture answers with an empty id and sends nothing.
    ASSERT_EQ(received.size(), 2u);
    for (const Json& request : received) {
        EXPECT_TRUE(request["verified"].get<bool>()) << request["path"];
    }
}

}  // namespace SNSLinkTests
}  // namespace
