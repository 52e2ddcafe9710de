#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/stages/Musics.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Scenes::Home {

// The achievement list: for each stage, how many of its normal, extra and secret missions are cleared
// and whether its season runs now.
class UIPopupAchievementLogic {
public:
    struct ClassData {
        std::string Title;
        std::int32_t MissionNum = 0;
        std::int32_t MissionMax = 0;
        std::int32_t MissionExNum = 0;
        std::int32_t MissionExMax = 0;
        std::int32_t MissionSecretNum = 0;
        std::int32_t MissionSecretMax = 0;
        std::int32_t StageID = 0;
        bool IsNow = false;

        // Some mission of any kind is cleared: only such stages get a row.
        bool HasAny() const { return MissionNum + MissionExNum + MissionSecretNum != 0; }
    };
    // The count a stage's secret missions are shown against, however many it has.
    static constexpr std::int32_t SecretMissionMax = 20;

    UIPopupAchievementLogic();
    explicit UIPopupAchievementLogic(const Data::TypeMap::MasterData::ScheduleMstTable& schedules);

    // One entry per stage of the list, in its order.
    std::vector<ClassData> CreateAchivementList(const App::ClientData::Musics& musics) const;

private:
    const Data::TypeMap::MasterData::ScheduleMstTable& scheduleMstTable;
};

}  // namespace Brevant::Scenes::Home
