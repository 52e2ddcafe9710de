/*
 * Joins the mission, reward and campaign tables with the player's records into the popup's rows.
 * The constructor first sorts rewards, campaign rates and records by their keys, then walks the
 * missions in table order and finds each one's share by binary search. The rows hold copies, so
 * they do not follow later changes to the records; the controller marks a collected row itself
 * through the mutable DataList.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionModel.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// Each reward group's lines in table order, and the product of the campaigns running on each line, in
// sorted flat lists: a popup of hundreds of missions would otherwise make a node and a vector per group.
struct DailyRewardsNow {
    // Pointers into the reward table, so this struct must not outlive it. It is a local of the
    // model's constructor and goes when that ends.
    std::vector<const DailyMissionRewardMst*> lines;  // by reward group, table order within one
    std::vector<std::pair<std::int32_t, std::int32_t>> rateByLine;  // (line id, rate), by line id

    // Relies on lines being sorted by rewardId. A group without lines gives an empty span, and its
    // mission a row without rewards.
    std::span<const DailyMissionRewardMst* const> Group(std::int32_t rewardId) const {
        // the iterator form: clang refuses the subrange the ranges form gives with this library
        const auto from = std::ranges::lower_bound(lines, rewardId, {}, &DailyMissionRewardMst::rewardId);
        const auto to = std::ranges::upper_bound(from, lines.end(), rewardId, {}, &DailyMissionRewardMst::rewardId);
        return {from, to};
    }
    // No value means that no campaign runs on the line, which differs from a rate of 1: the latter
    // leaves the number alone but still counts as a campaign for the row's mark.
    std::optional<std::int32_t> Rate(std::int32_t lineId) const {
        const auto found = std::ranges::lower_bound(rateByLine, lineId, {}, &std::pair<std::int32_t, std::int32_t>::first);
        return found != rateByLine.end() && found->first == lineId ? std::optional(found->second) : std::nullopt;
    }
};

DailyRewardsNow dailyRewardsNow(const UIPopupDailyMissionModel::RewardTable& rewards,
                   const UIPopupDailyMissionModel::CampaignTable& campaigns, const Solvane::DateTime& now) {
    DailyRewardsNow made;
    const auto lines = rewards.GetAllList();
    made.lines.assign(lines.begin(), lines.end());
    // Stable, because rewards are shown in table order within their group and a plain sort could
    // shuffle lines with equal ids.
    std::ranges::stable_sort(made.lines, {}, &DailyMissionRewardMst::rewardId);
    const auto boosts = campaigns.GetAllList();
    for (const DailyMissionCampaignMst* campaign : boosts) {
        if (dailyWindowHolds(campaign->startTime, campaign->endTime, now)) {
            made.rateByLine.emplace_back(campaign->dailyMissionRewardMstId, campaign->value);
        }
    }
    // campaigns on one line multiply: sorted by line, each run folds into one entry
    std::ranges::sort(made.rateByLine, {}, &std::pair<std::int32_t, std::int32_t>::first);
    std::size_t kept = 0;
    // Folds in place: (7,2), (7,3), (9,2) becomes (7,6), (9,2) with kept at 2. kept never passes
    // the entry being read, so a write cannot spoil one still to come.
    for (const auto& [line, rate] : made.rateByLine) {
        if (kept > 0 && made.rateByLine[kept - 1].first == line) {
            made.rateByLine[kept - 1].second *= rate;
        } else {
            made.rateByLine[kept++] = {line, rate};
        }
    }
    // Cuts off what the fold left behind it; Rate expects one entry for each line.
    made.rateByLine.resize(kept);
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
    // the first record of each mission, found by binary search
    std::vector<const DailyRecords::DailyMissionRecord*> recordByMission;
    recordByMission.reserve(records.DailyMissionList().size());
    for (const auto& record : records.DailyMissionList()) {
        recordByMission.push_back(record.get());
    }
    // Stable, so that lower_bound lands on the earliest record in the list if a mission has more
    // than one.
    std::ranges::stable_sort(recordByMission, {}, &DailyRecords::DailyMissionRecord::dailyMissionMstId);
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
        // lower_bound gives the first record whose id is not less than the mission's, which may be
        // another mission's or the end. Both are ruled out before use, the end first because it
        // cannot be dereferenced. Without a match the row keeps no progress, not cleared and not
        // received.
        if (const auto found = std::ranges::lower_bound(recordByMission, mission->dailyMissionMstId, {},
                                                        &DailyRecords::DailyMissionRecord::dailyMissionMstId);
            found != recordByMission.end() && (*found)->dailyMissionMstId == mission->dailyMissionMstId) {
            row.DailyId = (*found)->userDailyMissionDataId;
            row.ProgressNow = (*found)->progress;
            row.IsCanGet = (*found)->IsClear();
            row.IsReceived = (*found)->IsReceived();
        }
        bool boosted = false;
        const auto group = paid.Group(mission->rewardId);
        row.ItemList.reserve(group.size());
        for (const DailyMissionRewardMst* line : group) {
            std::int32_t num = line->rewardNum;
            if (const std::optional<std::int32_t> rate = paid.Rate(line->dailyMissionRewardMstId)) {
                // A line of 5 under campaigns of 2 and 3 has a rate of 6 and shows 30. Only the
                // lines with a campaign change; the others in the group keep their number.
                num *= *rate;
                boosted = true;
            }
            row.ItemList.push_back({line->itemMstId, num});
        }
        // An empty lastMarkedGroup differs from every id, so the first campaign mission is marked.
        // With campaigns on groups 4 and 5, missions of groups 4, 4, 5, 4 get marks on the first,
        // third and fourth.
        if (boosted && lastMarkedGroup != mission->rewardId) {
            row.IsCampaign = true;
            lastMarkedGroup = mission->rewardId;
        }
        dataList.push_back(std::move(row));
    }
}

bool UIPopupDailyMissionModel::HasWaitingReward() const {
    // Needs both flags: a collected mission stays cleared, so IsCanGet alone would keep it
    // waiting. No rows means nothing waits.
    return std::ranges::any_of(dataList, [](const ClassData& row) { return row.IsCanGet && !row.IsReceived; });
}

}  // namespace Brevant::Scenes::Home
