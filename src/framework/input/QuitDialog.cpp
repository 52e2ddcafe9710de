/*
 * Fills a yes/no popup with localized texts and opens it through the popup controller, with Yes
 * bound to QuitGame.
 */
#include "framework/input/QuitDialog.h"

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/ApplicationManager.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {

void QuitDialog::Open(std::function<void()> onCanceled) {
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strInnerText = Localizer::LocalizeUtil::GetString(TextKey);
    data.strButtonYes = Localizer::LocalizeUtil::GetString(YesKey);
    data.strButtonNo = Localizer::LocalizeUtil::GetString(NoKey);
    data.actionYes = [] { Manager::ApplicationManager::QuitGame(); };
    // The close action owns the callback, so it stays valid after Open has returned. SafeCall
    // allows for an unset one.
    data.actionClose = [onCanceled = std::move(onCanceled)] {
        Extensions::ActionExtension::SafeCall(onCanceled);
    };
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
}

}  // namespace Brevant::Core::Scene
