#include "puzzle/view/UISupportSkill.h"

#include "player/Helper.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/SupportSkillIcon.h"

namespace Brevant::Scenes::Puzzle {

void UISupportSkill::Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper) {
    const auto member = [this](Position at, const App::ClientData::Member* one) {
        if (SupportSkillIcon* icon = iconAt(static_cast<int32_t>(at)); icon && one) {
            icon->Init(one->MemberId(), one->PassiveSkill().Type(), false);
        }
    };
    member(Position::Left, team.Support1());
    member(Position::Center, team.Leader());
    member(Position::Right, team.Support2());
    if (SupportSkillIcon* icon = iconAt(static_cast<int32_t>(Position::Support)); icon && helper) {
        icon->Init(helper->MemberId(), helper->PassiveSkill().Type(), true);
    }
}

void UISupportSkill::SetAnimation(int32_t posIdx, int32_t slot, SupportSkillDefine::EAnimState state) const {
    if (SupportSkillIcon* icon = iconAt(posIdx)) {
        icon->SetLeftLimit(LeftLimit);
        icon->SetAnimation(state, slot);
    }
}

void UISupportSkill::MovePosition(int32_t posIdx, int32_t slot) const {
    if (SupportSkillIcon* icon = iconAt(posIdx)) {
        icon->SetLeftLimit(LeftLimit);
        icon->SetMove(slot, 0.0f);
    }
}

SupportSkillIcon* UISupportSkill::iconAt(int32_t posIdx) const {
    return posIdx >= 0 && posIdx < static_cast<int32_t>(icons.size()) ? icons[static_cast<size_t>(posIdx)]
                                                                      : nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
