/*
 * Fills the support-skill icons from the team and the helper, then passes animation and move
 * requests on to the icon at a position. A position and a display slot are separate numbers: the
 * first picks the icon, the second tells it where to go.
 */
#include "puzzle/view/UISupportSkill.h"

#include "player/Helper.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillIcon.h"

namespace Brevant::Scenes::Puzzle {

void UISupportSkill::Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper) {
    // Ordered as Position is: left, centre, right. The helper's position, 3, lies past the end of
    // this array and is never looked up in it.
    const std::array<const App::ClientData::Member*, 3> members{team.Support1(), team.Leader(),
                                                                team.Support2()};
    for (int32_t at = 0; at < static_cast<int32_t>(Position::Length); ++at) {
        SupportSkillIcon* icon = iconAt(at);
        const bool isHelper = at == static_cast<int32_t>(Position::Support);
        const App::ClientData::Member* member = isHelper ? nullptr : members[static_cast<size_t>(at)];
        if (!icon || (isHelper ? !helper : !member)) {
            // A gap ends the whole set-up: without a second support, positions 0 and 1 are set and
            // the helper's icon is not, even when there is a helper.
            return;
        }
        if (isHelper) {
            icon->Init(helper->MemberId(), helper->PassiveSkill().Type(), true);
        } else {
            icon->Init(member->MemberId(), member->PassiveSkill().Type(), false);
        }
    }
}

void UISupportSkill::SetAnimation(int32_t posIdx, int32_t slot, SupportSkillDefine::EAnimState state) const {
    if (SupportSkillIcon* icon = iconAt(posIdx)) {
        // Handed over before every request, so a changed iconLeftLimit counts from the next one.
        icon->SetLeftLimit(iconLeftLimit);
        icon->SetAnimation(state, slot);
    }
}

void UISupportSkill::MovePosition(int32_t posIdx, int32_t slot) const {
    if (SupportSkillIcon* icon = iconAt(posIdx)) {
        icon->SetLeftLimit(iconLeftLimit);
        icon->SetMove(slot, 0.0f);
    }
}

// Positions outside 0 to 3 give null, which callers treat like an empty place.
SupportSkillIcon* UISupportSkill::iconAt(int32_t posIdx) const {
    return posIdx >= 0 && posIdx < static_cast<int32_t>(icons.size()) ? icons[static_cast<size_t>(posIdx)]
                                                                      : nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
