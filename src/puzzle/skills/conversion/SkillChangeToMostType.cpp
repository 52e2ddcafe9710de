#include "puzzle/skills/conversion/SkillChangeToMostType.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace Brevant::Scenes::Puzzle {

// Rank 0 of the members the skill does not aim at, found in the team; a value only the leader's
// pieces keep. The skill preview has no team: the id itself, with the value in every case.
SkillChangeToMostType::Conversion SkillChangeToMostType::mostOtherMember() const {
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eMostType;
    request.targetMemberList = param.targetMember;
    request.priorityNotChain = true;
    const std::vector<BlockItem*> most =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    if (most.empty()) {
        return {};
    }
    const int32_t id = most.front()->MemberID();
    if (AppData::IsSkillViewerMode()) {
        return {id, param.skillValue, nullptr, nullptr};
    }
    const std::optional<int32_t> member = target->FindMember(id);
    return {member, member == target->Leader() ? param.skillValue : 0, nullptr, nullptr};
}

Engine::Routine SkillChangeToMostType::skillExecution() {
    clearHighlights();
    enterFever();
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eTargetType;
    request.targetMemberList = param.targetMember;
    request.sortType = param.sortType;
    request.priorityNotChain = true;
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    for (Engine::Routine steps = convertPicked(picked, [this] { return mostOtherMember(); });
         steps.MoveNext();) {
        co_yield nullptr;
    }
    endConversion();
}

}  // namespace Brevant::Scenes::Puzzle
