#include "scenes/home/shared/PresentBoxMainController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI::PresentBox {

PresentBoxMainController* PresentBoxMainController::Open(
    std::shared_ptr<App::ClientData::PresentRecordModel> presents, UIHeaderController* header) {
    auto* box = Engine::SceneObject::Create(PopupName)->AddComponent<PresentBoxMainController>();
    box->presents = std::move(presents);
    box->header = header;
    return box;
}

void PresentBoxMainController::ReceivePresents() {
    Extensions::ActionExtension::SafeCall(OnPresentReceived, true);
}

void PresentBoxMainController::Quit() {
    Extensions::ActionExtension::SafeCall(OnQuit);
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::UI::PresentBox
