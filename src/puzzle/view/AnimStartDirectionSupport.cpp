#include "puzzle/view/AnimStartDirectionSupport.h"

#include "player/Helper.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/SupportSkillIcon.h"

namespace Brevant::Scenes::Puzzle {

void AnimStartDirectionSupport::SetIconImage(const App::ClientData::Unit* team,
                                             const App::ClientData::Helper* helper) const {
    if (!team || !helper) {
        return;
    }
    const std::array<const App::ClientData::Member*, 3> members{team->Leader(), team->Support1(),
                                                                team->Support2()};
    for (size_t i = 0; i < members.size(); ++i) {
        if (icons[i] && members[i]) {
            icons[i]->Init(members[i]->MemberId(), members[i]->PassiveSkill().Type(), false);
        }
    }
    if (SupportSkillIcon* lent = icons[3]) {
        lent->Init(helper->MemberId(), helper->PassiveSkill().Type(), true);
    }
    if (icons[0]) {
        icons[0]->SetLeader(true);
    }
}

}  // namespace Brevant::Scenes::Puzzle
