#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIPopupEventTowerTotalRewardGetController* UIPopupEventTowerTotalRewardGetController::Open(
    std::function<void()> onFinish, UIPopupEventTowerTotalRewardGetView::ClassData data) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(ContentPath);
    Engine::SceneObject* contents = content ? content->Instantiate() : nullptr;
    auto* popup = contents ? contents->GetComponent<UIPopupEventTowerTotalRewardGetController>() : nullptr;
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    if (!popup || !popup->view || !layer) {
        Debug::LogWarning(std::string("UIPopupEventTowerTotalRewardGetController: no popup from ") + ContentPath);
        if (contents) {
            Engine::Destroy(contents);
        }
        Extensions::ActionExtension::SafeCall(onFinish);
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Localizer::LocalizeUtil::GetString("PrefabEvent_0003");
    frame.objPopupContents = contents;
    frame.actionClose = std::move(onFinish);
    frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    layer->OpenPopup(std::move(frame));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    data.spriteStepIcon = Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon;
    popup->view->SetUI(data);
    return popup;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
