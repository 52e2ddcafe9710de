/*
 * Opens a popup, plays the mission-clear sound and fills the view from the caller's data plus the
 * tower mission's step icon.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerTotalRewardGetController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIPopupEventTowerTotalRewardGetController* UIPopupEventTowerTotalRewardGetController::Open(
    std::function<void()> onFinish, UIPopupEventTowerTotalRewardGetView::ClassData data) {
    // onFinish is not moved here, as Show still needs it below.
    auto* popup = TowerPopup::Make<UIPopupEventTowerTotalRewardGetController>(ContentPath, onFinish);
    // On failure no sound is played and Show is not reached.
    if (!popup) {
        return nullptr;
    }
    TowerPopup::Show(*popup, Localizer::LocalizeUtil::GetString("PrefabEvent_0003"), std::move(onFinish));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    // Replaces whatever icon the caller put in data, and must come before SetUI reads it.
    data.spriteStepIcon = Core::Manager::DataManager::Instance().GetMissions().EventTower().spriteStepIcon;
    if (popup->view) {
        popup->view->SetUI(data);
    }
    return popup;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
