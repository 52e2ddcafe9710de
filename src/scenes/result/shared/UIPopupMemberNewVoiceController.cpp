/*
 * Builds the popup's contents from a template, hands them to the shared popup frame and then has
 * the view fill its rows.
 */
#include "scenes/result/shared/UIPopupMemberNewVoiceController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

UIPopupMemberNewVoiceController* UIPopupMemberNewVoiceController::Open(
    std::vector<UIPopupMemberNewVoiceView::ClassData> rows, std::function<void()> close) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    // On this and the next early return `close` is never run, so a caller that continues from it
    // has to check for null.
    if (!content) {
        Debug::LogWarning(std::string("UIPopupMemberNewVoiceController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupMemberNewVoiceController>();
    if (!popup) {
        // The instance has not been handed to a popup frame yet, so it must be destroyed here or
        // it would be left behind.
        Engine::Destroy(contents);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleLabel);
    data.objPopupContents = contents;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(close);
    UI::UIPopupController::Instance()->OpenPopup(std::move(data));
    // Runs after OpenPopup, so the view's fill routine starts once the frame has been given the
    // contents.
    popup->init(std::move(rows));
    return popup;
}

void UIPopupMemberNewVoiceController::init(std::vector<UIPopupMemberNewVoiceView::ClassData> rows) {
    view->Init(std::move(rows));
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
