#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "foundation/locator/DefaultContainer.h"
#include "network/OldDeviceAccount.h"
#include "network/account/GameLibLoginDefaultConfig.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/QGLLog.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"

namespace NetworkTests {

// The game's account-service identity for the tests: two xuid retries.
class TestLoginConfig : public Solvane::GameLib::Login::GameLibLoginDefaultConfig {
public:
    std::string PaymentAppId() override { return "test-payment-app"; }
    std::string PaymentAppSecret() override { return "test-payment-secret"; }
    std::int32_t XuidRetryCount() override { return 2; }
    std::string ModerationAppId() override { return "test-moderation-app"; }
    std::string ModerationAppSecret() override { return "test-moderation-secret"; }
};

// The account service as the game configures it, without the client: the dialog texts, the game's login
// configuration, and a local payment service of its own whose devices share one account server.
class AccountFixture : public TestSupport::EngineFixture {
protected:
    // Every run of a test starts the same way, with a payment service of its own: the stand-in answers
    // through the frames of the session it was made in.
    void SetUpSession() override {
        Engine::Preferences::UseFolder(preferences.Path());
        StartClient();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        Solvane::Common::DefaultContainer::Bind<Solvane::GameLib::Login::IGameLibLoginConfig>(
            std::make_shared<TestLoginConfig>());
        Engine::Settings::Override("quenta.sign_secret", "secret");
        plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>(server, "this-device");
        QuentaGameLib::Payment::SetPlugin(plugin);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        catalogs.reset();
    }

    // Issues a transfer code with the password on another device that shares the service, with a balance.
    std::string IssueCodeOnOldDevice(const std::string& password, std::int32_t charge = 0,
                                     std::int32_t free = 0) {
        const OldDeviceAccount account = OldDeviceAccount::Issue(server, plugin, password, charge, free);
        oldUuid = account.uuid;
        return account.code;
    }

    // The tests of the game's own reactions to the service start the client here, before the
    // configuration of the test is bound over the client's.
    virtual void StartClient() {}

    static bool until(const std::function<bool()>& condition, int maxFrames = 200) {
        return TestSupport::StepFramesUntil(condition, maxFrames, TestSupport::kFrame, 0);
    }

    TestSupport::TempDir preferences{"brevant-account"};
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    std::shared_ptr<QuentaGameLib::LocalAccountServer> server =
        std::make_shared<QuentaGameLib::LocalAccountServer>();
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> plugin;
    std::string oldUuid;
};

}  // namespace NetworkTests
