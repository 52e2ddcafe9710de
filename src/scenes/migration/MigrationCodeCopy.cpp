/*
 * Serves the copy buttons of both issuing popups: the code goes to the native clipboard, then an
 * OK dialog opens with a message from the catalog.
 */
#include "scenes/migration/MigrationCodeCopy.h"

#include "foundation/bridges/nativeutil/NativeUtilitiesPluginInterface.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::Migration {

void CopyMigrationCode(const std::string& code) {
    Solvane::NativeInterfaces::NativeUtilitiesPluginInterface::SetClipBoard(code);
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString("Migration_0001"), nullptr);
}

}  // namespace Brevant::Scenes::Migration
