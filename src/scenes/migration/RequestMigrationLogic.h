#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/account/GameLibMigrationSequence.h"
#include "network/account/IGameLibMigrationEventHandler.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Migration {

// One transfer try after another from the transfer entry: the game server's maintenance first, then the
// account service's sequence, whose outcomes arrive here. The code and the password are handed on and
// never kept or logged.
class RequestMigrationLogic : public UI::UITouchCheck::Context,
                              public Solvane::GameLib::Migration::IGameLibMigrationEventHandler,
                              public std::enable_shared_from_this<RequestMigrationLogic> {
public:
    static constexpr const char* SucceededKey = "Migration_0006";
    static constexpr const char* ServiceMaintenanceKey = "Migration_0007";

    // onClose closes the transfer entry once the moved account's data is in place. A new try drops the
    // sequence of the last one.
    void BeginVerify(const std::string& code, const std::string& password, std::function<void()> onClose);

    void OnConfirmRequired(const QuentaGameLib::MigrationCodeVerifyResult& result,
                           std::function<void()> confirmed) override;
    void OnVerifyFailure(std::int32_t errorCode, const std::string& errorDescription) override;
    void OnGameLibServerMaintenance() override;
    void OnMigrationFailure(std::int32_t errorCode, const std::string& errorDescription) override;
    void OnMigrationSuccess() override;

    std::shared_ptr<Solvane::GameLib::Migration::GameLibMigrationSequence> sequence;
    std::function<void()> onMigrationSucceeded;

private:
    // The old account's data on this device no longer belongs to anyone here.
    static void dropOldAccountData();
};

}  // namespace Brevant::Scenes::Migration
