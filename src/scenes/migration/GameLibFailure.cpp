/*
 * Ends a failed account request for the player by passing its code to the registered error
 * handler, or to the log when none is registered.
 */
#include "scenes/migration/GameLibFailure.h"

#include <memory>
#include <string>

#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "network/account/IGameLibErrorHandler.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Migration {

void ShowGameLibFailure(std::int32_t code) {
    // Done before the lookup, so the sign goes down even when no handler is found.
    UI::LoadingSign::SetEnable(false);
    auto handler = Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>();
    if (!handler) {
        Debug::LogError("Migration: no account-service error handler for code " + std::to_string(code));
        return;
    }
    handler->OnFailure(code, nullptr, nullptr);
}

}  // namespace Brevant::Scenes::Migration
