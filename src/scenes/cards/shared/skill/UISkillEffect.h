#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI::MemberInfomation::Popup {

// A skill's effect at one level, line by line, or the mark of a skill that cannot be used.
class UISkillEffect : public Engine::Component {
public:
    // "Lv" and the level; slot i shows line i, the slots past the lines hidden. Lines past the slots
    // are dropped.
    void SetEffect(std::int32_t level, const std::vector<std::string>& lines);
    void BeUnusable();

    Engine::Ref<Engine::TextWidget> levelText;
    std::vector<Engine::Ref<Engine::TextWidget>> effectTexts;
    Engine::Ref<Engine::SceneObject> nodeUnusable;
};

}  // namespace Brevant::UI::MemberInfomation::Popup
