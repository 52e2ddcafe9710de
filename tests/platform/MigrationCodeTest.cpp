#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/PaymentFixture.h"

namespace PlatformTests {
namespace {

using QuentaGameLib::LocalAccountServer;
using QuentaGameLib::LocalPaymentPlugin;
using QuentaGameLib::MigrationCodeVerifyResult;
using QuentaGameLib::Payment;

constexpr const char* kPassword = "pass-word";

// Two devices that share the service: the old one (the fixture's) and a new one.
class MigrationCodeTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        SignIn();
        oldUuid = Payment::getUUID();
        Payment::requestMigrationCode(
            0, [&](const std::string& c) { code = c; }, KeepFailure());
        Frames(1);
        Payment::registerMigrationPassword(kPassword, {}, KeepFailure());
        Frames(1);
        ASSERT_FALSE(failure);
        server->Open(oldUuid, "").chargeGem = 1200;
        server->Open(oldUuid, "").freeGem = 30;

        newDevice = std::make_shared<LocalPaymentPlugin>(server, "new-device");
        Payment::SetPlugin(newDevice);
        Payment::initialize("app", "app-secret", {});
    }

    std::optional<MigrationCodeVerifyResult> verify(const std::string& withCode,
                                                    const std::string& password) {
        std::optional<MigrationCodeVerifyResult> result;
        failure.reset();
        Payment::verifyMigrationCode(
            withCode, password, [&](const MigrationCodeVerifyResult& r) { result = r; }, KeepFailure());
        Frames(1);
        return result;
    }

    std::optional<std::int32_t> failureCode() const {
        return failure ? std::optional<std::int32_t>(failure->code) : std::nullopt;
    }

    std::string oldUuid;
    std::string code;
    std::shared_ptr<LocalPaymentPlugin> newDevice;
};

TEST_F(MigrationCodeTest, TheCodeMovesTheAccountToTheNewDeviceOnce) {
    EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z0-9]{16}"))) << code;
    EXPECT_NE(Payment::getUUID(), oldUuid);

    std::optional<MigrationCodeVerifyResult> verified = verify(code, kPassword);
    ASSERT_TRUE(verified) << failure->description;
    EXPECT_EQ(verified->src_uuid, oldUuid);
    EXPECT_EQ(verified->src_x_uid, server->Open(oldUuid, "").xuid);
    EXPECT_EQ(verified->balance_charge_gem, 1200) << "sent as text";
    EXPECT_EQ(verified->balance_free_gem, 30);
    EXPECT_FALSE(verified->migration_token.empty());

    bool moved = false;
    Payment::requestMigration(
        *verified, [&] { moved = true; }, KeepFailure());
    Frames(1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(Payment::getUUID(), oldUuid) << "the new device holds the moved account";
    EXPECT_FALSE(Payment::isAuthorized()) << "and signs in with it afresh";

    failure.reset();
    Payment::requestMigration(*verified, {}, KeepFailure());
    Frames(1);
    EXPECT_EQ(failureCode(), LocalAccountServer::UnknownMigrationToken) << "a verification moves once";
    EXPECT_FALSE(verify(code, kPassword));
    EXPECT_EQ(failureCode(), LocalAccountServer::WrongMigrationCodeOrPassword) << "the code is used up";

    Payment::SetPlugin(plugin);
    failure.reset();
    Payment::authorize("{}", {}, KeepFailure());
    Frames(1);
    EXPECT_EQ(failureCode(), LocalAccountServer::MigratedDevice) << "the old device has lost the account";
}

TEST_F(MigrationCodeTest, MalformedOrWrongInputIsRefusedBeforeAnyAccountIsShown) {
    struct Case {
        std::string code;
        std::string password;
        std::int32_t expected;
    };
    const Case cases[] = {
        {code.substr(0, 15), kPassword, LocalAccountServer::MalformedMigrationCode},
        {code + "A", kPassword, LocalAccountServer::MalformedMigrationCode},
        {"", kPassword, LocalAccountServer::MalformedMigrationCode},
        {code.substr(0, 15) + "-", kPassword, LocalAccountServer::MalformedMigrationCode},
        {code, "1234567", LocalAccountServer::MalformedPassword},
        {code, "", LocalAccountServer::MalformedPassword},
        {code.substr(0, 15) + (code[15] == 'A' ? "B" : "A"), kPassword,
         LocalAccountServer::WrongMigrationCodeOrPassword},
        {code, "pass-words", LocalAccountServer::WrongMigrationCodeOrPassword},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(verify(c.code, c.password)) << c.code << " / " << c.password;
        EXPECT_EQ(failureCode(), c.expected) << c.code << " / " << c.password;
    }
    EXPECT_TRUE(verify(code, kPassword)) << "one wrong password does not lock the code";
}

TEST_F(MigrationCodeTest, FiveWrongPasswordsLockTheCodeUntilItIsRenewed) {
    for (int i = 1; i < LocalAccountServer::MaxPasswordFailures; ++i) {
        verify(code, "wrong-password");
        EXPECT_EQ(failureCode(), LocalAccountServer::WrongMigrationCodeOrPassword) << i;
    }
    verify(code, "wrong-password");
    EXPECT_EQ(failureCode(), LocalAccountServer::LockedMigrationCode);
    EXPECT_FALSE(verify(code, kPassword));
    EXPECT_EQ(failureCode(), LocalAccountServer::LockedMigrationCode) << "the right password too";

    Payment::SetPlugin(plugin);
    std::string renewed;
    Payment::requestMigrationCode(0, [&](const std::string& c) { renewed = c; }, {});
    Frames(1);
    EXPECT_EQ(renewed, code) << "without renewal the account keeps its code";
    Payment::requestMigrationCode(1, [&](const std::string& c) { renewed = c; }, {});
    Frames(1);
    EXPECT_NE(renewed, code);
    failure.reset();
    Payment::registerMigrationPassword("1234567", {}, KeepFailure());
    Frames(1);
    EXPECT_EQ(failureCode(), LocalAccountServer::MalformedPassword);
    Payment::registerMigrationPassword("another-pass", {}, {});
    Frames(1);

    Payment::SetPlugin(newDevice);
    EXPECT_FALSE(verify(code, kPassword)) << "the old code is gone";
    EXPECT_TRUE(verify(renewed, "another-pass"));
}

TEST_F(MigrationCodeTest, APasswordNeedsACodeAndTheCodeNeedsAnAuthorisedDevice) {
    Payment::requestMigrationCode(0, {}, KeepFailure());
    Frames(1);
    EXPECT_EQ(failureCode(), LocalPaymentPlugin::NotAuthorized);

    Payment::authorize("{}", {}, {});
    Frames(1);
    failure.reset();
    Payment::registerMigrationPassword(kPassword, {}, KeepFailure());
    Frames(1);
    EXPECT_EQ(failureCode(), LocalAccountServer::NoMigrationCode);
}

TEST_F(MigrationCodeTest, ThePasswordIsKeptOnlyAsAHashAndNeverRecorded) {
    for (const auto& call : plugin->Calls()) {
        for (const std::string& argument : call.arguments) {
            EXPECT_NE(argument, kPassword) << call.method;
        }
    }
}

}  // namespace
}  // namespace PlatformTests
