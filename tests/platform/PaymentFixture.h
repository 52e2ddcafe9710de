#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Settings.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/LocalShop.h"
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
        server->Shop().SetProducts(Products());
        plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>(server);
        QuentaGameLib::Payment::SetPlugin(plugin);
    }

    // The shop's products in these tests: two jewel packs and a pass.
    static nlohmann::json Products() {
        auto item = [](const char* id, const char* name, int price, int charge, int free, int type) {
            return nlohmann::json{{"product_id", id},           {"name", name},
                                  {"price", price},             {"description", name},
                                  {"thumbnail_url", ""},        {"free_gem", std::to_string(free)},
                                  {"campaign_mode", "0"},       {"consumable", "1"},
                                  {"end_datetime", ""},         {"formatted_price", "¥" + std::to_string(price)},
                                  {"currency_code", "JPY"},     {"limited_count", "0"},
                                  {"product_type", std::to_string(type)}, {"charge_gem", charge}};
        };
        return nlohmann::json::array({item("jewel_60", "ジュエル60個", 120, 60, 0, 0),
                                      item("jewel_500", "ジュエル500個", 980, 500, 20, 0),
                                      item("jewel_pass", "ジュエルパス", 480, 300, 0, 1)});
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
