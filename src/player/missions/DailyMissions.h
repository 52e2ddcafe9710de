#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/missions/DailyMission.h"

namespace Brevant::App::ClientData::Mission {

// The day's daily missions in the server's order, and how many were complete when they were made.
class DailyMissions {
public:
    using DailyRecord = DailyMission::DailyRecord;
    static constexpr std::int32_t MissionCount = 3;

    // Without records, three missions of empty progress texts.
    explicit DailyMissions(const std::optional<std::vector<DailyRecord>>& records);

    std::shared_ptr<DailyMission> CurrentDailyMission() const;
    bool IsCompleteAll() const { return ClearCount > 2; }
    // The current mission's; 0, and nothing written, once none is current.
    std::int64_t ProgressCurrent() const;
    void SetProgressCurrent(std::int64_t progress);
    std::shared_ptr<DailyMission> GetMission(std::int32_t index) const;
    void SavePreviousProgress();
    // Only the first mission still to take its reward that the list names is updated; the clear count
    // stays as it was.
    void UpdateResult(const std::vector<DailyMission::ResultDaily>& list);

    std::vector<std::shared_ptr<DailyMission>> missions;
    std::int32_t ClearCount = 0;
};

}  // namespace Brevant::App::ClientData::Mission
