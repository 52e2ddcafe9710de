#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/skill/UISkillBase.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The skill block of a support skill. Its two nodes belong to the screen holding it, which shows them
// itself; the block's own fill leaves them as they are.
class UISupportSkill : public UISkillBase {
public:
    Engine::Ref<Engine::SceneObject> normalNode;
    Engine::Ref<Engine::SceneObject> closeNode;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
