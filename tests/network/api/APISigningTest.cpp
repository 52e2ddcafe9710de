/*
 * Signs request bodies through the local payment plugin and checks the X-post-signature header
 * that results. One test compares the signature with a value computed independently and makes sure
 * that it replaces an older one. The other makes the plugin refuse and expects the exception to
 * reach the caller with no header written.
 */
#include "network/api/APISigning.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "network/HeaderCall.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/PaymentFailure.h"
#include "support/SettingOverrides.h"

namespace {

using Solvane::GameLib::APISigning;

using FakeCall = NetworkTests::HeaderCall;

class APISigningTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.Set("quenta.sign_secret", "secret");
        plugin = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(plugin);
    }
    // The plugin is set through a static call and would outlast this fixture, so it is cleared
    // here along with the overridden settings.
    void TearDown() override {
        QuentaGameLib::Payment::SetPlugin(nullptr);
        settings.Restore();
    }

    TestSupport::SettingOverrides settings;
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> plugin;
};

TEST_F(APISigningTest, SignatureOfTheBodysSha1ReplacesAnEarlierOne) {
    FakeCall call;
    call.request["X-post-signature"] = "stale";
    call.request["Content-Type"] = "application/x-msgpack";
    const std::vector<std::uint8_t> body{'a', 'b', 'c'};
    // The body is signed in two steps. The SHA-1 of "abc" is 20 bytes, or 28 characters in Base64.
    // That text, not the raw digest, goes into the HMAC, whose 32 bytes give the 44 characters
    // expected below.
    APISigning::Sign(call, body);
    // Python: Base64(HMAC-SHA256("secret", Base64(SHA-1("abc")))).
    EXPECT_EQ(call.request.at("X-post-signature"), "nEgVTZXOHD/PRgoUEsfWnV2RWRq3pfCENIh2ZeY3uyk=");
    // Still two headers: the stale signature was overwritten, and the content type was left as it
    // was.
    EXPECT_EQ(call.request.size(), 2u);
    APISigning::Sign(call, body);
    EXPECT_EQ(call.request.at("X-post-signature"), "nEgVTZXOHD/PRgoUEsfWnV2RWRq3pfCENIh2ZeY3uyk=")
        << "the stand-in signs deterministically";
}

TEST_F(APISigningTest, RefusedSigningLeavesTheHeadersAlone) {
    plugin->InjectFailure("sign", 4001, QuentaGameLib::ErrorLevelType::Warning);
    FakeCall call;
    EXPECT_THROW(APISigning::Sign(call, std::vector<std::uint8_t>{1}), QuentaGameLib::PaymentFailure);
    EXPECT_TRUE(call.request.empty());
}

}  // namespace
