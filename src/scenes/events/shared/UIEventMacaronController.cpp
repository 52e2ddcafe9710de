#include "scenes/events/shared/UIEventMacaronController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"

namespace Brevant::Scenes::Events {

namespace {

UIEventMacaronController* placePage(Engine::Transform* parent) {
    const auto page = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(UIEventMacaronController::PagePath);
    if (page) {
        Engine::SceneObject* placed = page->Instantiate(parent);
        if (auto* controller = placed->GetComponent<UIEventMacaronController>()) {
            return controller;
        }
        Engine::Destroy(placed);
    }
    Debug::LogWarning(std::string("UIEventMacaronController: no page at ") + UIEventMacaronController::PagePath);
    return Engine::SceneObject::Create("EventMacaronPage")->AddComponent<UIEventMacaronController>();
}

}  // namespace

UIEventMacaronController* UIEventMacaronController::Open(Engine::Transform* parent,
                                                         std::function<void()> onClickGacha) {
    UIEventMacaronController* page = placePage(parent);
    page->onClickGacha = std::move(onClickGacha);
    if (page->view) {
        page->view->SetEventFinishedImageEnabled(nullptr);
    }
    return page;
}

void UIEventMacaronController::PlayClear(App::ClientData::Missions&, std::function<void()> finish) {
    Extensions::ActionExtension::SafeCall(finish);
}

void UIEventMacaronController::OnClickGacha() {
    Extensions::ActionExtension::SafeCall(onClickGacha);
}

void UIEventMacaronController::OnClickChanceTimeSchedule() {
    UIPopupEventChanceStartConfirmController::Open(ChanceTimeStart);
}

}  // namespace Brevant::Scenes::Events
