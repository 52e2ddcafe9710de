#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Cards {

// The card sort and filter popup's two views in one frame, one shown at a time: the top view (sort key,
// order, rarity stars, state filters) and the skill view (the passive-skill kinds).
class UIPopupCardFilterView : public Engine::Component {
public:
    enum class ViewMode : std::int32_t { Top = 0, Skill = 1 };

    void OnClickToSkill() { show(ViewMode::Skill); }
    void ShowTop() { show(ViewMode::Top); }
    ViewMode Mode() const { return viewMode; }

    Engine::Ref<Engine::SceneObject> objTop;
    Engine::Ref<Engine::SceneObject> objSkill;

private:
    void show(ViewMode mode);

    ViewMode viewMode = ViewMode::Top;
};

}  // namespace Brevant::Scenes::Cards
