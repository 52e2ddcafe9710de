/*
 * Ties a layout component to the rectangle on its object: makes sure one exists on creation, then
 * registers with it when enabled and withdraws when disabled.
 */
#include "engine/layout/LayoutPart.h"

#include "engine/layout/ILayoutController.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {

LayoutRect* LayoutPart::Rect() const {
    return GetTransform() ? GetTransform()->GetLayoutRect() : nullptr;
}

// A disabled or inactive part keeps its changed settings without asking for a layout.
void LayoutPart::SetDirty() {
    if (LayoutRect* rect = Rect(); rect && IsActiveAndEnabled()) {
        rect->MarkForLayout();
    }
}

void LayoutPart::OnCreate() {
    LayoutRect::Ensure(GetSceneObject());
}

void LayoutPart::OnEnable() {
    LayoutRect* rect = Rect();
    if (!rect) {
        return;
    }
    // The casts find which roles the derived class has; a layout group has both and is registered
    // under each.
    if (auto* element = dynamic_cast<ILayoutElement*>(this)) {
        rect->AddLayoutElement(element);
    }
    if (auto* controller = dynamic_cast<ILayoutController*>(this)) {
        rect->AddLayoutController(controller);
    }
}

void LayoutPart::OnDisable() {
    LayoutRect* rect = Rect();
    if (!rect) {
        return;
    }
    if (auto* element = dynamic_cast<ILayoutElement*>(this)) {
        rect->RemoveLayoutElement(element);
    }
    if (auto* controller = dynamic_cast<ILayoutController*>(this)) {
        rect->RemoveLayoutController(controller);
    }
}

}  // namespace Engine
