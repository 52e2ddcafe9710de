#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI::MemberInfomation::Popup {

// One skill's effects at a level in a growth popup, or the mark that the member cannot use it yet.
class UISkillEffect : public Engine::Component {
public:
    // The strings in the first slots, the slots past them hidden; the template holds a slot a string.
    void SetEffect(std::int32_t level, const std::vector<std::string>& effects);
    void BeUnusable();

    Engine::Ref<Engine::TextWidget> levelText;
    std::vector<Engine::Ref<Engine::TextWidget>> effectTexts;
    Engine::Ref<Engine::SceneObject> nodeUnusable;
};

}  // namespace Brevant::UI::MemberInfomation::Popup
