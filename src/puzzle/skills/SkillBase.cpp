/*
 * Holds the steps that executors string together into a run: mark, wait, erase, score, refill,
 * finish. A run is one routine kept in `enumurator`; stopping it leaves that routine in place, so
 * the next start resumes it, and nested steps are advanced by hand to keep their place too. The
 * waits here share `waitTimer`, so only one may be in progress at a time. beginEraseRun and
 * endEraseRun belong together, and finishing comes last because Dispose drops the run's callbacks
 * and routine.
 */
#include "puzzle/skills/SkillBase.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PuzzlePopupFlags.h"

namespace Brevant::Scenes::Puzzle {

void SkillBase::Dispose() {
    coroutine = {};
    enumurator.reset();
    ScoreCalcFunc = nullptr;
    ForceEnterFeverFunc = nullptr;
    GroupingFunc = nullptr;
    OnFinish = nullptr;
}

void SkillBase::runRoutine(const std::function<Engine::Routine()>& makeRoutine) {
    if (!enumurator) {
        enumurator = makeRoutine();
    }
    coroutine = StartRoutine(enumurator);
}

void SkillBase::stopRoutine() {
    if (coroutine) {
        StopRoutine(coroutine);
        coroutine = {};
    }
}

Engine::Routine SkillBase::waitFor(float seconds, Counts counts) {
    waitTimer.Set(seconds, false);
    // Update comes before the yield, so a wait that is already over costs no frame. The delta is
    // passed even in a frame that does not count; the flag tells the timer so.
    while (!waitTimer.Update(FrameTime::Current().delta, counts ? counts() : true)) {
        co_yield nullptr;
    }
}

bool SkillBase::pauseShut() {
    return !PuzzlePopupFlags::IsPauseOpened();
}

Engine::Routine SkillBase::waitEffectTime(Counts counts) {
    waitTimer.Set(param.efxTime, false);
    // The discard test comes first, so a discarded effect ends the wait at the next step whatever
    // time is left.
    while (!EffectSkillEssany::IsDiscardSkill() &&
           !waitTimer.Update(FrameTime::Current().delta, counts ? counts() : true)) {
        co_yield nullptr;
    }
}

void SkillBase::clearHighlights() const {
    if (!target) {
        return;
    }
    for (BlockItem* piece : target->Blocks()) {
        piece->HighLight(false);
    }
}

// The list is taken by value because the routine runs on after the call that made it, and a
// reference could dangle across yields.
Engine::Routine SkillBase::markPieces(std::vector<BlockItem*> pieces, bool highlight) {
    for (BlockItem* piece : pieces) {
        if (highlight) {
            piece->HighLight(true);
        }
        if (target) {
            target->EmitSkillEmphasisEffect(EffectManager::E_SkillEmphasisEffect::eWaterRing,
                                            piece->Position(), nullptr);
        }
        // The step also follows the last piece, so marking five sorted pieces takes five steps.
        if (param.sortType != PickupFilter::ESortType::eNon) {
            for (Engine::Routine wait = waitFor(MarkStep); wait.MoveNext();) {
                co_yield nullptr;
            }
        }
    }
}

Engine::Routine SkillBase::markThenWaitEffect(std::vector<BlockItem*> picked, bool highlight, Counts counts) {
    for (Engine::Routine marks = markPieces(std::move(picked), highlight); marks.MoveNext();) {
        co_yield nullptr;
    }
    for (Engine::Routine wait = waitFor(param.waitForEffect, counts); wait.MoveNext();) {
        co_yield nullptr;
    }
}

void SkillBase::openAllTouches() {
    PuzzleTapManager& touches = PuzzleTapManager::Instance();
    touches.SetTachStateAll(true);
    touches.SaveTouchState();
}

void SkillBase::enterFever() const {
    if (param.isEnterFever) {
        Extensions::ActionExtension::SafeCall(ForceEnterFeverFunc);
    }
}

void SkillBase::beginEraseRun() const {
    // This flag lives outside the run and outlasts this call; endEraseRun puts it back to false.
    AppData::SetIsAllCombo(param.isAllCombo);
    if (target) {
        target->SetEnablePhysics(false);
    }
    clearHighlights();
    enterFever();
}

void SkillBase::endEraseRun() {
    // The board is released first, because finishing runs Dispose, and SkillExecutor's Dispose
    // clears `target`.
    if (target) {
        target->SetEnablePhysics(true);
    }
    AppData::SetIsAllCombo(false);
    finishWithCenterSkill();
}

// `picked` must stay a copy: drawing forced spots removes pieces from it, while eraseWaitRefill
// still needs the full size of its own list. With six pieces and two forced spots drawn, three
// spots come back and the copy is down to four pieces or fewer.
std::vector<Engine::Vec3> SkillBase::eraseAndScore(std::vector<BlockItem*> picked, bool randDelete) {
    // Chain divide has to cover both the erase and the scoring, so it is switched off only after
    // ScoreCalcFunc.
    SkillConductor::SetChainDivide(param.chainDivide);
    std::vector<Engine::Vec3> spots{DeleteBlockModule(target).DeleteBlocks(picked, randDelete)};
    if (param.forceBombType <= BlockItem::E_BombType::eScore && param.forceBombNum >= 1) {
        const std::vector<Engine::Vec3> forced = getForceCraeteBombPositions(picked, param.forceBombNum);
        spots.insert(spots.end(), forced.begin(), forced.end());
    }
    Extensions::ActionExtension::SafeCall(ScoreCalcFunc, param.goldRandomMin, param.goldRandomMax);
    SkillConductor::SetChainDivide(false);
    return spots;
}

void SkillBase::refill(int32_t count, const std::vector<Engine::Vec3>& spots) const {
    // front() needs at least one spot; eraseAndScore puts the erase's own first, ahead of the
    // forced ones.
    EditBlockModule(target).AddToBlock(count, spots.front(), param.isMakeBomb, param.makeBombType,
                                       param.forceBombType, spots);
}

Engine::Routine SkillBase::eraseWaitRefill(std::vector<BlockItem*> picked, bool randDelete,
                                           std::function<int32_t()> refillCount) {
    const std::vector<Engine::Vec3> spots = eraseAndScore(picked, randDelete);
    for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
        co_yield nullptr;
    }
    refill(refillCount ? refillCount() : static_cast<int32_t>(picked.size()), spots);
}

void SkillBase::countErasedBombs(const std::vector<BlockItem*>& picked) const {
    for (const BlockItem* piece : picked) {
        if (piece->IsBomb() && target) {
            target->AddEraseBombCount(piece->BombType(), 1);
        }
    }
}

void SkillBase::finishWithCenterSkill() {
    PuzzleTapManager::Instance().SetTouchEnable(PuzzleTapManager::TouchState::CenterSkill, true);
    finishRun();
}

void SkillBase::finishRun() {
    // OnFinish is called first because Dispose empties it.
    Extensions::ActionExtension::SafeCall(OnFinish);
    Dispose();
}

std::vector<Engine::Vec3> SkillBase::getForceCraeteBombPositions(std::vector<BlockItem*>& eraseList,
                                                                 int32_t forceBombNum) {
    std::vector<Engine::Vec3> positions;
    while (static_cast<int32_t>(positions.size()) < forceBombNum && !eraseList.empty()) {
        const auto index =
            static_cast<size_t>(XORShiftRandom::GetRandom(0, static_cast<int32_t>(eraseList.size())));
        const Engine::Vec3 at = eraseList[index]->LocalPosition();
        if (std::find(positions.begin(), positions.end(), at) == positions.end()) {
            positions.push_back(at);
        }
        // The piece leaves the list even when its spot is a repeat, so each pass shortens the list
        // and the loop ends. Three pieces, two of them on one spot, with forceBombNum 3 give two
        // positions and an empty list.
        eraseList.erase(eraseList.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return positions;
}

}  // namespace Brevant::Scenes::Puzzle
