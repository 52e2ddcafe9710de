#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/quenta/MigrationCodeVerifyResult.h"

namespace Solvane::GameLib::Migration {

// The outcomes of one transfer attempt, as the transfer screen hears them.
class IGameLibMigrationEventHandler {
public:
    virtual ~IGameLibMigrationEventHandler() = default;

    // The code and password unlock `result`'s account; calling `confirmed` moves it to this device.
    virtual void OnConfirmRequired(const QuentaGameLib::MigrationCodeVerifyResult& result,
                                   std::function<void()> confirmed) = 0;
    virtual void OnVerifyFailure(std::int32_t errorCode, const std::string& errorDescription) = 0;
    virtual void OnGameLibServerMaintenance() = 0;
    virtual void OnMigrationFailure(std::int32_t errorCode, const std::string& errorDescription) = 0;
    virtual void OnMigrationSuccess() = 0;
};

}  // namespace Solvane::GameLib::Migration
