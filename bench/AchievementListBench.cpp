// The achievement list of the schedule popup over 1,500 stages, each with three stage missions and an
// extra one, and clear counts of every kind for every stage, beside a plain loop making the same rows
// from counts laid out by stage beforehand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/DataManager.h"
#include "player/stages/Musics.h"
#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"
#include "support/MasterRowsDevice.h"
#include "storage/master/MissionMasterTables.h"

namespace {

using Brevant::Core::Manager::DataManager;
using Brevant::Scenes::Home::UIPopupAchievementLogic;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr std::int32_t kStages = 1500;
constexpr std::int32_t kStageMissions = 3;
constexpr std::int32_t kFirstStage = 20001001;

// A device and a session of their own: the stages' missions stored and listed, the server's clear counts
// for every stage, and the stages in list order.
class AchievementDevice {
    BenchSupport::MasterRowsDevice device_{"brevant-bench-achievements"};

public:
    AchievementDevice() {
        std::vector<MissionStageMst> stageRows;
        std::vector<MissionExtraMst> extraRows;
        for (std::int32_t stage = 0; stage < kStages; ++stage) {
            for (std::int32_t mission = 1; mission <= kStageMissions; ++mission) {
                MissionStageMst row;
                row.missionStageMstId = stage * kStageMissions + mission;
                row.stageId = kFirstStage + stage;
                row.missionId = mission;
                row.actionTarget = R"({"value":{"score":1000}})";
                stageRows.push_back(row);
            }
            MissionExtraMst extra;
            extra.missionExtraMstId = stage + 1;
            extra.stageId = kFirstStage + stage;
            extra.missionId = 1;
            extra.actionTarget = R"({"value":{"combo":10}})";
            extraRows.push_back(extra);
        }
        BenchSupport::MasterRowsDevice::Expand(MissionMasterTables::Current().stageMissions, stageRows);
        BenchSupport::MasterRowsDevice::Expand(MissionMasterTables::Current().extraMissions, extraRows);
        auto& data = DataManager::Instance();
        data.GetMissions().MakeMissionList();
        Brevant::Data::TypeMap::Basic::MissionClearCountContainer cleared;
        Brevant::App::ClientData::Musics::List list;
        for (std::int32_t stage = 0; stage < kStages; ++stage) {
            const std::int32_t id = kFirstStage + stage;
            cleared.stage.push_back({.stageId = id, .clearNum = 1 + stage % kStageMissions});
            cleared.ex.push_back({.stageId = id, .clearNum = stage % 2});
            cleared.secret.push_back({.stageId = id, .clearNum = stage % 20});
            StageMst row;
            row.stageMstId = id;
            row.stageName = "ステージ" + std::to_string(id);
            list.push_back(std::make_shared<Brevant::App::ClientData::Music>(row));
            plain.push_back({id, row.stageName, 1 + stage % kStageMissions, stage % 2, stage % 20});
        }
        data.ClearCountContainer = std::move(cleared);
        musics.SetList(std::move(list));
    }

    // The rows' counts laid out by stage, in list order.
    struct PlainStage {
        std::int32_t id;
        std::string name;
        std::int32_t cleared;
        std::int32_t extraCleared;
        std::int32_t secretCleared;
    };
    std::vector<PlainStage> plain;
    Brevant::App::ClientData::Musics musics{};
};

void BM_AchievementList(benchmark::State& state) {
    AchievementDevice device;
    const UIPopupAchievementLogic logic;
    for (auto _ : state) {
        const auto rows = logic.CreateAchivementList(device.musics);
        if (rows.size() != kStages || rows.back().MissionMax != kStageMissions) {
            state.SkipWithError("the rows lost their counts");
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_AchievementList)->Unit(benchmark::kMicrosecond);

// The baseline: the same rows from counts already laid out by stage.
void BM_PlainLoopOverTheSameStages(benchmark::State& state) {
    AchievementDevice device;
    for (auto _ : state) {
        std::vector<UIPopupAchievementLogic::ClassData> rows;
        rows.reserve(device.plain.size());
        for (const auto& stage : device.plain) {
            UIPopupAchievementLogic::ClassData entry;
            entry.StageID = stage.id;
            entry.Title = stage.name;
            entry.MissionNum = stage.cleared;
            entry.MissionMax = kStageMissions;
            if (stage.extraCleared != 0) {
                entry.MissionExNum = stage.extraCleared;
                entry.MissionExMax = 1;
            }
            if (stage.secretCleared != 0) {
                entry.MissionSecretNum = stage.secretCleared;
                entry.MissionSecretMax = UIPopupAchievementLogic::SecretMissionMax;
            }
            rows.push_back(std::move(entry));
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainLoopOverTheSameStages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
