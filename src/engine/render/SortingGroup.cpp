/*
 * Finds the group that decides a renderer's place, and keeps Rendering's count of enabled groups
 * in step as groups turn on and off.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"

namespace Engine {

const SortingGroup* SortingGroup::OutermostOver(const Transform* transform) {
    const SortingGroup* outermost = nullptr;
    for (const Transform* t = transform; t; t = t->Parent()) {
        const SortingGroup* group = t->GetSceneObject()->GetComponent<SortingGroup>();
        if (group && group->Enabled()) {
            // The walk continues to the root, so a higher enabled group replaces a lower one;
            // disabled groups are passed over.
            outermost = group;
        }
    }
    return outermost;
}

void SortingGroup::OnEnable() {
    Rendering::CountSortingGroup(+1);
}

void SortingGroup::OnDisable() {
    Rendering::CountSortingGroup(-1);
}

}  // namespace Engine
