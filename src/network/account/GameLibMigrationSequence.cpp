/*
 * Runs a transfer in two service calls with the player's consent between them: Execute() verifies
 * the code, onVerified() hands the handler a function, and calling that function requests the
 * move. Failures of the two calls are sorted separately, and only a failed verification can lead
 * to another attempt. Every outcome goes through tell().
 */
#include "network/account/GameLibMigrationSequence.h"

#include <stdexcept>
#include <utility>

#include "network/account/GameLibLoginSequence.h"
#include "network/account/Initializer.h"
#include "network/wire/DorroUserInfo.h"
#include "platform/quenta/Payment.h"

namespace Solvane::GameLib::Migration {

using QuentaGameLib::MigrationCodeVerifyResult;
using QuentaGameLib::Payment;

GameLibMigrationSequence::GameLibMigrationSequence(std::string migrationCode, std::string password,
                                                   std::shared_ptr<IGameLibMigrationEventHandler> handler)
    : migrationCode(std::move(migrationCode)), password(std::move(password)), handler(handler) {
    // Tests the parameter, as the member is a weak pointer. The sequence does not keep the handler
    // alive, so the caller has to.
    if (!handler) {
        throw std::invalid_argument("a transfer needs a handler for its outcomes");
    }
}

void GameLibMigrationSequence::Execute(std::int32_t retryLeft) {
    Initializer::Initialize();
    std::shared_ptr<GameLibMigrationSequence> self = shared_from_this();
    Payment::verifyMigrationCode(
        migrationCode, password,
        [self](const MigrationCodeVerifyResult& result) { self->onVerified(result); },
        [self, retryLeft](std::int32_t code, const std::string& error) {
            self->onVerifyFailed(retryLeft, code, error);
        });
}

void GameLibMigrationSequence::onVerified(const MigrationCodeVerifyResult& result) {
    std::shared_ptr<GameLibMigrationSequence> self = shared_from_this();
    // Holds its own copy of the result, since the player may answer long after the reference has
    // gone. If it is never called, nothing is moved.
    std::function<void()> confirmed = [self, result] {
        Payment::requestMigration(
            result,
            [self] {
                // The moved account's uuid replaces the session's before the handler hears of the
                // success.
                Http::DorroUserInfo::SetUUID(Payment::getUUID());
                self->tell(&IGameLibMigrationEventHandler::OnMigrationSuccess);
            },
            [self](std::int32_t code, const std::string& error) { self->onMoveFailed(code, error); });
    };
    tell(&IGameLibMigrationEventHandler::OnConfirmRequired, result, confirmed);
}

void GameLibMigrationSequence::onVerifyFailed(std::int32_t retryLeft, std::int32_t code,
                                              const std::string& error) {
    if (code == COMMON_MIGRATED_DEVICE) {
        // Runs even when no retry is left. With Execute(1), a first code 20 resets and calls
        // Execute(0); a second one resets again and is reported through OnVerifyFailure.
        Login::GameLibLoginSequence::ResetAuthorization();
        if (retryLeft > 0) {
            Execute(retryLeft - 1);
        } else {
            tell(&IGameLibMigrationEventHandler::OnVerifyFailure, code, error);
        }
    } else if (code == COMMON_PAYMENT_UNDER_MAINTENANCE) {
        tell(&IGameLibMigrationEventHandler::OnGameLibServerMaintenance);
    } else {
        tell(&IGameLibMigrationEventHandler::OnVerifyFailure, code, error);
    }
}

void GameLibMigrationSequence::onMoveFailed(std::int32_t code, const std::string& error) {
    if (code == COMMON_PAYMENT_UNDER_MAINTENANCE) {
        tell(&IGameLibMigrationEventHandler::OnGameLibServerMaintenance);
    } else {
        // A code 20 at this stage is not retried but reported like other failures.
        tell(&IGameLibMigrationEventHandler::OnMigrationFailure, code, error);
    }
}

}  // namespace Solvane::GameLib::Migration
