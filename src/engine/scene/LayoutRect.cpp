#include "engine/scene/LayoutRect.h"

#include "engine/scene/Transform.h"

namespace Engine {

void LayoutRect::SetAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_) {
        return;
    }
    anchorMin_ = anchor;
    markChanged();
}

void LayoutRect::SetAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_) {
        return;
    }
    anchorMax_ = anchor;
    markChanged();
}

void LayoutRect::SetSize(float width, float height) {
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    markChanged();
    for (ILayoutRectListener* listener : GetSceneObject()->GetComponents<ILayoutRectListener>()) {
        listener->OnLayoutRectResized();
    }
}

void LayoutRect::markChanged() {
    GetTransform()->SetHasChanged(true);
}

}  // namespace Engine
