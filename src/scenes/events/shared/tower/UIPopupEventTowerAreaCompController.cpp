/*
 * Opens the area-complete popup, plays the mission clear sound and fills the view, in that order.
 * When the popup cannot be made, it returns null before any sound is played.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"

#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "scenes/events/shared/tower/TowerPopup.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

UIPopupEventTowerAreaCompController* UIPopupEventTowerAreaCompController::Open(
    bool isOpenHard, std::function<void()> onFinish, const UIPopupEventTowerAreaCompView::ClassData& data) {
    auto* popup = TowerPopup::Make<UIPopupEventTowerAreaCompController>(ContentPath, onFinish);
    if (!popup) {
        return nullptr;
    }
    // onFinish may be moved here, as this is its last use.
    TowerPopup::Show(*popup, " ", std::move(onFinish));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMissionClear);
    if (popup->view) {
        popup->view->SetUI(data, isOpenHard);
    }
    return popup;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
