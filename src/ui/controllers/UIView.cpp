/*
 * Both methods look up a component on the view's own object, and when it is missing they log an
 * error and change nothing.
 */
#include "ui/controllers/UIView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"

namespace Brevant::UI {

void UIView::InitDisplay(UITouchCheck::Context& context) {
    auto* checker = GetSceneObject()->GetComponent<UITouchCheck>();
    if (!checker) {
        Debug::LogError("UIView needs a UITouchCheck on its object", this);
        return;
    }
    context.Entry(*checker);
}

void UIView::SetSortingOrder(int baseSortingOrder) {
    // Tested before the canvas is looked up, so a view that keeps its own order logs no error for
    // lacking one.
    if (!isFixedSortOrder) {
        return;
    }
    auto* canvas = GetSceneObject()->GetComponent<Engine::Canvas>();
    if (!canvas) {
        Debug::LogError("UIView needs a Canvas on its object", this);
        return;
    }
    canvas->SetSortingOrder(baseSortingOrder);
}

}  // namespace Brevant::UI
