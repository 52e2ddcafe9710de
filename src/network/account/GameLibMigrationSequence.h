#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/account/IGameLibMigrationEventHandler.h"

namespace Solvane::GameLib::Migration {

// One attempt to move an account to this device with its transfer code and password: the service checks
// them, the handler asks the player to confirm the account it found, and the confirmation moves it. A
// device that the service reports as already moved away signs in afresh and tries again while retries
// are left. Made with std::make_shared; it lives on in its pending answers, so a caller may let go of it.
// It holds its handler weakly, as the screen behind the handler usually holds the sequence: outcomes for a
// handler that has gone are dropped. Main thread only.
class GameLibMigrationSequence : public std::enable_shared_from_this<GameLibMigrationSequence> {
public:
    // The service's codes this sequence answers itself.
    static constexpr std::int32_t COMMON_MIGRATED_DEVICE = 20;
    static constexpr std::int32_t COMMON_PAYMENT_UNDER_MAINTENANCE = 10006;

    // A handler is required (std::invalid_argument).
    GameLibMigrationSequence(std::string migrationCode, std::string password,
                             std::shared_ptr<IGameLibMigrationEventHandler> handler);

    void Execute(std::int32_t retryLeft);

    std::string migrationCode;
    std::string password;
    std::weak_ptr<IGameLibMigrationEventHandler> handler;

private:
    // The handler's operation with the arguments, unless the handler has gone.
    template <class Operation, class... Args>
    void tell(Operation operation, const Args&... args) {
        if (std::shared_ptr<IGameLibMigrationEventHandler> target = handler.lock()) {
            ((*target).*operation)(args...);
        }
    }

    void onVerified(const QuentaGameLib::MigrationCodeVerifyResult& result);
    void onVerifyFailed(std::int32_t retryLeft, std::int32_t code, const std::string& error);
    void onMoveFailed(std::int32_t code, const std::string& error);
};

}  // namespace Solvane::GameLib::Migration
