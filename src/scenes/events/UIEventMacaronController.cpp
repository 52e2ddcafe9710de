/*
 * Creates the macaron event page on a new scene object and stores the caller's onClickGacha in it
 * before returning the page; the top UI is handed over separately through SetGameController.
 */
#include "scenes/events/UIEventMacaronController.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Events {

UIEventMacaronController* UIEventMacaronController::Open(App::PreGame::ScenePreGameView*,
                                                         App::PreGame::ScenePreGameController*,
                                                         std::function<void()> onClickGacha) {
    auto* page = Engine::SceneObject::Create("EventMacaronPage")->AddComponent<UIEventMacaronController>();
    page->onClickGacha = std::move(onClickGacha);
    return page;
}

}  // namespace Brevant::Scenes::Events
