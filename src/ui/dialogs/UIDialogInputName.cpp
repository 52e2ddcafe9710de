/*
 * Takes a player's name inside a popup frame. Typed characters pass ValidateInput, and an ended
 * edit goes to OnChangeUserName, which hands a name that is neither blank nor unchanged to
 * requestUpdateName. Acceptance stores it in playerName and shows the close button that init hid.
 * The frame's close then reaches onOK through OnClickOK.
 */
#include "ui/dialogs/UIDialogInputName.h"

#include <string_view>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

UIDialogInputName* UIDialogInputName::Open(std::function<void()> didOK, NameRequest onSubmit) {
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
    // didOK is held by the dialog, not by the frame, so it runs only if the dialog still exists
    // when the frame reports its close.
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
    dialog->init(std::move(didOK), std::move(onSubmit));
    return dialog;
}

bool UIDialogInputName::IsBlank(const std::string& name) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string rest = name;
    // The ideographic space is a sequence of several bytes in UTF-8, so it is erased as a whole
    // before plain spaces are tested. An empty name counts as blank too.
    for (std::size_t at = rest.find(kIdeographicSpace); at != std::string::npos;
         at = rest.find(kIdeographicSpace)) {
        rest.erase(at, kIdeographicSpace.size());
    }
    return rest.find_first_not_of(' ') == std::string::npos;
}

char32_t UIDialogInputName::ValidateInput(const std::string& /*text*/, std::size_t /*position*/,
                                          char32_t added) {
    const bool surrogateHalf = added >= 0xD800 && added <= 0xDFFF;
    const bool outsideBasicPlane = added > 0xFFFF;
    // A zero stands for a refused character: U+1F600 lies above 0xFFFF and gives 0, while U+3042
    // comes back unchanged.
    return surrogateHalf || outsideBasicPlane ? U'\0' : added;
}

void UIDialogInputName::init(std::function<void()> didOK, NameRequest onSubmit) {
    if (!popup) {
        popup = GetSceneObject()->GetComponent<UIPopupInner>();
    }
    if (popup) {
        popup->SetActiveBottomCloaseButton(false);
    }
    onOK = std::move(didOK);
    requestUpdateName = std::move(onSubmit);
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
    if (IsBlank(name)) {
        // Blank input is replaced by the name held in playerName, and no request is sent.
        inputField->SetText(playerName);
        return;
    }
    if (name == playerName) {
        return;
    }
    // The answer may come after the dialog has gone. The name is captured by value, so the one
    // stored is the one sent, whatever the field holds by then.
    Engine::Ref<UIDialogInputName> self(this);
    Extensions::ActionExtension::SafeCall(
        requestUpdateName, name,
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
