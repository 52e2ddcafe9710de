/*
 * Opens a framed message with a single way out, refusing the copy if its controller is missing or
 * no frame opens.
 */
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"

#include <utility>

#include "scenes/draws/shared/popup/GachaPopupFrame.h"

namespace Brevant::Scenes::Gacha::Popup {

GachaPopUpCompleteController* GachaPopUpCompleteController::Open(Action onOK) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* complete = copy->GetComponent<GachaPopUpCompleteController>();
    if (!complete) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // With no Yes action the frame takes its Normal mode, so onOK is passed as the close action.
    if (!OpenGachaPopupFrame(copy, "", std::move(onOK), nullptr)) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return complete;
}

}  // namespace Brevant::Scenes::Gacha::Popup
