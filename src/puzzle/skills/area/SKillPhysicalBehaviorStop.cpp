/*
 * Freezes the board for the effect time, then settles all the marked pieces in one go. The run
 * goes from freeze through an opening wait to the touch phase and ends in thaw, which collects the
 * marks, erases and scores them, refills and finishes. Freeze and thaw are a pair over shared
 * global state in AppData and GameTimer, so a setting changed in one needs its counterpart in the
 * other.
 */
#include "puzzle/skills/area/SKillPhysicalBehaviorStop.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/PhysicsBody.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace Brevant::Scenes::Puzzle {

void SKillPhysicalBehaviorStop::setBodies(bool isStatic) const {
    for (BlockItem* piece : target->Blocks()) {
        // Pieces without a physics body are passed over.
        if (Engine::PhysicsBody* body = piece->Body()) {
            body->SetType(isStatic ? Engine::BodyType::Static : Engine::BodyType::Dynamic);
        }
    }
}

void SKillPhysicalBehaviorStop::freeze() const {
    AppData::SetIsAllCombo(param.isAllCombo);
    AppData::SetEnableAddBlock(false);
    AppData::SetAfterDelete(true);
    Timer::SetIsTimerUpdate(true);
    GameTimer::SetPauseUpdateTimer(true);
    setBodies(true);
}

Engine::Routine SKillPhysicalBehaviorStop::skillExecution() {
    // Comes before the first wait, so the board already stands still during the opening effect,
    // while touches open only after it.
    freeze();
    // An inner routine is driven by hand: each MoveNext advances it one step, and the yield hands
    // that step on to whoever drives this run.
    for (Engine::Routine wait = waitFor(param.waitForEffect, pauseShut); wait.MoveNext();) {
        co_yield nullptr;
    }
    enterFever();
    openAllTouches();
    AppData::SetExpConnectDistance(PuzzleOptions::Current().ExpandConnectDistance());
    for (Engine::Routine wait = waitEffectTime(); wait.MoveNext();) {
        co_yield nullptr;
    }
    thaw();
}

// The taps have counted their combo already, so the mass erase adds none.
void SKillPhysicalBehaviorStop::eraseMarked(const std::vector<BlockItem*>& marked) {
    // Set around both the erase and the scoring, then cleared so that later chains are not
    // divided.
    SkillConductor::SetChainDivide(param.chainDivide);
    DeleteBlockModule(target).DeleteBlocks(marked, false);
    // The earlier setting is saved and put back, rather than forced on, in case counting was
    // already off.
    const bool counting = ComboConductor::IsEnableAddCounter();
    ComboConductor::SetIsEnableAddCounter(false);
    Extensions::ActionExtension::SafeCall(ScoreCalcFunc, param.goldRandomMin, param.goldRandomMax);
    ComboConductor::SetIsEnableAddCounter(counting);
    SkillConductor::SetChainDivide(false);
}

// Divided, each former group refills on its own, its bomb at one of its pieces drawn at random.
void SKillPhysicalBehaviorStop::refill(const std::vector<BlockItem*>& marked) const {
    const EditBlockModule edit(target);
    using BombType = BlockItem::E_BombType;
    if (!param.chainDivide) {
        edit.AddToBlock(static_cast<int32_t>(marked.size()), {}, true, BombType::eNon, BombType::eMax, {});
        return;
    }
    std::vector<BlockItem*> byGroup = marked;
    // Sorting brings each former group together in one stretch. Former group ids 4, 2, 4 become 2,
    // 4, 4 and give two refills, of one and two pieces, where the undivided path asks for three at
    // once.
    std::stable_sort(byGroup.begin(), byGroup.end(), [](const BlockItem* a, const BlockItem* b) {
        return a->PreGroupId() < b->PreGroupId();
    });
    for (auto run = byGroup.begin(); run != byGroup.end();) {
        const auto end = std::find_if(run, byGroup.end(), [run](const BlockItem* piece) {
            return piece->PreGroupId() != (*run)->PreGroupId();
        });
        const auto length = static_cast<int32_t>(end - run);
        // Reads the position of a piece that has already been erased, so the group id and position
        // must outlast DeleteBlocks.
        const Engine::Vec3 spot = (*(run + XORShiftRandom::GetRandom(0, length)))->LocalPosition();
        edit.AddToBlock(length, spot, true, BombType::eNon, BombType::eMax, {});
        run = end;
    }
}

void SKillPhysicalBehaviorStop::thaw() {
    EffectSkillEssany::EndLoop();
    setBodies(false);
    GameTimer::SetPauseUpdateTimer(false);
    AppData::SetExpConnectDistance(1.0f);
    std::vector<BlockItem*> marked;
    // The marks are gathered into a list of their own before the erase, which changes the board
    // being walked here.
    std::copy_if(target->Blocks().begin(), target->Blocks().end(), std::back_inserter(marked),
                 [](const BlockItem* piece) { return piece->AfterDelete(); });
    if (!marked.empty()) {
        eraseMarked(marked);
    }
    // The all-combo setting stays on until the marked pieces have been scored, and adding is
    // allowed again before the refill asks for new pieces.
    AppData::SetIsAllCombo(false);
    AppData::SetEnableAddBlock(true);
    AppData::SetAfterDelete(false);
    if (!marked.empty()) {
        refill(marked);
    }
    SupportSkillManager::Instance().UpdateBootConditions(SupportSkillDefine::EBootTiming::eAtCenterSkillBoot,
                                                         App::ClientData::SupportSkill::BootGroup::Later, 0);
    finishRun();
}

}  // namespace Brevant::Scenes::Puzzle
