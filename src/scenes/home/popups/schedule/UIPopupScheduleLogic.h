#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/master/StageMasters.h"

namespace Brevant::Scenes::Home {

// The schedule list: the stages whose season runs now, or those whose season is still to come, with
// their date ranges.
class UIPopupScheduleLogic {
public:
    enum class ScheduleType : std::int32_t { Now = 0, Future = 1 };
    struct ClassData {
        std::string MusicTitle;
        std::string Limit;
        std::int32_t StageID = 0;
    };
    static constexpr const char* DateFormatKey = "Common_yyMMdd";

    UIPopupScheduleLogic();
    explicit UIPopupScheduleLogic(const Data::TypeMap::MasterData::ScheduleMstTable& schedules);

    // In table order; stopped stages are left out.
    std::vector<ClassData> CreateScheduleList(ScheduleType type) const;

private:
    const Data::TypeMap::MasterData::ScheduleMstTable& scheduleMstTable;
};

}  // namespace Brevant::Scenes::Home
