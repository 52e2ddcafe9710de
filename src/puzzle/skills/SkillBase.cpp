#include "puzzle/skills/SkillBase.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/board/BlockItem.h"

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

void SkillBase::finishRun() {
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
        eraseList.erase(eraseList.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return positions;
}

}  // namespace Brevant::Scenes::Puzzle
