// The daily missions popup's rows over 300 missions, each paying three reward lines, with five running
// campaigns and the player's record of every mission, beside a plain loop making the same rows from the
// same tables' rows laid out beforehand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/missions/Missions.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionModel.h"
#include "support/MasterRowsDevice.h"
#include "storage/master/MasterDBManager.h"

namespace {

using Brevant::Core::Manager::MasterDBManager;
using Brevant::Scenes::Home::UIPopupDailyMissionModel;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr std::int32_t kMissions = 300;
// The baseline finds a mission's rewards by position, so each mission must have exactly this many,
// stored one after another.
constexpr std::int32_t kLines = 3;
constexpr std::int32_t kCampaigns = 5;

// A device and a session of their own with the daily tables stored and expanded, and the player's records.
class DailyDevice {
    // Declared first, so it is set up before the other members and before the constructor body
    // reaches the database manager, and is destroyed last.
    BenchSupport::MasterRowsDevice device_{"brevant-bench-daily"};

public:
    // The dates and vectors declared further down are already initialised when this body runs, so
    // it can use them.
    DailyDevice() {
        std::vector<Brevant::Data::Service::DailyMission::DailyMissionRecord> records;
        for (std::int32_t i = 1; i <= kMissions; ++i) {
            DailyMissionMst mission;
            mission.dailyMissionMstId = i;
            // The mission's own number serves as its reward id, and its three reward rows below
            // carry the same id, which joins the two tables.
            mission.rewardId = i;
            mission.content = "デイリーミッション" + std::to_string(i);
            mission.targetNum = 10;
            mission.startTime = from;
            mission.endTime = to;
            missions.push_back(mission);
            for (std::int32_t line = 0; line < kLines; ++line) {
                DailyMissionRewardMst reward;
                reward.dailyMissionRewardMstId = (i - 1) * kLines + line + 1;
                reward.rewardId = i;
                reward.itemMstId = 101 + line;
                reward.rewardNum = 100;
                rewards.push_back(reward);
            }
            Brevant::Data::Service::DailyMission::DailyMissionRecord record;
            record.userDailyMissionDataId = 1000 + i;
            record.dailyMissionMstId = i;
            // Progress cycles through 0 to 10 against a target of 10. Mission 10 has reached it
            // and has its flag set, mission 11 is back at 0, and 27 of the 300 missions are at the
            // target.
            record.progress = i % 11;
            record.isEnabled = i % 11 == 10 ? 1 : 0;
            records.push_back(record);
        }
        for (std::int32_t i = 1; i <= kCampaigns; ++i) {
            DailyMissionCampaignMst campaign;
            campaign.dailyMissionCampaignMstId = i;
            campaign.dailyMissionRewardMstId = i * 7;
            campaign.value = 2;
            campaign.startTime = from;
            campaign.endTime = to;
            campaigns.push_back(campaign);
        }
        auto& db = MasterDBManager::Instance();
        BenchSupport::MasterRowsDevice::Expand(db.Get<DailyMissionMstTable>(), missions);
        BenchSupport::MasterRowsDevice::Expand(db.Get<DailyMissionRewardMstTable>(), rewards);
        BenchSupport::MasterRowsDevice::Expand(db.Get<DailyMissionCampaignMstTable>(), campaigns);
        store.UpdateDailyList(records);
    }

    const Solvane::DateTime from{2026, 1, 1};
    // Lies between from and to, so every mission and campaign is within its period.
    const Solvane::DateTime now{2026, 6, 1};
    const Solvane::DateTime to{2027, 1, 1};
    std::vector<DailyMissionMst> missions;
    std::vector<DailyMissionRewardMst> rewards;
    std::vector<DailyMissionCampaignMst> campaigns;
    Brevant::App::ClientData::Missions store;
};

void BM_DailyMissionRows(benchmark::State& state) {
    DailyDevice device;
    auto& db = MasterDBManager::Instance();
    for (auto _ : state) {
        // The model is made anew in each iteration, so building and freeing its rows are both
        // timed, as they are in the baseline.
        const UIPopupDailyMissionModel model(
            db.Get<DailyMissionMstTable>(), db.Get<DailyMissionRewardMstTable>(),
            db.Get<DailyMissionCampaignMstTable>(), device.store, device.now);
        // A model that dropped rows would look faster than it is, so the counts are checked. The
        // size comparison comes first and keeps front() from being called on an empty list.
        if (model.DataList().size() != kMissions || model.DataList().front().ItemList.size() != kLines) {
            state.SkipWithError("rows went missing");
        }
        benchmark::DoNotOptimize(model.DataList().data());
    }
}
BENCHMARK(BM_DailyMissionRows)->Unit(benchmark::kMicrosecond);

// The baseline: the same rows made from the rows laid out by mission beforehand, the records in
// mission order and the campaigns' rates in a plain array by line.
void BM_PlainLoopOverTheSameMissions(benchmark::State& state) {
    DailyDevice device;
    // Indexed by reward id, which starts at 1, hence the extra slot at 0. A rate of 1 leaves the
    // amount of a line without a campaign as it is.
    std::vector<std::int32_t> rateByLine(device.rewards.size() + 1, 1);
    for (const auto& campaign : device.campaigns) {
        rateByLine[static_cast<std::size_t>(campaign.dailyMissionRewardMstId)] *= campaign.value;
    }
    // Read by position below, so entry i must be the record of mission i + 1 and there must be at
    // least as many records as missions.
    const auto& records = device.store.DailyMissionList();
    for (auto _ : state) {
        std::vector<UIPopupDailyMissionModel::ClassData> rows;
        rows.reserve(device.missions.size());
        for (std::size_t i = 0; i < device.missions.size(); ++i) {
            const auto& mission = device.missions[i];
            UIPopupDailyMissionModel::ClassData row;
            row.DailyMasterId = mission.dailyMissionMstId;
            row.Description = mission.content;
            row.ProgressMax = mission.targetNum;
            row.DailyId = records[i]->userDailyMissionDataId;
            row.ProgressNow = records[i]->progress;
            row.IsCanGet = records[i]->IsClear();
            // For i = 2, mission 3, this covers indexes 6, 7 and 8, which are reward ids 7, 8 and
            // 9. Id 7 has a campaign, so its amount is 100 * 2 = 200, while the other two stay at
            // 100.
            for (std::size_t line = i * kLines; line < (i + 1) * kLines; ++line) {
                const auto& reward = device.rewards[line];
                row.ItemList.push_back({reward.itemMstId, reward.rewardNum * rateByLine[line + 1]});
            }
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainLoopOverTheSameMissions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
