/*
 * Takes an account from an old device to this one with a migration code, and checks the events and
 * the session's UUID on the way. Execute first has the service verify the code and password, then
 * hands the handler a callback; the move is requested only once that callback runs. Outcomes
 * arrive over frames, so Frames follows both Execute and the confirmation. The plugin can be told
 * to fail either step, which separates failures of the check from failures of the move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "network/AccountFixture.h"
#include "network/account/GameLibMigrationSequence.h"

namespace NetworkTests {
namespace {

using QuentaGameLib::ErrorLevelType;
using QuentaGameLib::LocalAccountServer;
using QuentaGameLib::MigrationCodeVerifyResult;
using Solvane::GameLib::Migration::GameLibMigrationSequence;
using Solvane::GameLib::Migration::IGameLibMigrationEventHandler;
using ::testing::ElementsAre;

// Long enough to pass the service's check, unlike the seven characters of "seven77" used further
// down.
constexpr const char* kPassword = "old-device-pass";

// The transfer screen's side: each outcome in order, and the confirmation kept for the test to give.
class RecordingMigrationHandler : public IGameLibMigrationEventHandler {
public:
    void OnConfirmRequired(const MigrationCodeVerifyResult& result,
                           std::function<void()> confirmed) override {
        events.push_back("confirm required");
        verified = result;
        // Kept without being called, so a test can look at the state between the check and the
        // move.
        confirm = std::move(confirmed);
    }
    void OnVerifyFailure(std::int32_t errorCode, const std::string&) override {
        events.push_back("verify failure " + std::to_string(errorCode));
    }
    void OnGameLibServerMaintenance() override { events.push_back("maintenance"); }
    void OnMigrationFailure(std::int32_t errorCode, const std::string&) override {
        events.push_back("migration failure " + std::to_string(errorCode));
    }
    void OnMigrationSuccess() override { events.push_back("migration success"); }

    std::vector<std::string> events;
    std::optional<MigrationCodeVerifyResult> verified;
    std::function<void()> confirm;
};

class GameLibMigrationSequenceTest : public AccountFixture {
protected:
    void run(const std::string& code, const std::string& password, std::int32_t retryLeft = 1) {
        // The temporary shared_ptr is gone when this statement ends, before any frame has run. The
        // sequence therefore has to keep itself alive through its pending calls, and no test has
        // to hold on to it.
        std::make_shared<GameLibMigrationSequence>(code, password, handler)->Execute(retryLeft);
        Frames(2);
    }

    std::shared_ptr<RecordingMigrationHandler> handler = std::make_shared<RecordingMigrationHandler>();
};

TEST_F(GameLibMigrationSequenceTest, TheConfirmedAccountMovesHereAndBecomesTheSessionsUuid) {
    const std::string code = IssueCodeOnOldDevice(kPassword, 1200, 30);
    run(code, kPassword);
    ASSERT_THAT(handler->events, ElementsAre("confirm required"));
    EXPECT_EQ(handler->verified->src_uuid, oldUuid);
    // The balances given when the code was issued, 1200 and 30, come back from the check, so the
    // player can be shown what the old account holds before confirming.
    EXPECT_EQ(handler->verified->balance_charge_gem, 1200);
    EXPECT_EQ(handler->verified->balance_free_gem, 30);
    EXPECT_NE(Solvane::Http::DorroUserInfo::UUID(), oldUuid) << "nothing moves before the player confirms";

    handler->confirm();
    Frames(1);
    EXPECT_THAT(handler->events, ElementsAre("confirm required", "migration success"));
    EXPECT_EQ(Solvane::Http::DorroUserInfo::UUID(), oldUuid);
    EXPECT_EQ(plugin->CountOf("initializePayment"), 1u) << "the service was started for the transfer";
}

// Wrong input is refused by the service's verification, so the player is never asked to confirm.
TEST_F(GameLibMigrationSequenceTest, AWrongLengthCodeOrAShortPasswordNeverReachesTheConfirmation) {
    const std::string code = IssueCodeOnOldDevice(kPassword);
    struct Case {
        std::string code;
        std::string password;
        std::int32_t failure;
    };
    // The first fifteen characters are too few, and the issued code with one more digit is too
    // many. In the last case both inputs are wrong and the code's failure is the one reported, so
    // the code is judged before the password.
    const Case cases[] = {
        {code.substr(0, 15), kPassword, LocalAccountServer::MalformedMigrationCode},
        {code + "7", kPassword, LocalAccountServer::MalformedMigrationCode},
        {code, "seven77", LocalAccountServer::MalformedPassword},
        {code.substr(0, 15), "seven77", LocalAccountServer::MalformedMigrationCode},
    };
    for (const Case& c : cases) {
        handler->events.clear();
        run(c.code, c.password);
        EXPECT_THAT(handler->events, ElementsAre("verify failure " + std::to_string(c.failure)))
            << c.code << " / " << c.password;
    }
    // The refused attempts have not used up the code: the same one is still accepted with the
    // right password.
    handler->events.clear();
    run(code, kPassword);
    EXPECT_THAT(handler->events, ElementsAre("confirm required"))
        << "the inputs kept, a new try goes through";
}

TEST_F(GameLibMigrationSequenceTest, FailuresReachTheHandlerByKind) {
    // One code serves the four cases because none of them completes the move.
    const std::string code = IssueCodeOnOldDevice(kPassword);
    struct Case {
        const char* name;
        const char* operation;
        std::int32_t code;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"service maintenance at the check", "verifyMigrationCode", 10006, {"maintenance"}},
        {"any other check failure", "verifyMigrationCode", 1000, {"verify failure 1000"}},
        {"service maintenance at the move", "requestMigration", 10006, {"confirm required", "maintenance"}},
        {"any other move failure", "requestMigration", 7013, {"confirm required", "migration failure 7013"}},
    };
    for (const Case& c : cases) {
        // A new handler also starts with an empty confirm, so a callback from an earlier case
        // cannot be mistaken for one of this case.
        handler = std::make_shared<RecordingMigrationHandler>();
        plugin->InjectFailure(c.operation, c.code, ErrorLevelType::Warning);
        run(code, kPassword);
        // When the check fails no callback was handed over, and calling an empty std::function
        // would throw. The cases that fail at the move need the call to get that far.
        if (handler->confirm) {
            handler->confirm();
            Frames(1);
        }
        EXPECT_EQ(handler->events, c.events) << c.name;
    }
}

TEST_F(GameLibMigrationSequenceTest, AMovedAwayDeviceSignsInAfreshAndTriesAgainWhileRetriesAreLeft) {
    const std::string code = IssueCodeOnOldDevice(kPassword);
    // One failure with code 20 meets the first check; the sequence resets the authorisation,
    // spends its single retry and passes the second check.
    plugin->InjectFailure("verifyMigrationCode", 20, ErrorLevelType::Warning);
    run(code, kPassword, 1);
    EXPECT_THAT(handler->events, ElementsAre("confirm required")) << "the second check went through";
    EXPECT_EQ(plugin->CountOf("resetAuthorization"), 1u);

    handler = std::make_shared<RecordingMigrationHandler>();
    // Two failures meet both the first check and its retry. With no retry left, code 20 reaches
    // the handler as an ordinary verify failure.
    plugin->InjectFailure("verifyMigrationCode", 20, ErrorLevelType::Warning);
    plugin->InjectFailure("verifyMigrationCode", 20, ErrorLevelType::Warning);
    Solvane::Http::DorroUserInfo::SetSessionId("session-before");
    run(code, kPassword, 1);
    EXPECT_THAT(handler->events, ElementsAre("verify failure 20"));
    // The count runs on from the first half of the test: one reset there and two here make three.
    EXPECT_EQ(plugin->CountOf("resetAuthorization"), 3u) << "reset after each of the two answers";
    EXPECT_FALSE(Solvane::Http::DorroUserInfo::HasSessionId()) << "the old session is forgotten";
}

TEST_F(GameLibMigrationSequenceTest, TheSequenceOutlivesItsCallerButNotItsHandler) {
    const std::string code = IssueCodeOnOldDevice(kPassword);
    std::make_shared<GameLibMigrationSequence>(code, kPassword, handler)->Execute(1);
    Frames(2);
    EXPECT_THAT(handler->events, ElementsAre("confirm required"));

    // The screen holding the confirmation goes; the transfer it confirmed still completes.
    std::function<void()> confirm = handler->confirm;
    // The callback was copied out first because the handler's own copy goes with it. No events can
    // be read after this, so the session's UUID has to show that the move was completed.
    handler.reset();
    confirm();
    Frames(1);
    EXPECT_EQ(Solvane::Http::DorroUserInfo::UUID(), oldUuid);
    // A missing handler is refused in the constructor, before Execute could start anything.
    EXPECT_THROW(GameLibMigrationSequence(code, kPassword, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace NetworkTests
