/*
 * Adds a bottom line to the parts the base builds, and hands that line to the base's mode
 * switching and layout.
 */
#include "ui/popup/UIPopupFramePrefab.h"

#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::UI {

UIPopupFramePrefab* UIPopupFramePrefab::Create(Engine::Transform* parent) {
    auto* frame = Engine::SceneObject::Create("UIPopupFrame", parent)->AddComponent<UIPopupFramePrefab>();
    frame->buildParts();
    frame->objBottomLine = makePart("BottomLine", frame->GetTransform(), false);
    frame->objBottomLine->AddComponent<Engine::ImageWidget>()->SetColor({0.75f, 0.68f, 0.58f, 1.0f});
    return frame;
}

void UIPopupFramePrefab::layoutBottomLine(float y, float width) {
    // The base lays its parts out once inside buildParts, before Create has made the line, so the
    // first call finds none.
    if (!objBottomLine) {
        return;
    }
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(objBottomLine.Get());
    rect->SetSizeDelta({width, 2.0f});
    rect->SetAnchoredPosition({0.0f, y});
}

void UIPopupFramePrefab::setUIMode(EnumPopupMode popupMode) {
    applyModeLayout(popupMode, objBottomLine.Get());
}

}  // namespace Brevant::UI
