/*
 * Tests a world point against a mask and its parents, and tells the canvas when enabling or
 * disabling a mask changes the structure.
 */
#include "engine/ui/UiMask.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {

bool UiMask::KeepsWorldPoint(Vec2 world, uint64_t epoch) {
    Vec2 local = InversePlacement(epoch).Apply(world);
    const auto& regions = KeptRegions();
    // With no regions nothing is kept, since any_of is false for an empty list.
    bool kept =
        std::any_of(regions.begin(), regions.end(), [local](const Rect& r) { return r.Contains(local); });
    // The parent gets the world point, not the local one, because its regions are in its own
    // units.
    return kept && (!parent_ || parent_->KeepsWorldPoint(world, epoch));
}

void UiMask::OnCreate() {
    LayoutRect::Ensure(GetSceneObject());
}

void UiMask::OnEnable() {
    Canvas::StructureChanged();
}

void UiMask::OnDisable() {
    Canvas::StructureChanged();
}

}  // namespace Engine
