#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "player/skills/SupportSkill.h"
#include "scenes/cards/shared/skill/UISkillBase.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The skill widget of a member's support skill (not the play's support-skill mark).
class UISupportSkill : public UISkillBase {
public:
    void Set(const App::ClientData::SupportSkill& skill, bool buttonEnable, bool withPresetFormat) {
        UISkillBase::Set(skill, buttonEnable, withPresetFormat);
    }

    // The template's open and closed looks, which the screens holding the widget switch.
    Engine::Ref<Engine::SceneObject> normalNode;
    Engine::Ref<Engine::SceneObject> closeNode;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
