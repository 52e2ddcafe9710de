/*
 * Works in two halves: it picks, marks, erases and refills, then gives the play back and waits out
 * the effect time. Shared AppData state ties the halves together: the member lists set at the
 * start stay in force through both and are cleared at the end.
 */
#include "puzzle/skills/erase/SkillEraseLeader.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

void SkillEraseLeader::keepMembersAway() const {
    // Fills just one of the two AppData lists, so the mode decides which rule holds.
    if (isAutoErase()) {
        AppData::AutoEraseMemberId() = param.targetMember;
        AppData::SetAutoEraseLeader(true);
    } else {
        AppData::InvalidMemberId() = param.targetMember;
    }
}

// The play runs again while the effect lasts: every touch open and kept, the play clock going.
void SkillEraseLeader::handPlayBack() {
    AppData::SetIsAllCombo(false);
    openAllTouches();
    Timer::SetIsTimerUpdate(true);
}

Engine::Routine SkillEraseLeader::skillExecution() {
    clearHighlights();
    // Comes before refill, so the rule already holds when the new pieces arrive.
    keepMembersAway();
    // Covers the erase alone: handPlayBack switches it off again.
    AppData::SetIsAllCombo(param.isAllCombo);
    enterFever();
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eTargetType;
    request.targetMemberList = param.targetMember;
    request.sortType = param.sortType;
    request.enableMacaron = true;
    request.enableBomb = true;
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    if (!picked.empty()) {
        for (Engine::Routine wait = waitFor(param.waitForPickUp, pauseShut); wait.MoveNext();) {
            co_yield nullptr;
        }
        for (Engine::Routine marks = markThenWaitEffect(picked, true, pauseShut); marks.MoveNext();) {
            co_yield nullptr;
        }
        const std::vector<Engine::Vec3> spots = eraseAndScore(picked, false);
        refill(static_cast<int32_t>(picked.size()), spots);
    }
    // Stands outside the check above: with no piece picked the effect time still runs.
    handPlayBack();
    for (Engine::Routine wait = waitEffectTime(Timer::IsTimerUpdateSupport); wait.MoveNext();) {
        co_yield nullptr;
    }
    EffectSkillEssany::EndLoop();
    // Both lists and the flag are reset whichever mode set them; left filled, they would keep
    // acting on the members after the skill.
    AppData::InvalidMemberId().clear();
    AppData::AutoEraseMemberId().clear();
    AppData::SetAutoEraseLeader(false);
    finishRun();
}

}  // namespace Brevant::Scenes::Puzzle
