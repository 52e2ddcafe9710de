/*
 * Selects pieces by the run's shape, marks them, converts them to the first target member's type
 * and gives each the explosion radius.
 */
#include "puzzle/skills/bomb/SkillAddCausingExpAttr.h"

#include "puzzle/skills/EditBlockModule.h"

namespace Brevant::Scenes::Puzzle {

void SkillAddCausingExpAttr::convert(const std::vector<BlockItem*>& picked) const {
    // Taking the front needs a non-empty target list, which skillExecution checks before it calls
    // this.
    EditBlockModule(target).ChangeBlockType(picked, param.targetMember.front(), false, true,
                                            param.causingBomb, param.isCompatible, param.skillValue, nullptr,
                                            nullptr);
    for (BlockItem* piece : picked) {
        piece->SetCausingRangeRadius(param.causingRange);
    }
}

// A definition that names no target member converts nothing: the run ends after its first wait.
Engine::Routine SkillAddCausingExpAttr::skillExecution() {
    clearHighlights();
    PickUpBlockModule::Request request = shapedRequest();
    // The pieces are chosen before the first wait, so the later steps work on this selection. A
    // pick that yields nothing becomes an empty list and the run goes on.
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    if (!param.targetMember.empty()) {
        for (Engine::Routine marks = markThenWaitEffect(picked, false); marks.MoveNext();) {
            co_yield nullptr;
        }
        convert(picked);
        for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
            co_yield nullptr;
        }
    }
    finishWithCenterSkill();
}

}  // namespace Brevant::Scenes::Puzzle
