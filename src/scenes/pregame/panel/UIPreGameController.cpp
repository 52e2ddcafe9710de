#include "scenes/pregame/panel/UIPreGameController.h"

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"

namespace Brevant::App::PreGame {

void UIPreGameController::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

bool UIPreGameController::IsVisible() const {
    return GetSceneObject()->ActiveSelf();
}

namespace {

std::int32_t currentUnitId() {
    auto& units = Core::Manager::DataManager::Instance().Units;
    return units.Count() > 0 ? units.Current().Id : -1;
}

}  // namespace

void UIPreGameController::CheckLimitationUnit() {
    limitationCheckedUnitId = currentUnitId();
}

void UIPreGameController::CheckLimitationUnitScoreAttack() {
    scoreAttackCheckedUnitId = currentUnitId();
}

}  // namespace Brevant::App::PreGame
