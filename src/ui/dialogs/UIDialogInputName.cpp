#include "ui/dialogs/UIDialogInputName.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "services/calls/profile/ProfileService.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {
namespace {

using Data::TypeMap::Profile::ProfileChangeNameDataRes;

void sendToGameServer(const std::string& name, std::function<void()> onAccepted,
                      std::function<void(const std::string& reason)> onRefused) {
    Data::Service::Profile::ProfileService::RequestUpdateName(
        name,
        [onAccepted = std::move(onAccepted)](const std::optional<ProfileChangeNameDataRes>&) {
            Extensions::ActionExtension::SafeCall(onAccepted);
        },
        [onRefused = std::move(onRefused)](const Solvane::Http::DorroResError& error,
                                           const std::optional<ProfileChangeNameDataRes>&) {
            Extensions::ActionExtension::SafeCall(onRefused, error.reason);
        });
}

// Blank means nothing is left once the spaces and the ideographic spaces are taken out.
bool isBlank(const std::string& name) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string rest = name;
    for (std::size_t at = rest.find(kIdeographicSpace); at != std::string::npos;
         at = rest.find(kIdeographicSpace)) {
        rest.erase(at, kIdeographicSpace.size());
    }
    return rest.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

UIDialogInputName* UIDialogInputName::Open(std::function<void()> didOK) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* dialog = copy->GetComponent<UIDialogInputName>();
    if (!dialog) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    UIPopupFramePrefab::ClassData data;
    data.strTitle = "";
    data.objPopupContents = copy;
    data.actionClose = [dialog = Engine::Ref<UIDialogInputName>(dialog)] {
        if (dialog) {
            dialog->OnClickOK();
        }
    };
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::TopBottomLineMini;
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    dialog->init(std::move(didOK));
    return dialog;
}

char32_t UIDialogInputName::ValidateInput(const std::string& /*text*/, std::size_t /*position*/,
                                          char32_t added) {
    const bool surrogateHalf = added >= 0xD800 && added <= 0xDFFF;
    const bool outsideBasicPlane = added > 0xFFFF;
    return surrogateHalf || outsideBasicPlane ? U'\0' : added;
}

void UIDialogInputName::init(std::function<void()> didOK) {
    if (!popup) {
        popup = GetSceneObject()->GetComponent<UIPopupInner>();
    }
    if (popup) {
        popup->SetActiveBottomCloaseButton(false);
    }
    onOK = std::move(didOK);
    if (!requestUpdateName) {
        requestUpdateName = sendToGameServer;
    }
    if (inputField) {
        inputField->SetValidator(ValidateInput);
        inputField->EditEnded.Connect([self = Engine::Ref<UIDialogInputName>(this)](const std::string&) {
            if (self) {
                self->OnChangeUserName();
            }
        });
    }
}

void UIDialogInputName::OnChangeUserName() {
    const std::string name = inputField->Text();
    if (isBlank(name)) {
        inputField->SetText(playerName);
        return;
    }
    if (name == playerName) {
        return;
    }
    Engine::Ref<UIDialogInputName> self(this);
    requestUpdateName(
        name,
        [self, name] {
            if (self) {
                self->accepted(name);
            }
        },
        [](const std::string& reason) {
            Debug::LogError(reason);
            UIDialogOk::Open(reason, nullptr);
        });
}

void UIDialogInputName::accepted(const std::string& name) {
    playerName = name;
    if (popup) {
        popup->SetActiveBottomCloaseButton(true);
    }
}

void UIDialogInputName::OnClickOK() {
    Extensions::ActionExtension::SafeCall(onOK);
}

void UIDialogInputName::OnDestroy() {
    onOK = nullptr;
}

}  // namespace Brevant::UI
