#include "ui/dialogs/UIDialogView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/objects/CanvasExtension.h"

namespace Brevant::UI {

void UIDialogView::PlayEnter(const std::function<void()>& onEnter) {
    Extensions::ActionExtension::SafeCall(onEnter);
}

void UIDialogView::PlayExit(const std::function<void()>& onExit) {
    Extensions::ActionExtension::SafeCall(onExit);
}

void UIDialogView::InitDisplay(UITouchCheck::Context& context) {
    if (auto* checker = GetSceneObject()->GetComponent<UITouchCheck>()) {
        context.Entry(*checker);
    }
}

void UIDialogView::SetSortingOrder(int baseSortingOrder) {
    auto* canvas = GetSceneObject()->GetComponent<Engine::Canvas>();
    if (!canvas) {
        return;
    }
    canvas->SetSortingOrder(baseSortingOrder);
    Extensions::Objects::CanvasExtension::ToFront(
        *canvas, {static_cast<int>(Define::UIDefine::Priority::Connencting)});
}

}  // namespace Brevant::UI
