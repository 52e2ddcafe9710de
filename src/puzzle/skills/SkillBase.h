#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "puzzle/skills/PickUpBlockModule.h"
#include "puzzle/stage/missions/MissionMng.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// What every executor shares: the callbacks through which it reports, its board, and one run's
// routine. An executor lives on the builder's object and serves every use of its kind in a play, so a
// run keeps its routine in `enumurator` until it ends: a pause stops the routine where it stands and
// the next Execution goes on with the same routine.
class SkillBase : public Engine::Component {
public:
    using ScoreCalc = std::function<void(int32_t goldRandomMin, int32_t goldRandomMax)>;
    using MissionExc = std::function<void(const MissionMng::stMissionEventParam&)>;
    using Grouping = std::function<void(const std::vector<int32_t>& groupIds)>;

    ScoreCalc ScoreCalcFunc;
    MissionExc MissionExcFunc;
    std::function<void()> ForceEnterFeverFunc;
    // Re-links the listed groups; an empty list merges the whole board.
    Grouping GroupingFunc;
    std::function<void()> OnFinish;
    PickUpBlockModule::EPickUpType pickUpType = PickUpBlockModule::EPickUpType::eHorizontal;
    BlockManagerWithTap* target = nullptr;
    Engine::RoutineHandle coroutine;
    Engine::Enumerator enumurator;

    // The end of a run: forgets the routine and the callbacks; the mission report stays wired.
    virtual void Dispose();
    virtual void Execution() {}
    virtual void PauseExecution() {}

protected:
    // Starts the run's routine, made by `makeRoutine` only when the run has none yet.
    void runRoutine(const std::function<Engine::Routine()>& makeRoutine);
    void stopRoutine();
    // The last step of every run: the caller hears of the end, then the run is forgotten.
    void finishRun();
    // Up to `forceBombNum` distinct spots for forced bombs, drawn from the erased pieces with the
    // puzzle generator; the drawn pieces leave the list.
    static std::vector<Engine::Vec3> getForceCraeteBombPositions(std::vector<BlockItem*>& eraseList,
                                                                 int32_t forceBombNum);
};

}  // namespace Brevant::Scenes::Puzzle
