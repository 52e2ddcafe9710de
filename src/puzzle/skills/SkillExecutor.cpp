/*
 * Gives the skill routines their common controls: SetParameter stores the record they read,
 * Execution starts or resumes the routine, and Pause halts it. Dispose also drops the board, so
 * `target` must be set again before another run.
 */
#include "puzzle/skills/SkillExecutor.h"

#include "foundation/random/XORShiftRandom.h"

namespace Brevant::Scenes::Puzzle {

void SkillExecutor::SetParameter(PickUpBlockModule::EPickUpType type, const stSkillParam& record) {
    pickUpType = type;
    param = record;
}

void SkillExecutor::Execution() {
    runRoutine([this] { return skillExecution(); });
}

void SkillExecutor::Pause() {
    stopRoutine();
}

void SkillExecutor::Dispose() {
    SkillBase::Dispose();
    target = nullptr;
}

PickUpBlockModule::Request SkillExecutor::shapedRequest() const {
    PickUpBlockModule::Request request;
    request.type = pickUpType;
    request.baseLine = param.baseLine;
    request.range = param.widthRange;
    request.x = param.pivot.x;
    request.y = param.pivot.y;
    // Drawn anew at each call, so two requests in one run can differ in count.
    request.randomCount = XORShiftRandom::GetRandom(param.numMin, param.numMax);
    request.mulRangeParam = param.mulRangeParam;
    request.targetMemberList = param.targetMember;
    request.binaryMap = param.binaryMap;
    request.sortType = param.sortType;
    request.priorityNotChain = param.priorityNotChain;
    // The macaron and bomb switches are left for the caller to set.
    return request;
}

}  // namespace Brevant::Scenes::Puzzle
