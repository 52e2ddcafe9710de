#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Settings.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/QGLLog.h"
#include "support/EngineFixture.h"

namespace PlatformTests {

// The payment facade over a fresh local stand-in of its own, in a fresh world.
class PaymentFixture : public TestSupport::EngineFixture {
protected:
    struct Failure {
        std::int32_t code;
        std::string description;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Settings::Override("quenta.sign_secret", "secret");
        plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>(server);
        QuentaGameLib::Payment::SetPlugin(plugin);
    }

    // Initialises and authorises the device.
    void SignIn() {
        QuentaGameLib::Payment::initialize("app", "app-secret", {});
        bool authorised = false;
        QuentaGameLib::Payment::authorize("{}", [&] { authorised = true; }, {});
        Frames(1);
        ASSERT_TRUE(authorised);
    }

    // A failure callback that keeps what it was given in `failure`.
    QuentaGameLib::Payment::OnFailure KeepFailure() {
        return [this](std::int32_t code, const std::string& description) {
            failure = Failure{code, description};
        };
    }

    std::shared_ptr<QuentaGameLib::LocalAccountServer> server =
        std::make_shared<QuentaGameLib::LocalAccountServer>();
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> plugin;
    std::optional<Failure> failure;
};

}  // namespace PlatformTests
