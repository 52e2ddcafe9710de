#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/DateUtil.h"
#include "storage/master/StageMasters.h"
#include "storage/master/queries/ScheduleWindow.h"

namespace Brevant::Data::TypeMap::MasterData {

// The stage seasons: a stage without a season in force is not playable.
class MissionMstTableExtension {
public:
    static std::shared_ptr<ScheduleMst> FindSchedule(const ScheduleMstTable& schedules,
                                                     std::int32_t stageMstId) {
        return schedules.GetSingleData(
            [stageMstId](const ScheduleMst& row) { return row.stageMstId == stageMstId && inForce(row); });
    }
    // The season of a stage's mission set; the set's type belongs to the mission model above this
    // layer, so any set that answers its stage id will do.
    template <class StageMissions>
    static std::shared_ptr<ScheduleMst> FindSchedule(const ScheduleMstTable& schedules,
                                                     const StageMissions& missions) {
        return FindSchedule(schedules, missions.StageId());
    }
    static ScheduleMstTable::List GetCurrentScheduledList(const ScheduleMstTable& schedules) {
        return schedules.GetData([](const ScheduleMst& row) { return inForce(row); });
    }
    // A season that starts this very moment is current, not future.
    static ScheduleMstTable::List GetFutureScheduledList(const ScheduleMstTable& schedules) {
        const Solvane::DateTime now = Common::Utility::DateUtil::Now();
        return schedules.GetData([now](const ScheduleMst& row) { return row.seasonStartTime > now; });
    }

private:
    static bool inForce(const ScheduleMst& row) {
        return ScheduleWindow::InForceNow(row.seasonStartTime, row.seasonEndTime);
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
