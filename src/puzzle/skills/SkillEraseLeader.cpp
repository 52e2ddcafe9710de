/*
 * Erases the target member's pieces, then keeps an AppData setting for that member in force
 * through the effect time while play goes on. The setting is made before the pick, so it also
 * covers the erase and the refill. With no piece to erase, the run still goes through the effect
 * time. Board physics is not touched here, so the run ends through finishRun and not endEraseRun.
 */
#include "puzzle/skills/SkillEraseLeader.h"

#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PuzzlePopupFlags.h"

namespace Brevant::Scenes::Puzzle {

void SkillEraseLeader::keepMembersAway() const {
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
    keepMembersAway();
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
        const auto count = static_cast<int32_t>(picked.size());
        startWait(param.waitForPickUp);
        // Frames with the pause popup open do not count toward this wait.
        while (!waitDone(!PuzzlePopupFlags::IsPauseOpened())) {
            co_yield nullptr;
        }
        for (Engine::Routine marks = markPieces(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        startWait(param.waitForEffect);
        while (!waitDone(!PuzzlePopupFlags::IsPauseOpened())) {
            co_yield nullptr;
        }
        const std::vector<Engine::Vec3> spots = eraseAndScore(picked, false);
        // The refill follows the erase at once, with no waitForAfter in between.
        EditBlockModule(target).AddToBlock(count, spots.front(), param.isMakeBomb, param.makeBombType,
                                           param.forceBombType, spots);
    }
    handPlayBack();
    startWait(param.efxTime);
    while (!EffectSkillEssany::IsDiscardSkill() && !waitDone(Timer::IsTimerUpdateSupport())) {
        co_yield nullptr;
    }
    // Reached on a discard as well as when the effect time runs out.
    EffectSkillEssany::EndLoop();
    // Both lists are cleared and the flag dropped whichever branch keepMembersAway took, so the
    // run need not remember it.
    AppData::InvalidMemberId().clear();
    AppData::AutoEraseMemberId().clear();
    AppData::SetAutoEraseLeader(false);
    finishRun();
}

}  // namespace Brevant::Scenes::Puzzle
