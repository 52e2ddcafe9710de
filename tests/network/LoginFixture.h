#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/startup/SceneTitleController.h"
#include "network/VersionManager.h"
#include "network/WrapperFixture.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/LocalAccountServer.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"

namespace NetworkTests {

// A device of app version 1.0.0 on the title screen, as start-up leaves it, that has never logged in:
// the game server is the local one, with its status document reset, and the payment service a local
// one of its own. The clock stands still, so that two logins are always within a second of each other.
class LoginFixture : public WrapperFixture {
protected:
    void SetUpSession() override {
        WrapperFixture::SetUpSession();
        Engine::Settings::Override("app.bundle_version", "1.0.0");
    }
    void SetUp() override {
        WrapperFixture::SetUp();
        Engine::MonotonicClock::FreezeForTests();
        Brevant::Core::Manager::VersionManager::Instance().Init();
        plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>(accounts, "this-device");
        QuentaGameLib::Payment::SetPlugin(plugin);
        Solvane::Http::DorroUserInfo::Reset();
        server().Command({{"cmd", "maintenance_reset"}});
        server().Command({{"cmd", "login_clear"}});
        Brevant::Core::Manager::ScreenTransitionManager::ReturnTitleScene();
        ASSERT_TRUE(
            until([] { return static_cast<bool>(Brevant::Core::Scene::SceneTitleController::Instance()); }));
    }
    // Starts a login that writes its outcomes into `heard`; when the player is asked for the terms,
    // "terms asked" is written and the agreement kept in `agree`.
    void RequestLogin(bool askForTerms = false) {
        auto agreement = [this](std::function<void()> onAgreed) {
            heard.push_back("terms asked");
            agree = std::move(onAgreed);
        };
        NetworkManager::RequestLogin([this] { heard.push_back("success"); },
                                     [this] { heard.push_back("failure"); },
                                     askForTerms ? NetworkManager::AgreementCallback(agreement) : nullptr);
    }

    static void Document(const Json& document) {
        server().Command({{"cmd", "maintenance_set"}, {"document", document}});
    }
    static Json MaintenanceRequests() {
        return server().Command({{"cmd", "maintenance_requests"}})["requests"];
    }
    static Json LoginRequests() { return server().Command({{"cmd", "login_requests"}})["requests"]; }
    static Json Accounts() { return server().Command({{"cmd", "login_accounts"}})["accounts"]; }

    // The titles of the dialogs on screen, oldest first.
    static std::vector<std::string> DialogTitles() {
        std::vector<std::string> titles;
        for (auto* frame : Dialogs()) {
            titles.push_back(frame->TitleText());
        }
        return titles;
    }

    std::shared_ptr<QuentaGameLib::LocalAccountServer> accounts =
        std::make_shared<QuentaGameLib::LocalAccountServer>();
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> plugin;
    std::function<void()> agree;
};

}  // namespace NetworkTests
