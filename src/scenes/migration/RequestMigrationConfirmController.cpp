/*
 * Asks for the final yes to a transfer, with the old account's balances on show. Open checks the
 * template copy, frames it with confirmed as the Yes action, and then writes the two amounts. The
 * result is read only during the call, so the caller need not keep it alive afterwards.
 */
#include "scenes/migration/RequestMigrationConfirmController.h"

#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Migration {

RequestMigrationConfirmController* RequestMigrationConfirmController::Open(
    const QuentaGameLib::MigrationCodeVerifyResult& result, std::function<void()> confirmed) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<RequestMigrationConfirmController>();
    // Both labels are checked before framing, so the writes after it cannot meet an empty
    // reference.
    if (!controller || !controller->view || !controller->view->chargeValue || !controller->view->freeValue) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // A plain Yes action: confirmed receives no continuation, so it has no hold on when this frame
    // closes.
    data.actionYes = std::move(confirmed);
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    controller->view->chargeValue->SetText(std::to_string(result.balance_charge_gem));
    controller->view->freeValue->SetText(std::to_string(result.balance_free_gem));
    return controller;
}

}  // namespace Brevant::Scenes::Migration
