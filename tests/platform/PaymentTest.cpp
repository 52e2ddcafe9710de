/*
 * Checks the Payment calls that answer at once, without callbacks or frames: the device account,
 * the signature, error levels and the authorisation and device change flags. Each test gives
 * Payment a new LocalPaymentPlugin and keeps a pointer to it for injecting failures and changing
 * state. As there is no callback to carry a failure, these calls throw PaymentFailure.
 */
#include "platform/quenta/Payment.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "engine/core/Settings.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/PaymentFailure.h"

namespace {

using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalPaymentPlugin;
using QuentaGameLib::Payment;

class PaymentTest : public ::testing::Test {
protected:
    void SetUp() override {
        plugin = std::make_shared<LocalPaymentPlugin>();
        Payment::SetPlugin(plugin);
    }

    std::shared_ptr<LocalPaymentPlugin> plugin;
};

TEST_F(PaymentTest, DeviceAccountIsDeterministic) {
    EXPECT_EQ(Payment::getUUID(), "") << "no account before the service is initialised";
    Payment::initialize("app-1", "secret", {{"storeType", "google"}, {"isTestUser", "false"}});
    const std::string uuid = Payment::getUUID();
    // The pattern is that of a random (version 4) UUID: a 4 opens the third group and one of 8, 9,
    // a or b the fourth.
    EXPECT_TRUE(std::regex_match(
        uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << uuid;

    // A second plugin that shares nothing with the first gets the same id, so the id follows from
    // the app and the device and is not drawn at random.
    LocalPaymentPlugin again;
    again.initializePayment("app-1", "secret", {});
    EXPECT_EQ(again.getUuid(), uuid) << "the same app on the same device";
    LocalPaymentPlugin otherApp;
    otherApp.initializePayment("app-2", "secret", {});
    EXPECT_NE(otherApp.getUuid(), uuid);
    // Changes the device for plugins initialised from here on, so the comparisons for the same
    // device have to come first.
    Engine::Settings::Override("device.unique_identifier", "another device");
    LocalPaymentPlugin otherDevice;
    otherDevice.initializePayment("app-1", "secret", {});
    EXPECT_NE(otherDevice.getUuid(), uuid);
}

TEST_F(PaymentTest, SignIsBase64OfHmacSha256UnderTheSettingsSecret) {
    Engine::Settings::Override("quenta.sign_secret", "secret");
    // Python: base64.b64encode(hmac.new(b"secret", b"hello", hashlib.sha256).digest()).
    EXPECT_EQ(Payment::sign("hello"), "iKqz7ejTrflNJquQ07r9SiCDBww7zOnAFO4EpEOEfAs=");
}

TEST_F(PaymentTest, InjectedFailuresByCodeAndLevel) {
    // The failure is used up by one call, but its code keeps the level it was injected with, as
    // getError shows afterwards.
    plugin->InjectFailure("sign", 2101, ErrorLevelType::Warning);
    try {
        Payment::sign("x");
        FAIL() << "the injected failure did not happen";
    } catch (const QuentaGameLib::PaymentFailure& failure) {
        EXPECT_EQ(failure.Code(), 2101);
    }
    EXPECT_NO_THROW(Payment::sign("x")) << "an injection fails one call";

    const QuentaGameLib::PaymentError known = Payment::getError(2101);
    EXPECT_EQ(known.error_code, 2101);
    EXPECT_EQ(known.error_level, ErrorLevelType::Warning);
    EXPECT_EQ(Payment::getError(9999).error_level, ErrorLevelType::Error)
        << "codes never injected are errors";

    // The plugin's name for the call is getUuid, while Payment spells it getUUID; the injection
    // needs the plugin's spelling.
    plugin->InjectFailure("getUuid", 1, ErrorLevelType::Info);
    EXPECT_THROW(Payment::getUUID(), QuentaGameLib::PaymentFailure);
    EXPECT_EQ(Payment::getError(1).error_level, ErrorLevelType::Info);
}

TEST_F(PaymentTest, AuthorisationAndDeviceChange) {
    EXPECT_FALSE(Payment::isAuthorized());
    // Resetting a device that was never authorised is allowed and changes nothing.
    Payment::resetAuthorization();
    EXPECT_FALSE(Payment::isAuthorized());
    EXPECT_FALSE(Payment::isDeviceChanged());
    plugin->SetDeviceChanged(true);
    EXPECT_TRUE(Payment::isDeviceChanged());
}

}  // namespace
