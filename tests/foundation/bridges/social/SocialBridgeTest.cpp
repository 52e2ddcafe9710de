/*
 * Checks sign-in, score reports and sharing against a recording game service and browser. Create
 * resolves the bound config and starts the service; after that the config decides whether
 * achievements may be used, and a stored first-run flag decides whether sign-in may show a dialog.
 * Results come back through a callback that collects them in order. Reports pass only while the
 * player is signed in and achievements are allowed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/bridges/BridgeFixture.h"
#include "foundation/bridges/social/SolvaneSNS.h"
#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/config/SNSConfigDefault.h"
#include "foundation/config/SolvaneSocialDefaultConfig.h"
#include "foundation/locator/DefaultContainer.h"

namespace {

using Platform::NativeCall;
using Solvane::Social::SolvaneSocial;

// The overrides read public fields on every call, so a test can change an answer after the config
// has been bound. By default sign-in is allowed and nothing extra is loaded.
class SocialConfig : public Solvane::Social::SolvaneSocialDefaultConfig {
public:
    bool CanUseSocialAchivement() override { return useAchievements; }
    bool CanLoadFriends() override { return loadFriends; }
    bool CanLoadAchievements() override { return loadAchievements; }
    bool useAchievements = true;
    bool loadFriends = false;
    bool loadAchievements = false;
};

class SocialBridgeTest : public FoundationTests::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        config = std::make_shared<SocialConfig>();
        Solvane::Common::DefaultContainer::Bind<Solvane::Social::ISolvaneSocialConfig>(config);
        Solvane::Common::DefaultContainer::Bind<Solvane::SNS::ISNSConfig>(
            std::make_shared<Solvane::SNS::SNSConfigDefault>());
        // Runs after both bindings because Create picks up the social config. It also leaves three
        // calls in the service's record, which later counts must include.
        SolvaneSocial::Create();
    }

    // The first argument of each recorded sign-in, "interactive" or "silent", in the order the
    // calls were made.
    std::vector<std::string> signIns() const {
        std::vector<std::string> kinds;
        for (const NativeCall& call : gameService->CallsOf("Authenticate")) {
            kinds.push_back(call.arguments[0]);
        }
        return kinds;
    }

    std::shared_ptr<SocialConfig> config;
    std::vector<bool> answers;
    // Captures the fixture, so it may be called only while the test object lives. One entry is
    // added per answer, which lets the tests count callbacks as well as read them.
    SolvaneSocial::Callback hear = [this](bool success) { answers.push_back(success); };
};

TEST_F(SocialBridgeTest, CreateStartsTheServiceAsTheActivePlatform) {
    EXPECT_EQ(gameService->Calls(),
              (std::vector<NativeCall>{{"Initialize", {}}, {"SetDebugLog", {"true"}}, {"Activate", {}}}));
    EXPECT_EQ(SolvaneSocial::config(), config);
}

TEST_F(SocialBridgeTest, OnlyTheFirstSignInAfterInstallOrSignOutMayAskThePlayer) {
    SolvaneSocial::Authenticate(hear);
    SolvaneSocial::Authenticate(hear);
    // The fallback is 1, so a result of 0 can only come from a stored flag and not from an absent
    // one.
    EXPECT_EQ(Engine::Preferences::GetInt("GameServiceFirstRun", 1), 0);
    SolvaneSocial::SignOut();
    EXPECT_FALSE(Engine::Preferences::HasKey("GameServiceFirstRun"));
    SolvaneSocial::Authenticate(hear);
    // Interactive although the flag is already 0 again after the previous call, because the forced
    // variant does not consult it.
    SolvaneSocial::MustAuthenticate(config, hear);

    EXPECT_EQ(signIns(), (std::vector<std::string>{"interactive", "silent", "interactive", "interactive"}));
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Engine::Preferences::GetInt("GameServiceFirstRun", 1), 0)
        << "the forced sign-in leaves the flag";
}

TEST_F(SocialBridgeTest, WithoutAchievementsThereIsNoSignIn) {
    config->useAchievements = false;
    SolvaneSocial::Authenticate(hear);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_TRUE(signIns().empty());
    EXPECT_FALSE(Engine::Preferences::HasKey("GameServiceFirstRun")) << "the first run is still ahead";
}

TEST_F(SocialBridgeTest, AfterASuccessfulSignInOnlyWhatTheConfigAsksIsLoaded) {
    config->loadFriends = true;
    gameService->ScriptSignIn(false);
    SolvaneSocial::Authenticate(hear);
    EXPECT_TRUE(gameService->CallsOf("LoadFriends").empty()) << "nothing is loaded after a failed sign-in";

    gameService->ScriptSignIn(true);
    SolvaneSocial::Authenticate(hear);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(gameService->CallsOf("LoadFriends").size(), 1u);
    EXPECT_TRUE(gameService->CallsOf("LoadAchievements").empty());
    EXPECT_TRUE(gameService->CallsOf("LoadAchievementDescriptions").empty());

    // The bound config still asks for friends and not for achievements, so an achievements load
    // can only come from the config passed in here.
    auto other = std::make_shared<SocialConfig>();
    other->loadAchievements = true;
    SolvaneSocial::MustAuthenticate(other, hear);
    EXPECT_EQ(gameService->CallsOf("LoadAchievements").size(), 1u)
        << "the forced sign-in uses its own config";
}

TEST_F(SocialBridgeTest, ReportsReachTheServiceOnlyWhileSignedIn) {
    SolvaneSocial::ReportScore("board", 123, hear);
    SolvaneSocial::ReportProgress("stars20", 100.0, hear);
    SolvaneSocial::ShowAchievements();
    SolvaneSocial::ShowLeaderboard();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The three calls are Initialize, SetDebugLog and Activate from the setup; none of the four
    // requests above added to them.
    EXPECT_EQ(gameService->Calls().size(), 3u) << "signed out, the service hears nothing";

    SolvaneSocial::Authenticate(nullptr);
    gameService->ScriptReports(false);
    // This is 2^53 + 1, which a double cannot hold. Had the score passed through one, it would
    // arrive as 9007199254740992.
    SolvaneSocial::ReportScore("board", 9007199254740993, hear);
    gameService->ScriptReports(true);
    SolvaneSocial::ReportProgress("stars20", 100.0, nullptr);
    SolvaneSocial::ShowAchievements();
    SolvaneSocial::ShowLeaderboard();
    EXPECT_EQ(gameService->CallsOf("ReportScore"),
              (std::vector<NativeCall>{{"ReportScore", {"board", "9007199254740993"}}}));
    EXPECT_EQ(gameService->CallsOf("ReportProgress"),
              (std::vector<NativeCall>{{"ReportProgress", {"stars20", "100"}}}));
    // Two refusals while signed out and one report the service turned down. The sign-in and the
    // progress report had null callbacks, which are accepted and add nothing.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(gameService->CallsOf("ShowAchievementsUI").size(), 1u);
    EXPECT_EQ(gameService->CallsOf("ShowLeaderboardUI").size(), 1u);

    // The player is still signed in, so the counts that stay at 1 below show that the config alone
    // is enough to block reports and the leaderboard.
    config->useAchievements = false;
    SolvaneSocial::ReportScore("board", 1, hear);
    SolvaneSocial::ShowLeaderboard();
    EXPECT_EQ(gameService->CallsOf("ReportScore").size(), 1u);
    EXPECT_EQ(gameService->CallsOf("ShowLeaderboardUI").size(), 1u);
    SolvaneSocial::ResetAllAchievements(hear);
    EXPECT_EQ(answers.back(), false);
}

// Texts are escaped as UTF-8 bytes, so one Japanese character becomes three groups, such as
// %E6%8B%9B for the first. An ampersand in a text turns into %26 and cannot start a new parameter,
// while those that join the address's own parameters stay plain. A space becomes %20, not a plus
// sign.
TEST_F(SocialBridgeTest, ShareAddressesEscapeTheTexts) {
    Solvane::SNS::SolvaneSNS::SendTwitterMessage("a b");
    Solvane::SNS::SolvaneSNS::SendLineMessage("招待コード: AB&C");
    Solvane::SNS::SolvaneSNS::ShareToFacebook("https://game.example/share?id=1", "best score!",
                                              "https://game.example/done");
    EXPECT_EQ(browser->Opened(),
              (std::vector<std::string>{
                  "http://twitter.example/intent/tweet?text=a%20b&lang=jp",
                  "http://line.example/R/msg/text/?%E6%8B%9B%E5%BE%85%E3%82%B3%E3%83%BC%E3%83%89%3A%20AB%26C",
                  "https://www.facebook.example/dialog/share?app_id=0000000000000000&display=popup"
                  "&href=https%3A%2F%2Fgame.example%2Fshare%3Fid%3D1&quote=best%20score%21"
                  "&redirect_uri=https%3A%2F%2Fgame.example%2Fdone",
              }));
}

}  // namespace
