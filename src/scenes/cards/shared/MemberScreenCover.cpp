/*
 * Makes a screen fill its parent by clearing its own placement and stretching it, then gives its
 * canvas a sorting order of its own.
 */
#include "scenes/cards/shared/MemberScreenCover.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Brevant::UI::MemberInfomation {

void MemberScreenCover::Cover(Engine::SceneObject& screen, int sortingOrder) {
    Engine::Transform* transform = screen.GetTransform();
    // Without a parent there is no area to fill, so the screen stays untouched, its sorting order
    // included.
    if (!transform->Parent()) {
        return;
    }
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform->SetLocalPosition({});
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&screen);
    // Anchors in opposite corners with zero offsets make the rectangle follow the parent's size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    if (auto* canvas = screen.GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
    }
}

}  // namespace Brevant::UI::MemberInfomation
