#pragma once

#include "player/skills/CenterSkill.h"
#include "scenes/cards/shared/skill/UISkillBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI::MemberInfomation::Skill {

// The skill widget of a member's center skill, with the help button of the member's own skill picture
// when the server has one.
class UICenterSkill : public UISkillBase {
public:
    void Set(const App::ClientData::CenterSkill& skill, bool buttonEnable, bool withPresetFormat);

    Engine::Ref<UIButton> btnHelp;
};

}  // namespace Brevant::UI::MemberInfomation::Skill
