#pragma once

#include "engine/core/Ref.h"
#include "scenes/cards/shared/skill/UISkillBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The skill block of a center skill, with the help button shown only when the server holds the help
// picture of the skill's member.
class UICenterSkill : public UISkillBase {
public:
    // skill is a CenterSkill; another skill leaves the help hidden.
    void Set(const Skill& skill, bool buttonEnable, bool withPresetFormat) override;

    Engine::Ref<UIButton> btnHelp;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
