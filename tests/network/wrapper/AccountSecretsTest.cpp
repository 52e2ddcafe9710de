/*
 * Drives an account transfer and a game login through success and failure while capturing the log,
 * then searches the captured lines for the secrets that passed through. The transfer runs first
 * with a wrong code and then with the right one, and the login is answered once with a session and
 * once with a refusal that carries another. The search comes last, when those steps have had their
 * chance to write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "network/ClientAccountFixture.h"
#include "network/ScriptedGameLogin.h"
#include "network/account/GameLibMigrationSequence.h"
#include "network/wrapper/GameLibLoginHandler.h"
#include "support/LogCapture.h"

namespace NetworkTests {
namespace {

using QuentaGameLib::MigrationCodeVerifyResult;

// Stands in for the player: it confirms the transfer at once, inside the callback, and keeps the
// verification token so that the log can be searched for it.
class ConfirmingMigrationHandler : public Solvane::GameLib::Migration::IGameLibMigrationEventHandler {
public:
    void OnConfirmRequired(const MigrationCodeVerifyResult& result,
                           std::function<void()> confirmed) override {
        token = result.migration_token;
        confirmed();
    }
    void OnVerifyFailure(std::int32_t, const std::string&) override {}
    void OnGameLibServerMaintenance() override {}
    void OnMigrationFailure(std::int32_t, const std::string&) override {}
    void OnMigrationSuccess() override { moved = true; }

    std::string token;
    bool moved = false;
};

class AccountSecretsTest : public ClientAccountFixture {};

// With the service's call log on, a transfer, a login and its failure dialogs leave the transfer code,
// the password, the verification token and the session id out of every log line.
TEST_F(AccountSecretsTest, CodesPasswordsTokensAndSessionsNeverReachALog) {
    const std::string password = "p@ssw0rd-secret";
    const std::string code = IssueCodeOnOldDevice(password);
    TestSupport::LogCapture log;
    // isDebugBuild hands back a reference, so this assignment switches the service's call log on.
    QuentaGameLib::QGLLog::isDebugBuild() = true;

    auto transfer = std::make_shared<ConfirmingMigrationHandler>();
    // The wrong code still contains the real one, so a line that printed it would give the real
    // code away too.
    std::make_shared<Solvane::GameLib::Migration::GameLibMigrationSequence>(code + "X", password, transfer)
        ->Execute(1);
    std::make_shared<Solvane::GameLib::Migration::GameLibMigrationSequence>(code, password, transfer)
        ->Execute(1);
    Frames(3);
    ASSERT_TRUE(transfer->moved);

    auto handler = std::make_shared<Brevant::Core::Login::GameLibLoginHandler>([] {}, [] {});
    auto login = std::make_shared<ScriptedGameLogin>(handler);
    login->Login();
    Frames(3);
    ASSERT_EQ(login->requests.size(), 1u);
    const std::string session = "session-7f3a9c";
    login->Succeed({session, 3, Solvane::Http::EUserStatus::NormalUserStatus, Solvane::Http::BanType::None});
    // The refusal brings its own session id, different from the one that succeeded, so the failure
    // path is searched for separately.
    login->Refuse(
        {"login", 52001, "", "refused"},
        Solvane::GameLib::Login::LoginRes{"session-banned-1", 3, Solvane::Http::EUserStatus::BannedUserStatus,
                                          Solvane::Http::BanType::All});
    Frames(2);

    // These lines prove that the log was on and captured; without them the zero counts below would
    // also hold for an empty log.
    ASSERT_GT(log.Count("[QGL] verifyMigrationCode failed with code 7003"), 0u) << "the log was written";
    ASSERT_GT(log.Count("[QGL] requestMigration answered"), 0u);
    for (const std::string& secret :
         {code, password, transfer->token, session, std::string("session-banned-1")}) {
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.Count(secret), 0u) << secret;
    }
}

}  // namespace
}  // namespace NetworkTests
