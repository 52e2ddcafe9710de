/*
 * Builds the maintenance notice and leads the player out of the session once it is closed.
 */
#include "network/wrapper/MaintenanceDialog.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/StringExtension.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "network/NetworkManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Core::Manager {

std::string MaintenanceDialog::Text(const Data::TypeMap::MaintenanceRes::ServerState& maintenance) {
    const std::string end = maintenance.endTime.empty() ? std::string("未定") : maintenance.endTime;
    // With start "10:00", no end and detail "a", the player reads "10:00～未定" and "a" on the line
    // below.
    return Solvane::CompositeFormat::Format("{0}～{1}\n{2}", maintenance.startTime, end,
                                            Extensions::StringExtension::ToNewLine(maintenance.detail));
}

void MaintenanceDialog::Open(const Data::TypeMap::MaintenanceRes::ServerState& maintenance) {
    // The text is finished before the dialog opens and the callback captures nothing, so the
    // server state need not outlive this call.
    UI::UIDialogOk::Open(Text(maintenance), [] {
        NetworkManager::Logout();
        ScreenTransitionManager::ReturnTitleScene();
    });
}

}  // namespace Brevant::Core::Manager
