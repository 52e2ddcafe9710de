/*
 * Carries out the steps the conversion skills share once their pieces are chosen: mark, convert,
 * wait, and end the run. A skill drives convertPicked to its end and then calls endConversion
 * itself.
 */
#include "puzzle/skills/conversion/SkillConversion.h"

#include <utility>

#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace Brevant::Scenes::Puzzle {

SkillConversion::Conversion SkillConversion::withExtraSprites(std::optional<int32_t> member,
                                                              int32_t skillValue) {
    return {member, skillValue, AppData::ExtraSprite(), AppData::ExtraOutlineSprite()};
}

// Both parameters are taken by value because the coroutine outlives the expression that creates
// it; a reference to a caller's temporary would dangle after the first suspension.
Engine::Routine SkillConversion::convertPicked(std::vector<BlockItem*> picked,
                                               std::function<Conversion()> decide) {
    for (Engine::Routine marks = markThenWaitEffect(picked); marks.MoveNext();) {
        co_yield nullptr;
    }
    // decide runs only now, so a choice that depends on the board sees it as it stands after the
    // marks.
    convert(picked, decide());
    for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
        co_yield nullptr;
    }
}

void SkillConversion::convert(const std::vector<BlockItem*>& picked, const Conversion& conversion) const {
    // Without a member the pieces have been marked but stay as they are, and convertPicked still
    // makes its closing wait.
    if (!conversion.member) {
        return;
    }
    EditBlockModule(target).ChangeBlockType(
        picked, *conversion.member, param.isHighScore, param.isCausingAttr, param.causingBomb,
        param.isCompatible, conversion.skillValue, conversion.sprite, conversion.outlineSprite);
    if (param.isCausingAttr) {
        for (BlockItem* piece : picked) {
            piece->SetCausingRangeRadius(param.causingRange);
        }
    }
}

// A tutorial popup that closed the play clock keeps the centre skill's touches closed too.
void SkillConversion::endConversion() {
    if (Timer::IsTimerUpdate()) {
        finishWithCenterSkill();
    } else {
        finishRun();
    }
}

}  // namespace Brevant::Scenes::Puzzle
