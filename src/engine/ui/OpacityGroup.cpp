/*
 * Holds a group's settings and works out what it inherits by walking up the parent_ links. The
 * walk ends after a group that ignores its parents, whose own value still counts. Changes that
 * alter the nesting are reported to the canvas.
 */
#include "engine/ui/OpacityGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/IGroupListener.h"

namespace Engine {

void OpacityGroup::SetAlpha(float alpha) {
    // Tested before the clamp, which would let it through because its comparisons are all false.
    if (std::isnan(alpha)) {
        Log::Error("An opacity group refuses an alpha that is not a number: " + Name());
        return;
    }
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void OpacityGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) {
        return;
    }
    // Stored before the listeners are told, so one that asks the group sees the new value.
    interactable_ = interactable;
    for (IGroupListener* listener : GetSceneObject()->GetComponentsInChildren<IGroupListener>(true)) {
        listener->OnGroupInteractableChanged();
    }
}

void OpacityGroup::SetIgnoreParentGroups(bool ignore) {
    ignoreParents_ = ignore;
    Canvas::StructureChanged();
}

float OpacityGroup::InheritedAlpha() const {
    float alpha = 1.0f;
    for (const OpacityGroup* g = this; g; g = g->ignoreParents_ ? nullptr : g->parent_) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g->alpha_;
    }
    return alpha;
}

bool OpacityGroup::InheritedBlocksHits() const {
    for (const OpacityGroup* g = this; g; g = g->ignoreParents_ ? nullptr : g->parent_) {
        if (!g->blocksHits_) {
            return false;
        }
    }
    return true;
}

void OpacityGroup::OnEnable() {
    Canvas::StructureChanged();
}

void OpacityGroup::OnDisable() {
    Canvas::StructureChanged();
}

}  // namespace Engine
