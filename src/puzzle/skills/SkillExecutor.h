#pragma once

#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillBase.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"

namespace Brevant::Scenes::Puzzle {

// An executor of one kind: the builder binds its board and copies in its record and pick-up shape,
// the board starts and pauses its run, and each kind writes the run's steps.
class SkillExecutor : public SkillBase, public ISkillExecutor {
public:
    // None for the kinds that need no board.
    void Init(BlockManagerWithTap* board) { target = board; }
    void SetParameter(PickUpBlockModule::EPickUpType type, const stSkillParam& record);
    void Execution() override;
    void Pause() override;
    // The end of a run also lets the board go; the builder binds it again for the next.
    void Dispose() override;

protected:
    virtual Engine::Routine skillExecution() = 0;
    // The pick of the run's own shape: its line, range, centre, areas, members, board pattern, order
    // and preference, with a count drawn from the run's range. No bombs, no macarons, no filter.
    PickUpBlockModule::Request shapedRequest() const;
};

}  // namespace Brevant::Scenes::Puzzle
