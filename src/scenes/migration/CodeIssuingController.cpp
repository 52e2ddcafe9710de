/*
 * Takes the issuing of a transfer code from the request to the registered password. Open prepares
 * hidden contents and a frame description, init asks for the code, and openWithCode frames the
 * popup once the code has arrived. OnOKClicked then registers the password and opens the
 * confirmation, whose close lets this frame go. The answers may come after the popup has gone, so
 * their callbacks hold a reference to the controller and test it before use.
 */
#include "scenes/migration/CodeIssuingController.h"

#include <string>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "scenes/migration/CodeIssuingConfirmController.h"
#include "scenes/migration/GameLibFailure.h"
#include "scenes/migration/MigrationCodeCopy.h"
#include "ui/popup/UIPopupController.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Migration {

using Localizer::LocalizeUtil;

CodeIssuingController* CodeIssuingController::Open() {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<CodeIssuingController>();
    if (!controller || !controller->view || !controller->view->MigrationCodeText ||
        !controller->view->PasswordInputField) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Hidden until the code is there, so that nothing of an unopened popup shows.
    copy->SetActive(false);
    UI::UIPopupFramePrefab::ClassData popup;
    popup.strTitle = LocalizeUtil::GetString(TitleKey);
    popup.objPopupContents = copy;
    popup.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    popup.strButtonYes = LocalizeUtil::GetString("Common_Ok");
    // Yes goes through onYesSuspend rather than actionYes, so the frame hands over go and waits
    // for it to be called instead of closing at once.
    popup.onYesSuspend = [self = Engine::Ref<CodeIssuingController>(controller)](std::function<void()> go) {
        if (self) {
            self->OnOKClicked(std::move(go));
        }
    };
    controller->init(std::move(popup));
    return controller;
}

void CodeIssuingController::init(UI::UIPopupFramePrefab::ClassData popup) {
    // Stays up until openWithCode or ShowGameLibFailure takes it down.
    UI::LoadingSign::SetEnable(true);
    Engine::Ref<CodeIssuingController> self(this);
    // The prepared frame waits in a shared holder, as the answer's callback must stay copyable.
    auto waiting = std::make_shared<UI::UIPopupFramePrefab::ClassData>(std::move(popup));
    CodeIssuingLogic::RequestCode(
        [self, waiting](const std::string& code) {
            if (self) {
                // Stored before opening, because openWithCode reads the code from the context.
                self->context().migrationCode = code;
                // This empties the shared holder, so the popup can be opened from it only once.
                self->openWithCode(std::move(*waiting));
            }
        },
        [self](std::int32_t code) {
            ShowGameLibFailure(code);
            if (self) {
                // The popup has no frame yet, so the controller is disposed of directly and not
                // closed through view->inner.
                self->Dispose();
            }
        });
}

void CodeIssuingController::openWithCode(UI::UIPopupFramePrefab::ClassData popup) {
    // Undoes the hiding done in Open, now that there is a code to show.
    GetSceneObject()->SetActive(true);
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(popup))) {
        UI::LoadingSign::SetEnable(false);
        refuse(GetSceneObject(), PrefabPath);
        return;
    }
    Engine::Ref<CodeIssuingView> target = view;
    // The listener holds the view, not the controller, and tests it at each change.
    view->PasswordInputField->ValueChanged.Connect([target](const std::string& input) {
        if (target) {
            target->OnValueChanged(input);
        }
    });
    if (view->inner) {
        // The empty field has reported no change yet, so Yes is turned off by hand; OnValueChanged
        // turns it on at 8 characters.
        view->inner->SetActiveButtonYesInteractable(false);
    }
    view->MigrationCodeText->SetText(context().migrationCode);
    UI::LoadingSign::SetEnable(false);
}

void CodeIssuingController::OnOKClicked(std::function<void()> onClose) {
    // Kept in the context because the success callback passes it on from there. After a failure it
    // is not run, so the popup stays with what was typed, and the next press of Yes replaces it.
    context().onEndRegister = std::move(onClose);
    UI::LoadingSign::SetEnable(true);
    Engine::Ref<CodeIssuingController> self(this);
    CodeIssuingLogic::RegisterPassword(
        view->PasswordInputField->Text(),
        [self] {
            UI::LoadingSign::SetEnable(false);
            if (self) {
                CodeIssuingConfirmController::Open(self->context().migrationCode,
                                                   self->context().onEndRegister);
            }
        },
        ShowGameLibFailure);
}

void CodeIssuingController::OnCopyClicked() {
    CopyMigrationCode(view->MigrationCodeText->Text());
}

void CodeIssuingController::OnCancelClicked() {
    context().SetTouchEnable(false);
    if (view->inner) {
        view->inner->PopupClose();
    }
}

void CodeIssuingController::OnMigrationInformation() {
    UI::UIPopupWebviewController::OpenHelpDetail(Define::GameDefine::HelpDetailType::Migration);
}

}  // namespace Brevant::Scenes::Migration
