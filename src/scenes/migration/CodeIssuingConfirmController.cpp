/*
 * Shows an issued code in a popup of its own and copies it on a tap. Open fills in a copy of the
 * template and hands it to the popup frame, with OnClosed as the close action. The copy button
 * reads the code back from the label, so no second copy of it is kept.
 */
#include "scenes/migration/CodeIssuingConfirmController.h"

#include <utility>

#include "scenes/migration/MigrationCodeCopy.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Migration {

CodeIssuingConfirmController* CodeIssuingConfirmController::Open(const std::string& migrationCode,
                                                                 std::function<void()> OnClosed) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<CodeIssuingConfirmController>();
    // Checked up front, as the label is used without a further check here and in OnCopyClicked.
    if (!controller || !controller->view || !controller->view->MigrationCodeText) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    controller->view->MigrationCodeText->SetText(migrationCode);
    UI::UIPopupFramePrefab::ClassData data;
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(OnClosed);
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return controller;
}

void CodeIssuingConfirmController::OnCopyClicked() {
    CopyMigrationCode(view->MigrationCodeText->Text());
}

}  // namespace Brevant::Scenes::Migration
