#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

UIPopupFramePrefab* UIPopupFramePrefab::Create(Engine::Transform* parent) {
    auto* frame = Engine::SceneObject::Create("UIPopupFrame", parent)->AddComponent<UIPopupFramePrefab>();
    frame->buildParts();
    frame->objBottomLine = makePart("BottomLine", frame->GetTransform(), false);
    return frame;
}

void UIPopupFramePrefab::setUIMode(EnumPopupMode popupMode) {
    applyModeLayout(popupMode, objBottomLine.Get());
}

}  // namespace Brevant::UI
