/*
 * Carries a transfer try through its steps: BeginVerify asks the game server about maintenance,
 * and one of the two replies starts a migration sequence with this object as its handler. The
 * sequence reports back through the On... methods, which lead to the confirm popup, a failure or
 * the success dialog. The loading sign goes on when the try begins and again after the confirm,
 * and goes off before the confirm, maintenance and success popups open.
 */
#include "scenes/migration/RequestMigrationLogic.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "network/NetworkManager.h"
#include "network/wrapper/MaintenanceDialog.h"
#include "player/DataManager.h"
#include "player/UserDataCacher.h"
#include "scenes/migration/GameLibFailure.h"
#include "scenes/migration/RequestMigrationConfirmController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Migration {

using Solvane::GameLib::Migration::GameLibMigrationSequence;

void RequestMigrationLogic::BeginVerify(const std::string& code, const std::string& password,
                                        std::function<void()> onClose) {
    onMigrationSucceeded = std::move(onClose);
    sequence.reset();
    UI::LoadingSign::SetEnable(true);
    // The reply may come after this object has gone, so it holds a weak pointer and then does
    // nothing. The object has to be owned by a shared_ptr, or weak_from_this is empty and no
    // sequence starts.
    std::weak_ptr<RequestMigrationLogic> weak = weak_from_this();
    Core::Manager::NetworkManager::RequestMaintenance(
        [weak, code, password](const auto&) {
            if (auto self = weak.lock()) {
                self->sequence = std::make_shared<GameLibMigrationSequence>(code, password, self);
                self->sequence->Execute(1);
            }
        },
        [](const Data::TypeMap::MaintenanceRes::ServerState& maintenance) {
            UI::LoadingSign::SetEnable(false);
            Core::Manager::MaintenanceDialog::Open(maintenance);
        });
}

void RequestMigrationLogic::OnConfirmRequired(const QuentaGameLib::MigrationCodeVerifyResult& result,
                                              std::function<void()> confirmed) {
    UI::LoadingSign::SetEnable(false);
    // The migration goes on only when the popup calls this back. The sign returns first, since
    // another wait begins with `confirmed`.
    RequestMigrationConfirmController::Open(result, [confirmed = std::move(confirmed)] {
        UI::LoadingSign::SetEnable(true);
        Extensions::ActionExtension::SafeCall(confirmed);
    });
}

void RequestMigrationLogic::OnVerifyFailure(std::int32_t errorCode, const std::string& /*errorDescription*/) {
    ShowGameLibFailure(errorCode);
}

void RequestMigrationLogic::OnGameLibServerMaintenance() {
    UI::LoadingSign::SetEnable(false);
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(ServiceMaintenanceKey), nullptr);
}

void RequestMigrationLogic::OnMigrationFailure(std::int32_t errorCode,
                                               const std::string& /*errorDescription*/) {
    ShowGameLibFailure(errorCode);
}

void RequestMigrationLogic::OnMigrationSuccess() {
    UI::LoadingSign::SetEnable(false);
    // The data goes on OK even when the entry behind the dialog has gone meanwhile.
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(SucceededKey), [close = onMigrationSucceeded] {
        dropOldAccountData();
        Extensions::ActionExtension::SafeCall(close);
    });
}

// Static, so that the success dialog can call it without holding the object.
void RequestMigrationLogic::dropOldAccountData() {
    App::ClientData::UserDataCacher::DeleteCache();
    Core::Manager::DataManager::Instance().MusicFlags()->DeleteTable();
}

}  // namespace Brevant::Scenes::Migration
