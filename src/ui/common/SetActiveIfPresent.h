#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// A part a page's template may lack is shown or hidden when it is there.
inline void SetActiveIfPresent(const Engine::Ref<Engine::SceneObject>& node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

}  // namespace Brevant::UI
