#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "foundation/customurl/DefaultCustomUrl.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "platform/browser/SystemBrowser.h"
#include "scenes/social/twitter/TwitterAPI.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TestServer.h"

namespace TwitterTests {

using Brevant::Social::SNS::OAuthParameters;
using Brevant::Social::SNS::Twitter;
using API = Twitter::API;

// One local server, with its social-network stand-in, for the whole test program.
inline TestSupport::TestServer& Server() {
    static TestSupport::TestServer server;
    return server;
}

// The launch-address receiver as the client meets it: listeners by key, a key already granted keeping its
// first listener; Return hands the listener of "twitter-auth" the address the app came back with.
class AuthReturnStandIn {
public:
    API::AuthReturn Seam() {
        return {[this](const std::string& key, API::AuthListener listener) {
                    listeners.try_emplace(key, listener);
                },
                [this](const std::string& key) { listeners.erase(key); }};
    }
    bool Waiting() const { return listeners.count(API::AuthListenerKey) != 0; }
    // None: the app came back to the front without an address.
    void Return(const std::string& address) {
        Brevant::Core::PellamMC::CustomUrlScheme::DefaultCustomUrl url;
        url.OnOpenUrl(address);
        const auto listener = listeners.at(API::AuthListenerKey);
        listener(url);
    }

    std::map<std::string, API::AuthListener> listeners;
};

// The client pointed at the stand-in, with the consumer the stand-in expects and a browser that records
// what it opened; the nonce and clock stay the client's own unless a test sets them.
class TwitterFixture : public TestSupport::EngineFixture {
protected:
    void SetUpSession() override {
        Solvane::Common::SolvaneCoroutine::Initialize();
        Server().Trust();
        Engine::Settings::Override(API::ApiHostSetting, Server().SnsHost());
        Engine::Settings::Override(API::UploadHostSetting, Server().SnsHost());
        API::SetOAuthConsumerSource([] {
            return API::OAuthConsumer{Engine::Settings::Get("twitter.api_key"),
                                      Engine::Settings::Get("twitter.api_secret"), "tumbleon://"};
        });
        API::SetAuthReturn(authReturn.Seam());
        browser = std::make_shared<Platform::LocalSystemBrowser>();
        Platform::SystemBrowser::Install(browser);
        Server().Command({{"cmd", "sns_clear"}});
    }

    // Runs the routine on the task host until it ends.
    static void Run(Engine::Routine routine) {
        bool finished = false;
        Solvane::Common::SolvaneCoroutine::Process(Engine::Enumerator(routine), [&] { finished = true; });
        ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return finished; }));
    }

    static nlohmann::json Received() { return Server().Command({{"cmd", "sns_received"}}).at("requests"); }
    static void Script(nlohmann::json answer) {
        answer["cmd"] = "sns_script";
        Server().Command(answer);
    }

    // A linked account the stand-in knows.
    static Twitter::AccessTokenResponse Linked() {
        Twitter::AccessTokenResponse account{"9001-LinkedToken", "linked secret+/=", "9001", "linked_player"};
        Server().Command({{"cmd", "sns_link"},
                          {"token", account.Token},
                          {"secret", account.TokenSecret},
                          {"user_id", account.UserId},
                          {"screen_name", account.ScreenName}});
        return account;
    }

    AuthReturnStandIn authReturn;
    std::shared_ptr<Platform::LocalSystemBrowser> browser;
};

}  // namespace TwitterTests
