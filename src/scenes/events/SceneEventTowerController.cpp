#include "scenes/events/SceneEventTowerController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Events {

SceneEventTowerController* SceneEventTowerController::Open(App::PreGame::UIPreGameController*,
                                                           App::PreGame::ScenePreGameController* preGame,
                                                           std::function<void()> onClickGacha) {
    auto* page = Engine::SceneObject::Create("EventTowerPage")->AddComponent<SceneEventTowerController>();
    page->preGame = Engine::Ref<App::PreGame::ScenePreGameController>(preGame);
    page->onClickGacha = std::move(onClickGacha);
    page->onViewReady();
    return page;
}

// Its view has nothing to wait for yet: the curtain opens and the pre-game hears of it at once.
void SceneEventTowerController::onViewReady() {
    UI::SceneChange::SetEnable(false, nullptr);
    if (preGame) {
        preGame->showEventPopup();
    }
}

}  // namespace Brevant::Scenes::Events
