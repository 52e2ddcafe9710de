#include "scenes/pregame/panel/UIPreGameController.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

void UIPreGameController::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

bool UIPreGameController::IsVisible() const {
    return GetSceneObject()->ActiveSelf();
}

}  // namespace Brevant::App::PreGame
