#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/Base64.h"
#include "framework/base/BaseSingletonComponent.h"
#include "framework/base/OpenUrlReceiver.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/keystore/LocalSecureKeyStore.h"
#include "player/prefs/TwitterAccessToken.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "scenes/social/twitter/TwitterAPI.h"
#include "services/ServiceFixture.h"
#include "support/TempDir.h"

namespace SNSLinkTests {

using Brevant::Scenes::Social::SNSLinkManager;
using Brevant::Scenes::Social::TwitterLinkManager;
using API = Brevant::Social::SNS::Twitter::API;
using Receiver = Brevant::Core::PellamMC::CustomUrlScheme::OpenUrlReceiver;
using Stored = Brevant::App::ClientData::Prefs::TwitterAccessToken;

// A logged-in account of the local server's player store, the social-network stand-in as the network,
// a device of its own (preferences and key files) and a browser that only notes what it was sent to;
// the test plays the player in the browser (Grant) or the player who says no (Deny).
class SNSLinkFixture : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Engine::ApplicationFolders::RedirectForTests(device.Path());
        Engine::Preferences::UseFolder(device.Path());
        Engine::Settings::Override(API::ApiHostSetting, server().SnsHost());
        Engine::Settings::Override(API::UploadHostSetting, server().SnsHost());
        server().Command({{"cmd", "sns_clear"}});
        browser = std::make_shared<Platform::LocalSystemBrowser>();
        Platform::SystemBrowser::Install(browser);
        if (!Engine::SceneObject::Find(Brevant::Core::Manager::ApplicationRootObjectName)) {
            Engine::SceneObject::Create(Brevant::Core::Manager::ApplicationRootObjectName);
        }
        Receiver::RegisterReceiver();
        Frames(2);
        static int accounts = 0;
        userId = logInToNewAccount("sns-link-" + std::to_string(++accounts));
        SNSLinkManager::Startup(nullptr);
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        Engine::Preferences::UseFolder({});
    }

    static TwitterLinkManager& link() { return SNSLinkManager::Twitter(); }

    // The request token of the browser's last authorisation page, once it has shown more than `seen`.
    std::string openedToken(std::size_t seen = 0) const {
        if (browser->Opened().size() <= seen) {
            return {};
        }
        const std::string& page = browser->Opened().back();
        const std::string mark = "oauth_token=";
        const auto at = page.find(mark);
        return at == std::string::npos ? std::string{} : page.substr(at + mark.size());
    }
    // Steps until the browser shows the authorisation page, then grants it and comes back to the app.
    void Grant(std::size_t seen = 0) {
        ASSERT_TRUE(until([&] { return !openedToken(seen).empty(); })) << "the browser never opened";
        const std::string token = openedToken();
        const Json granted = server().Command({{"cmd", "sns_authorize"}, {"token", token}});
        Receiver::Instance()->OnOpenUrl("tumbleon://?oauth_token=" + token +
                                        "&oauth_verifier=" + granted["verifier"].get<std::string>());
    }
    void Deny(std::size_t seen = 0) {
        ASSERT_TRUE(until([&] { return !openedToken(seen).empty(); }));
        Receiver::Instance()->OnOpenUrl("tumbleon://?denied=" + openedToken());
    }

    struct Ended {
        int succeeded = 0;
        int failed = 0;
        int Count() const { return succeeded + failed; }
    };
    // Links through the browser, which the player grants.
    Ended Authorize(bool grant = true) {
        auto ended = std::make_shared<Ended>();
        const std::size_t seen = browser->Opened().size();
        link().Authorize([ended] { ++ended->succeeded; }, [ended] { ++ended->failed; });
        if (grant) {
            Grant(seen);
        } else {
            Deny(seen);
        }
        EXPECT_TRUE(until([&] { return ended->Count() > 0; }));
        Frames(5);
        return *ended;
    }

    // The account the player store holds as linked, or null.
    Json serverLink() const {
        return server().Command({{"cmd", "player_twitter"}, {"userId", userId}})["twitter"];
    }
    // What the device keeps: the preference file's bytes, and the link's entry in it unpacked.
    static std::string preferenceFile() {
        std::ifstream in(Engine::Preferences::FilePath(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string storedEntry() {
        const std::vector<std::uint8_t> bytes =
            Solvane::Base64::Decode(Engine::Preferences::GetString(std::string(Stored::StoredKey)));
        return {bytes.begin(), bytes.end()};
    }
    // A later start of the app on the same device: the preferences are read from the file again.
    void restart() {
        SNSLinkManager::Delete();
        Engine::Preferences::UseFolder(device.Path());
        SNSLinkManager::Startup(nullptr);
    }

    TestSupport::TempDir device;
    std::shared_ptr<Platform::LocalSystemBrowser> browser;
    std::uint32_t userId = 0;
};

}  // namespace SNSLinkTests
