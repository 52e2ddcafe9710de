#pragma once

#include <vector>

#include "foundation/time/DateTime.h"
#include "player/missions/Missions.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionListPrefab.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Scenes::Home {

// The rows of the daily missions popup, built once as it opens: every mission whose window holds now
// (both ends included), in table order, with the player's progress and the rewards it pays now.
class UIPopupDailyMissionModel {
public:
    using ClassData = UIPopupDailyMissionListPrefab::ClassData;
    using MissionTable = Data::TypeMap::MasterData::DailyMissionMstTable;
    using RewardTable = Data::TypeMap::MasterData::DailyMissionRewardMstTable;
    using CampaignTable = Data::TypeMap::MasterData::DailyMissionCampaignMstTable;

    // From the downloaded tables, the player's missions and the server's clock.
    UIPopupDailyMissionModel();
    UIPopupDailyMissionModel(const MissionTable& missions, const RewardTable& rewards,
                             const CampaignTable& campaigns, const App::ClientData::Missions& records,
                             Solvane::DateTime now);

    const std::vector<ClassData>& DataList() const { return dataList; }
    std::vector<ClassData>& DataList() { return dataList; }
    // Some cleared mission's reward is still to be collected.
    bool HasWaitingReward() const;

private:
    std::vector<ClassData> dataList;
};

}  // namespace Brevant::Scenes::Home
