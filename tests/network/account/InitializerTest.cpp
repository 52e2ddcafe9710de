/*
 * Checks that the payment service starts once however often Initialize is called, and that a start
 * which throws can be made again. The tests count the calls that reach the plugin and read the
 * session identity in DorroUserInfo, where a UUID appears only after a start that worked on a
 * device with an account. The last test goes on to authorization and the xuid queries, and steps
 * frames before it reads each answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "network/AccountFixture.h"
#include "network/account/GameLibAccount.h"
#include "network/account/Initializer.h"
#include "platform/quenta/PaymentFailure.h"

namespace NetworkTests {
namespace {

using QuentaGameLib::ErrorLevelType;
using Solvane::GameLib::GameLibAccount;
using Solvane::GameLib::Initializer;
using Solvane::Http::DorroUserInfo;

class InitializerTest : public AccountFixture {};

TEST_F(InitializerTest, TheServiceStartsOnceWithTheAppsIdentityAndGivesTheSessionItsUuid) {
    Initializer::Initialize();
    Initializer::Initialize();
    ASSERT_EQ(plugin->CountOf("initializePayment"), 1u);
    EXPECT_EQ(plugin->Calls().front().arguments.at(0), "test-payment-app");
    EXPECT_EQ(DorroUserInfo::UUID(), QuentaGameLib::Payment::getUUID());
    EXPECT_TRUE(DorroUserInfo::HasUUID());
}

TEST_F(InitializerTest, ADeviceWithoutAnAccountLeavesTheSessionWithoutAUuid) {
    plugin->SetNewInstall(true);
    Initializer::Initialize();
    EXPECT_FALSE(DorroUserInfo::HasUUID());
}

TEST_F(InitializerTest, AFailedStartIsTriedAgainByTheNextCall) {
    plugin->InjectFailure("initializePayment", 15, ErrorLevelType::Error);
    EXPECT_THROW(Initializer::Initialize(), QuentaGameLib::PaymentFailure);
    EXPECT_FALSE(DorroUserInfo::HasUUID());
    // The failed start was the first plugin call and this is the second. The call after it finds
    // the service running and adds none, so the count stays at 2.
    Initializer::Initialize();
    Initializer::Initialize();
    EXPECT_EQ(plugin->CountOf("initializePayment"), 2u);
    EXPECT_TRUE(DorroUserInfo::HasUUID());
}

TEST_F(InitializerTest, TheAccountsXuidWithTheConfiguredRetries) {
    Initializer::Initialize();
    QuentaGameLib::Payment::authorize("{}", {}, {});
    Frames(1);
    EXPECT_TRUE(GameLibAccount::IsAuthorized());
    EXPECT_FALSE(GameLibAccount::IsDeviceChanged());
    // Three scripted answers match one ask plus two retries. None is left over for the GetXuid
    // further down, which therefore gets the server's own xuid.
    for (int i = 0; i < 3; ++i) {
        plugin->ScriptAnswer("queryXuid", {{"x_uid", ""}});
    }
    std::optional<std::int32_t> failed;
    GameLibAccount::GetXuidWithRetry({}, [&](std::int32_t code, const std::string&) { failed = code; });
    Frames(4);
    EXPECT_EQ(failed, QuentaGameLib::Payment::XuidRetryLimit);
    EXPECT_EQ(plugin->CountOf("queryXuid"), 3u) << "one ask and the configured two retries";

    std::string xuid;
    GameLibAccount::GetXuid([&](const std::string& x) { xuid = x; }, {});
    Frames(1);
    EXPECT_EQ(xuid, server->Open(QuentaGameLib::Payment::getUUID(), "this-device").xuid);
    GameLibAccount::ResetAuthorization();
    EXPECT_FALSE(GameLibAccount::IsAuthorized());
}

}  // namespace
}  // namespace NetworkTests
