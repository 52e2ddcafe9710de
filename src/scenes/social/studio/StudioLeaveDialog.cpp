#include "scenes/social/studio/StudioLeaveDialog.h"

#include <utility>

#include "framework/navigation/ScreenTransitionManager.h"
#include "ui/dialogs/UIDialogYesNo.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Studio {

bool StudioLeaveDialog::CloseFrontPopup() {
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    if (!popups || !popups->GetIsPopupViewing()) {
        return false;
    }
    popups->ClosePopupFlont();
    return true;
}

void StudioLeaveDialog::Open(std::string text, Core::Scene::SceneSwitch::SceneLevel to, std::function<void()> onNo) {
    UI::UIDialogYesNo::Open(
        std::move(text), [to] { Core::Manager::ScreenTransitionManager::SwitchStart(to, 0, true); },
        std::move(onNo));
}

}  // namespace Brevant::Scenes::Studio
