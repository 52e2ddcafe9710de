/*
 * Makes one toggle per character id under this object and later finds a toggle by its id to set
 * it. Creating again first disposes of the earlier toggles, and the refs in children are what both
 * the lookup and the disposal walk through.
 */
#include "scenes/pregame/helpers/UIPopupHelperFilterGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::App::PreGame {

void UIPopupHelperFilterGroup::Create(const std::vector<std::int32_t>& characters, OnSelected onSelected) {
    dispose();
    if (!memberTemplate) {
        return;
    }
    for (std::int32_t character : characters) {
        Engine::SceneObject* made = memberTemplate->Instantiate(GetTransform());
        made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* toggle = made->GetComponent<UIFilterMember>();
        // An object without the toggle component is destroyed at once, so children holds usable
        // toggles only.
        if (!toggle) {
            Engine::Destroy(made);
            continue;
        }
        toggle->Init(character);
        toggle->EventOnClick = onSelected;
        children.emplace_back(toggle);
    }
}

bool UIPopupHelperFilterGroup::SetFilter(std::int32_t personalMstId, bool select) {
    for (const auto& child : children) {
        // The ref is tested first because a toggle may be gone while its entry remains.
        if (child && child->PersonalMstId == personalMstId) {
            child->SetIsOn(select);
            return true;
        }
    }
    return false;
}

void UIPopupHelperFilterGroup::dispose() {
    for (const auto& child : children) {
        if (child) {
            child->Dispose();
        }
    }
    children.clear();
}

void UIPopupHelperFilterGroup::OnDestroy() {
    dispose();
}

}  // namespace Brevant::App::PreGame
