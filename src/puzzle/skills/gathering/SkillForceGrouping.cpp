/*
 * Picks pieces by the skill's shape, pins their bodies, shows the marks, then chains the picked
 * pieces and rebuilds the links of the compatible ones. Pinning comes before the marks, so the
 * pieces are already static while the effect plays. The linking step reads the whole board, so
 * pieces made compatible by an earlier run take part again.
 */
#include "puzzle/skills/gathering/SkillForceGrouping.h"

#include "engine/physics/PhysicsBody.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

void SkillForceGrouping::linkAcrossMembers() const {
    std::vector<BlockItem*> compatible;
    for (BlockItem* piece : target->Blocks()) {
        if (piece->AllowDiffTypeConnect()) {
            compatible.push_back(piece);
        }
    }
    // Each old link is dropped before any new one is made, so NearestConnection works on the full
    // set at once.
    for (BlockItem* piece : compatible) {
        target->BlockGroups().Disconnect(piece);
        piece->SetDiffConnectedEfx(true);
    }
    target->BlockGroups().NearestConnection(compatible);
}

Engine::Routine SkillForceGrouping::skillExecution() {
    clearHighlights();
    enterFever();
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    PickUpBlockModule::Request request = shapedRequest();
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (BlockItem* piece : picked) {
        // A piece without a body is not pinned but is still chained below.
        if (Engine::PhysicsBody* body = piece->Body()) {
            body->SetType(Engine::BodyType::Static);
        }
    }
    if (!picked.empty()) {
        for (Engine::Routine marks = markThenWaitEffect(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        EditBlockModule(target).ForceChainGroups(picked);
        linkAcrossMembers();
    }
    finishWithCenterSkill();
}

}  // namespace Brevant::Scenes::Puzzle
