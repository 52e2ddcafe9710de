#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/skills/stSkillParam.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/timers/Timer.h"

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
    // The run's record, copied whole from the builder's.
    stSkillParam param;
    // Every wait of a run; it counts only in frames in which the run's routine runs.
    Timer waitTimer{0.0f};

    // The end of a run: forgets the routine and the callbacks; the mission report stays wired.
    virtual void Dispose();
    virtual void Execution() {}
    virtual void PauseExecution() {}

protected:
    // Starts the run's routine, made by `makeRoutine` only when the run has none yet.
    void runRoutine(const std::function<Engine::Routine()>& makeRoutine);
    void stopRoutine();
    // Whether a frame counts toward a wait; a wait with none counts every frame.
    using Counts = bool (*)();
    // The steps below are routines the run steps itself (`while (step.MoveNext())`), so that a pause
    // keeps their place.
    // A wait of `seconds` on the run's timer from now, over at once for 0; a frame in which `counts`
    // says no does not count.
    Engine::Routine waitFor(float seconds, Counts counts = nullptr);
    // Counts while the pause popup is shut.
    static bool pauseShut();
    // The effect time, cut short when the skill's looping effect is discarded.
    Engine::Routine waitEffectTime(Counts counts = nullptr);
    // The frame step between two marked pieces when they mark one by one.
    static constexpr float MarkStep = 0.01f;
    // Every piece of the board unlit.
    void clearHighlights() const;
    // The picked pieces show the skill's emphasis ring (and light up with `highlight`) in their order:
    // one a frame step when the run sorts them, else all at once.
    Engine::Routine markPieces(std::vector<BlockItem*> pieces, bool highlight = true);
    // The marks, then the run's wait for the effect.
    Engine::Routine markThenWaitEffect(std::vector<BlockItem*> picked, bool highlight = true,
                                       Counts counts = nullptr);
    void enterFever() const;
    // Every touch of the play open, and kept as the state a pause returns to.
    static void openAllTouches();
    // The erase kinds hold the board still while they run, and score their erase as all-combo when
    // asked; the end lets the board move again and opens the centre skill's touches.
    void beginEraseRun() const;
    void endEraseRun();
    // Erases the picked pieces, scoring them with the run's coin range; each counts as one erased
    // piece with `randDelete`. Returns the bomb spots: the erase's own, then the forced bombs'.
    std::vector<Engine::Vec3> eraseAndScore(std::vector<BlockItem*> picked, bool randDelete);
    // Refills `count` pieces with the run's bombs, the erase's at the first spot.
    void refill(int32_t count, const std::vector<Engine::Vec3>& spots) const;
    // The erase and score, the run's wait after it, then the refill of `refillCount()` pieces, counted
    // once the wait is over; with none, as many as were erased.
    Engine::Routine eraseWaitRefill(std::vector<BlockItem*> picked, bool randDelete,
                                    std::function<int32_t()> refillCount = nullptr);
    // Each picked bomb counts as erased.
    void countErasedBombs(const std::vector<BlockItem*>& picked) const;
    // The last step of every run: the caller hears of the end, then the run is forgotten.
    void finishRun();
    // The end of a run that hands the centre skill its touches back.
    void finishWithCenterSkill();
    // Up to `forceBombNum` distinct spots for forced bombs, drawn from the erased pieces with the
    // puzzle generator; the drawn pieces leave the list.
    static std::vector<Engine::Vec3> getForceCraeteBombPositions(std::vector<BlockItem*>& eraseList,
                                                                 int32_t forceBombNum);
};

}  // namespace Brevant::Scenes::Puzzle
