/*
 * Opens a popup listing the passive skills of the given cards. Create instantiates the contents,
 * lets the view build its rows and then hands the finished contents to the popup layer.
 */
#include "scenes/cards/shared/UIPopupCardSkillListController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/cards/shared/UIPopupCardSkillListView.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Cards {

UIPopupCardSkillListController* UIPopupCardSkillListController::Create(const App::ClientData::UserCardList& cards) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    const Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    if (!content || !popups) {
        Debug::LogWarning(std::string("UIPopupCardSkillListController: no ") + (!content ? TemplatePath : "popup layer"));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupCardSkillListController>();
    // A template without this component or its linked view cannot show a list; the contents have
    // no frame yet, so they are destroyed here.
    if (!popup || !popup->view) {
        Debug::LogWarning(std::string("UIPopupCardSkillListController: unusable ") + TemplatePath);
        Engine::Destroy(contents);
        return nullptr;
    }
    // The rows are made before the popup opens, so the frame receives contents that already have
    // their final height.
    popup->view->SetList(cards);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = contents;
    popups->OpenPopup(std::move(data));
    return popup;
}

}  // namespace Brevant::Scenes::Cards
