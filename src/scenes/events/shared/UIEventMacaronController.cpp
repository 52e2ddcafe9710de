#include "scenes/events/shared/UIEventMacaronController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Events {

UIEventMacaronController* UIEventMacaronController::Open(App::PreGame::ScenePreGameView*,
                                                         std::function<void()> onClickGacha) {
    auto* page = Engine::SceneObject::Create("EventMacaronPage")->AddComponent<UIEventMacaronController>();
    page->onClickGacha = std::move(onClickGacha);
    return page;
}

void UIEventMacaronController::PlayClear(App::ClientData::Missions&, std::function<void()> finish) {
    Extensions::ActionExtension::SafeCall(finish);
}

void UIEventMacaronController::OnClickGacha() {
    Extensions::ActionExtension::SafeCall(onClickGacha);
}

}  // namespace Brevant::Scenes::Events
