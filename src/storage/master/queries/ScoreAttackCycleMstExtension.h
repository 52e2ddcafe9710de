/*
 * Finds one score-attack cycle in the table by its inclusive time window, or an empty pointer when
 * none fits.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/DateTime.h"
#include "storage/master/EventMasters.h"
#include "storage/master/queries/ScheduleWindow.h"

namespace Brevant::Data::TypeMap::MasterData {

// Which score-attack cycle runs; the earlier cycle in table order wins an overlap.
class ScoreAttackCycleMstExtension {
public:
    // Looks at the time alone, whatever the stage, so when one cycle ends at the instant the next
    // starts, the one listed first is returned.
    static std::shared_ptr<ScoreAttackCycleMst> GetByDate(const ScoreAttackCycleMstTable& table,
                                                          Solvane::DateTime at) {
        return table.GetSingleData([at](const ScoreAttackCycleMst& row) {
            return ScheduleWindow::Contains(row.startTime, row.endTime, at);
        });
    }
    // Judged by the running clock, so the same call can answer differently later.
    static std::shared_ptr<ScoreAttackCycleMst> FindSchedule(const ScoreAttackCycleMstTable& table,
                                                             std::int32_t stageId) {
        return table.GetSingleData([stageId](const ScoreAttackCycleMst& row) {
            return row.stageId == stageId && ScheduleWindow::InForceNow(row.startTime, row.endTime);
        });
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
