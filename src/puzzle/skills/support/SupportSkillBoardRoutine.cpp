/*
 * Runs a support skill's board change as a coroutine: it stills the board, waits, picks pieces,
 * waits again, applies the change and releases the board. The routine holds the manager weakly and
 * looks it up afresh after its waits, because manager and board can go away between frames.
 * Routines that overlap share the manager's wait timer and a running count, and the one that
 * brings the count back to zero restores physics and highlighting. Picked pieces stay reserved
 * from the pick to the release, which drops those that have left the board meanwhile.
 */
#include "puzzle/skills/support/SupportSkillBoardRoutine.h"

#include <algorithm>
#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/routines/SolvaneCoroutine.h"
#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

using App::ClientData::SupportSkill;
using Extensions::ActionExtension;

namespace {

// The manager while it lives and still has its board; valid until the routine's next yield.
SupportSkillManager* live(const std::weak_ptr<SupportSkillManager>& manager) {
    // The lock ends with this call, so the raw pointer returned does not keep the manager alive.
    const std::shared_ptr<SupportSkillManager> held = manager.lock();
    return held && held->target ? held.get() : nullptr;
}

// The shared wait timer stepped once a frame until it has run out, then the frames of a pause; over
// at once when the manager or its board has gone.
Engine::Routine waitShared(std::weak_ptr<SupportSkillManager> manager) {
    // The manager is looked up again after each yield, since it may have been destroyed while
    // other code ran.
    for (SupportSkillManager* owner = live(manager);
         owner && !owner->waitTimer.Update(FrameTime::Current().delta, true); owner = live(manager)) {
        co_yield nullptr;
    }
    // A pause holds the caller here even though the timer has run out, so the next board change
    // waits for play to resume.
    while (live(manager) && AppData::IsPause()) {
        co_yield nullptr;
    }
}

}  // namespace

void SupportSkillBoardRoutine::Start(const std::shared_ptr<SupportSkillManager>& manager,
                                     const Request& request, std::function<void()> onComplete) {
    if (!manager->target) {
        // Without a board there is nothing to change, and the play must not stay stopped.
        ActionExtension::SafeCall(onComplete);
        return;
    }
    // The routine receives a weak pointer and its own copy of the request, so it neither prolongs
    // the manager's life nor depends on the caller's variables.
    Solvane::Common::SolvaneCoroutine::Process(manager->target->GetSceneObject(),
                                               run(manager, request, std::move(onComplete)), nullptr);
}

Engine::Routine SupportSkillBoardRoutine::run(std::weak_ptr<SupportSkillManager> manager, Request request,
                                              std::function<void()> onComplete) {
    SupportSkillManager* owner = live(manager);
    if (!owner) {
        co_return;
    }
    AppData::SetEnableHilightBlock(false);
    // Raised before the first wait so that overlapping routines are counted. With two running, the
    // first to finish lowers the count from 2 to 1 and leaves the board still; the second reaches
    // 0 and frees it.
    ++owner->highlightedBootingSkillCount;
    owner->target->AllBlockHighLightOff();
    owner->target->SetEnablePhysics(false);
    owner->waitTimer.Set(StartWait, false);
    // The inner routine is stepped by hand, and each of its steps gives up one frame of this one.
    for (Engine::Routine wait = waitShared(manager); wait.MoveNext();) {
        co_yield nullptr;
    }
    // The pointer from before the wait may dangle by now, so it is fetched again before any use.
    if (!(owner = live(manager))) {
        co_return;
    }
    // The pick is made after the wait, from the board as it stands then. An empty pick skips the
    // change but still reaches the count below, so the board is released all the same.
    const std::vector<BlockItem*> picked = pick(*owner->target, request);
    if (!picked.empty()) {
        owner->waitTimer.Set(PickedWait, false);
        for (Engine::Routine wait = waitShared(manager); wait.MoveNext();) {
            co_yield nullptr;
        }
        if (!(owner = live(manager))) {
            co_return;
        }
        // Pieces can leave the board during the wait, so from here on the change works with the
        // held list, not the picked one.
        const std::vector<BlockItem*> held = release(*owner->target, picked);
        if (request.kind == Kind::Erase) {
            const Engine::Vec3 bombAt = DeleteBlockModule(owner->target).DeleteBlocks(held, true);
            ActionExtension::SafeCall(owner->ScoreCalcFunc);
            // This wait is the routine's own and does not touch the shared timer; the pause is
            // therefore checked separately after it.
            co_yield Engine::WaitForSeconds{RefillWait};
            while (AppData::IsPause()) {
                co_yield nullptr;
            }
            if (!(owner = live(manager))) {
                co_return;
            }
            // The refill matches what was really erased: with 5 picked and 4 still on the board at
            // release, 4 pieces are added.
            EditBlockModule(owner->target)
                .AddToBlock(static_cast<int32_t>(held.size()), bombAt, true, BlockItem::E_BombType::eNon,
                            BlockItem::E_BombType::eMax, {});
            owner->target->GroupGroup({});
        } else {
            change(*owner, request, held);
        }
    }
    if (--owner->highlightedBootingSkillCount > 0) {
        co_return;
    }
    owner->target->SetEnablePhysics(true);
    AppData::SetEnableHilightBlock(true);
    ActionExtension::SafeCall(onComplete);
}

std::vector<BlockItem*> SupportSkillBoardRoutine::pick(BlockManagerWithTap& board, const Request& request) {
    PickUpBlockModule::Request shape;
    shape.type = PickUpBlockModule::EPickUpType::eRandom;
    // The upper bound is exclusive, hence the added 1: a request for 3 to 5 draws from [3, 6) and
    // can give 5.
    shape.randomCount = XORShiftRandom::GetRandom(request.countMin, request.countMax + 1);
    shape.priorityNotChain = true;
    if (request.kind == Kind::Bomb) {
        shape.filter = PickUpBlockModule::TreasureKibbo;
    } else {
        shape.targetMemberList = {board.Leader()};
    }
    // A pick-up without a result is treated as an empty pick, which the caller handles by changing
    // nothing.
    std::vector<BlockItem*> picked =
        PickUpBlockModule(&board).GetPickupList(shape).value_or(PickupFilter::Pieces{});
    for (BlockItem* piece : picked) {
        board.EmitSkillEmphasisEffect(EffectManager::E_SkillEmphasisEffect::eRandomPickup, piece->Position(),
                                      request.kind == Kind::Bomb ? piece->GetTransform() : nullptr);
        piece->HighLight(true);
        // The reservation lasts through the wait that follows, until release puts the piece back
        // to Empty.
        piece->SetBlockState(BlockItem::State::Reserved);
    }
    return picked;
}

std::vector<BlockItem*> SupportSkillBoardRoutine::release(const BlockManagerWithTap& board,
                                                          const std::vector<BlockItem*>& picked) {
    std::vector<BlockItem*> held;
    for (BlockItem* piece : picked) {
        const auto& blocks = board.Blocks();
        // The search compares addresses without reading the piece, so a pointer to a piece that is
        // gone is dropped before anything is called on it.
        if (std::find(blocks.begin(), blocks.end(), piece) != blocks.end()) {
            piece->SetBlockState(BlockItem::State::Empty);
            held.push_back(piece);
        }
    }
    return held;
}

void SupportSkillBoardRoutine::change(SupportSkillManager& manager, const Request& request,
                                      const std::vector<BlockItem*>& picked) {
    const EditBlockModule edit(manager.target);
    if (request.kind == Kind::Convert) {
        // The attribute becomes two separate flags, at most one of them true; Default leaves both
        // false.
        edit.ChangeBlockType(picked, manager.target->Leader(),
                             request.attribute == SupportSkill::AttributeType::HighScore,
                             request.attribute == SupportSkill::AttributeType::CausingExplosion, false, false,
                             request.skillValue, nullptr, nullptr);
        return;
    }
    for (BlockItem* piece : picked) {
        edit.ChangeBlockToBomb(*piece, request.bombType, false);
    }
}

}  // namespace Brevant::Scenes::Puzzle
