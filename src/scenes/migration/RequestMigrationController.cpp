/*
 * Takes the transfer code and password on the new device and starts their check. Open frames the
 * popup at once, then connects the two fields to the view, which is told of each change. Yes hands
 * both texts to the context's BeginVerify.
 */
#include "scenes/migration/RequestMigrationController.h"

#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Migration {

RequestMigrationController* RequestMigrationController::Open() {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<RequestMigrationController>();
    // Both fields are needed: listenToInputs and OnOKClicked use them without checking again.
    if (!controller || !controller->view || !controller->view->MigrationCodeText ||
        !controller->view->PasswordInputField) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // The suspended form of Yes keeps the frame open and passes go along, so a code that is turned
    // down can leave the popup in place.
    data.onYesSuspend = [self =
                             Engine::Ref<RequestMigrationController>(controller)](std::function<void()> go) {
        if (self) {
            self->OnOKClicked(std::move(go));
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Connected only after the frame has accepted the contents, so a refused copy carries no
    // listeners.
    controller->listenToInputs();
    if (controller->view->inner) {
        // No change has been reported for the fields yet, so the starting state is set by hand.
        controller->view->inner->SetActiveButtonYesInteractable(false);
    }
    return controller;
}

void RequestMigrationController::OnOKClicked(std::function<void()> onClose) {
    // The texts are read at the press, and onClose goes with them, which leaves the closing of the
    // popup to the context.
    context().BeginVerify(view->MigrationCodeText->Text(), view->PasswordInputField->Text(),
                          std::move(onClose));
}

void RequestMigrationController::listenToInputs() {
    // The listeners capture the view by reference and test it, so a change that arrives after the
    // view has gone does nothing.
    Engine::Ref<RequestMigrationView> target = view;
    view->MigrationCodeText->ValueChanged.Connect([target](const std::string& input) {
        if (target) {
            target->OnMigrationCodeChanged(input);
        }
    });
    view->PasswordInputField->ValueChanged.Connect([target](const std::string& input) {
        if (target) {
            target->OnPasswordChanged(input);
        }
    });
}

}  // namespace Brevant::Scenes::Migration
