/*
 * Asks the player by a yes/no popup whether to end the application. The Yes action goes to
 * ApplicationManager, and the close action hands control back to the caller through its callback.
 */
#include "framework/QuitDialog.h"

#include <string>

#include "foundation/ActionExtension.h"
#include "framework/ApplicationManager.h"
#include "ui/UIPopupController.h"

namespace Brevant::Core::Scene {
namespace {

// The dialog's texts by catalog key.
std::string catalogText(const char* key) {
    return key;
}

}  // namespace

void QuitDialog::Open(std::function<void()> onCanceled) {
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strInnerText = catalogText(TextKey);
    data.strButtonYes = catalogText(YesKey);
    data.strButtonNo = catalogText(NoKey);
    data.actionYes = [] { Manager::ApplicationManager::QuitGame(); };
    // The callback moves into the popup's data, as the popup outlives this call.
    data.actionClose = [onCanceled = std::move(onCanceled)] {
        Extensions::ActionExtension::SafeCall(onCanceled);
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
}

}  // namespace Brevant::Core::Scene
