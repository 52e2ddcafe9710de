/*
 * Builds the popup's contents from a template, fills in the rows and hands the result to the popup
 * layer inside a standard frame. Once the contents exist, each failing step destroys them before
 * returning null.
 */
#include "scenes/result/missions/PopUpSecretMissionOpenController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::GameResult::Secret {

PopUpSecretMissionOpenController* PopUpSecretMissionOpenController::Open(OpenedList opened,
                                                                         std::function<void()> onClose) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    const auto layer = UI::UIPopupController::Instance();
    if (!content || !layer) {
        Debug::LogWarning(std::string("PopUpSecretMissionOpen: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<PopUpSecretMissionOpenController>();
    if (!popup) {
        Engine::Destroy(contents);
        return nullptr;
    }
    // Rows are made before the frame is requested, so OpenPopup receives finished contents.
    popup->init(std::move(opened));
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleLabel);
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.objPopupContents = contents;
    data.actionClose = std::move(onClose);
    // When the layer refuses, the contents still belong to this method; popup is a component of
    // them, so it is gone too and null is returned.
    if (!layer->OpenPopup(std::move(data))) {
        Engine::Destroy(contents);
        return nullptr;
    }
    return popup;
}

// The list goes into the context first because SetRows reads it from there.
void PopUpSecretMissionOpenController::init(OpenedList opened) {
    context().OpenSecretMission = std::move(opened);
    view->SetRows(context());
}

}  // namespace Brevant::Scenes::GameResult::Secret
