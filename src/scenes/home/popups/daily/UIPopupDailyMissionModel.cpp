#include "scenes/home/popups/daily/UIPopupDailyMissionModel.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::Home {
namespace {

using namespace Data::TypeMap::MasterData;
using DailyRecords = App::ClientData::Missions;

bool dailyWindowHolds(const Solvane::DateTime& start, const Solvane::DateTime& end, const Solvane::DateTime& now) {
    return start <= now && now <= end;
}

// Each reward group's lines in table order, and the product of the campaigns running on each line.
struct DailyRewardsNow {
    std::unordered_map<std::int32_t, std::vector<const DailyMissionRewardMst*>> byGroup;
    std::unordered_map<std::int32_t, std::int32_t> rateByLine;
};

DailyRewardsNow dailyRewardsNow(const UIPopupDailyMissionModel::RewardTable& rewards,
                   const UIPopupDailyMissionModel::CampaignTable& campaigns, const Solvane::DateTime& now) {
    DailyRewardsNow made;
    const auto lines = rewards.GetAllList();
    for (const DailyMissionRewardMst* line : lines) {
        made.byGroup[line->rewardId].push_back(line);
    }
    const auto boosts = campaigns.GetAllList();
    for (const DailyMissionCampaignMst* campaign : boosts) {
        if (dailyWindowHolds(campaign->startTime, campaign->endTime, now)) {
            auto [rate, added] = made.rateByLine.try_emplace(campaign->dailyMissionRewardMstId, 1);
            rate->second *= campaign->value;
        }
    }
    return made;
}

}  // namespace

UIPopupDailyMissionModel::UIPopupDailyMissionModel()
    : UIPopupDailyMissionModel(Core::Manager::MasterDBManager::Instance().Get<MissionTable>(),
                               Core::Manager::MasterDBManager::Instance().Get<RewardTable>(),
                               Core::Manager::MasterDBManager::Instance().Get<CampaignTable>(),
                               Core::Manager::DataManager::Instance().GetMissions(),
                               Common::Utility::DateUtil::Now()) {}

UIPopupDailyMissionModel::UIPopupDailyMissionModel(const MissionTable& missions, const RewardTable& rewards,
                                                   const CampaignTable& campaigns, const DailyRecords& records,
                                                   Solvane::DateTime now) {
    const auto rows = missions.GetAllList();
    const DailyRewardsNow paid = dailyRewardsNow(rewards, campaigns, now);
    std::unordered_map<std::int32_t, const DailyRecords::DailyMissionRecord*> recordByMission;
    for (const auto& record : records.DailyMissionList()) {
        recordByMission.try_emplace(record->dailyMissionMstId, record.get());
    }
    // Of neighbouring campaign missions sharing one reward group only the first carries the mark.
    std::optional<std::int32_t> lastMarkedGroup;
    dataList.reserve(rows.size());
    for (const DailyMissionMst* mission : rows) {
        if (!dailyWindowHolds(mission->startTime, mission->endTime, now)) {
            continue;
        }
        ClassData row;
        row.DailyMasterId = mission->dailyMissionMstId;
        row.Description = mission->content;
        row.ProgressMax = mission->targetNum;
        row.DailyId = mission->dailyMissionMstId;
        if (const auto found = recordByMission.find(mission->dailyMissionMstId); found != recordByMission.end()) {
            row.DailyId = found->second->userDailyMissionDataId;
            row.ProgressNow = found->second->progress;
            row.IsCanGet = found->second->IsClear();
            row.IsReceived = found->second->IsReceived();
        }
        bool boosted = false;
        if (const auto group = paid.byGroup.find(mission->rewardId); group != paid.byGroup.end()) {
            for (const DailyMissionRewardMst* line : group->second) {
                std::int32_t num = line->rewardNum;
                if (const auto rate = paid.rateByLine.find(line->dailyMissionRewardMstId);
                    rate != paid.rateByLine.end()) {
                    num *= rate->second;
                    boosted = true;
                }
                row.ItemList.push_back({line->itemMstId, num});
            }
        }
        if (boosted && lastMarkedGroup != mission->rewardId) {
            row.IsCampaign = true;
            lastMarkedGroup = mission->rewardId;
        }
        dataList.push_back(std::move(row));
    }
}

bool UIPopupDailyMissionModel::HasWaitingReward() const {
    return std::ranges::any_of(dataList, [](const ClassData& row) { return row.IsCanGet && !row.IsReceived; });
}

}  // namespace Brevant::Scenes::Home
