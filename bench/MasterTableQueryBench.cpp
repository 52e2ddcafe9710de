// The lookups of the master tables over 1,500, 5,000 and 20,000 stage missions expanded from the store:
// the first row by key and by a predicate (a copy of it handed out), the rows a predicate holds for, and
// whether a key is there, each beside the same scan written as a plain std::find_if, copy or loop over
// a std::vector of the same rows; the card table's 64-bit key likewise. The rows looked for lie at the
// end of the table, so every scan visits all of it. The copy of one wide row with long JSON texts is
// reported on its own, beside a plain copy of the same row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/locator/DefaultContainer.h"
#include "storage/master/CardMasters.h"
#include "storage/master/StageMasters.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"

namespace {

using Brevant::Core::Manager::LocalDBManager;
using namespace Brevant::Data::TypeMap::MasterData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kMissionsPerStage = 50;

MissionStageMst mission(std::int32_t i) {
    MissionStageMst row;
    row.missionStageMstId = i + 1;
    row.stageId = 20001001 + i / kMissionsPerStage;
    row.missionId = i % kMissionsPerStage + 1;
    row.contents = "スコアを" + std::to_string(100'000 + i) + "以上獲得しよう";
    row.periodCount = 1 + i % 2;
    row.limitationType =
        R"({"all":{"group":[1,2]},"leader":{"personal":[)" + std::to_string(101 + i % 9) + "]}}";
    row.actionTarget = R"({"score":)" + std::to_string(100'000 + i) + R"(,"combo":30})";
    row.itemCategory = 3;
    row.itemMstId = 1000 + i % 12;
    row.itemNum = 1 + i % 5;
    row.releaseUserLevel = i / 20;
    row.releaseStartTime = "2020-04-01 15:00:00";
    row.releaseEndTime = "2037-12-31 23:59:59";
    return row;
}

CardMst card(std::int32_t i) {
    CardMst row;
    row.cardMstId = 1'000'000'000LL * (1 + i % 3) + i;
    row.cardBaseId = 100'000 + i / 7;
    row.cardName = "カード " + std::to_string(i);
    row.rarity = 1 + i % 7;
    row.score = 1000 + i;
    return row;
}

// A device of its own, in a session of its own, with the rows stored and expanded into Table.
template <class Table, class Row>
class Expanded {
public:
    explicit Expanded(std::int32_t count, Row (*make)(std::int32_t)) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        for (std::int32_t i = 0; i < count; ++i) {
            plain.push_back(make(i));
        }
        std::vector<Row> stored = plain;
        LocalDBManager::LocalInsertData(stored, LocalDBManager::InsertType::Default, nullptr);
        bool done = false;
        table.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(kFrame);
        }
    }

    const Row& Last() const { return plain.back(); }

private:
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-master"};

public:
    Table table;
    std::vector<Row> plain;  // the same rows, for the baselines
};

using Missions = Expanded<MissionStageMstTable, MissionStageMst>;
using Cards = Expanded<CardMstTable, CardMst>;

bool isLast(const MissionStageMst& row, const MissionStageMst& last) {
    return row.stageId == last.stageId && row.missionId == last.missionId;
}

void BM_GetSingleDataByKey(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const std::int32_t key = m.Last().missionStageMstId;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.table.GetSingleData(key));
    }
}
void BM_GetSingleDataByKey_PlainFindIf(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const std::int32_t key = m.Last().missionStageMstId;
    for (auto _ : state) {
        auto found = std::find_if(m.plain.begin(), m.plain.end(),
                                  [key](const MissionStageMst& row) { return row.missionStageMstId == key; });
        MissionStageMst copy = *found;
        benchmark::DoNotOptimize(copy);
    }
}

void BM_GetSingleDataByPredicate(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const MissionStageMst last = m.Last();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            m.table.GetSingleData([&last](const MissionStageMst& row) { return isLast(row, last); }));
    }
}
void BM_GetSingleDataByPredicate_PlainFindIf(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const MissionStageMst last = m.Last();
    for (auto _ : state) {
        auto found = std::find_if(m.plain.begin(), m.plain.end(),
                                  [&last](const MissionStageMst& row) { return isLast(row, last); });
        MissionStageMst copy = *found;
        benchmark::DoNotOptimize(copy);
    }
}

// One row in ten: the missions of one period type with one reward item.
bool isPicked(const MissionStageMst& row) {
    return row.periodCount == 1 && row.itemMstId == 1004;
}

void BM_GetDataByPredicate(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.table.GetData([](const MissionStageMst& row) { return isPicked(row); }));
    }
}
void BM_GetDataByPredicate_PlainLoop(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    for (auto _ : state) {
        std::vector<const MissionStageMst*> found;
        for (const MissionStageMst& row : m.plain) {
            if (isPicked(row)) {
                found.push_back(&row);
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_IsDataExist(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const std::int32_t key = m.Last().missionStageMstId;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.table.IsDataExist(key));
    }
}
void BM_IsDataExist_PlainAnyOf(benchmark::State& state) {
    Missions m(static_cast<std::int32_t>(state.range(0)), mission);
    const std::int32_t key = m.Last().missionStageMstId;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            std::any_of(m.plain.begin(), m.plain.end(),
                        [key](const MissionStageMst& row) { return row.missionStageMstId == key; }));
    }
}

void BM_CardGetSingleDataBy64BitKey(benchmark::State& state) {
    Cards c(static_cast<std::int32_t>(state.range(0)), card);
    const std::int64_t key = c.Last().cardMstId;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.table.GetSingleData(key));
    }
}
void BM_CardGetSingleDataBy64BitKey_PlainFindIf(benchmark::State& state) {
    Cards c(static_cast<std::int32_t>(state.range(0)), card);
    const std::int64_t key = c.Last().cardMstId;
    for (auto _ : state) {
        auto found = std::find_if(c.plain.begin(), c.plain.end(),
                                  [key](const CardMst& row) { return row.cardMstId == key; });
        CardMst copy = *found;
        benchmark::DoNotOptimize(copy);
    }
}

// A special skill whose effect parameters and board pattern run to a few kilobytes of JSON.
CardSpecialSkillMst wideSkill(std::int32_t i) {
    CardSpecialSkillMst row;
    row.cardSpecialSkillMstId = i + 1;
    row.skillLevel = 10;
    row.name = "ワイドスキル";
    row.explanation = std::string(600, 'x');
    row.effectData = "{\"effects\":[";
    for (int e = 0; e < 60; ++e) {
        row.effectData += R"({"kind":"score","rate":)" + std::to_string(e) + R"(,"duration":5.5},)";
    }
    row.effectData += "{}]}";
    row.binaryMap = std::string(2048, '0');
    return row;
}

void BM_CopyOfAWideRow(benchmark::State& state) {
    Expanded<CardSpecialSkillMstTable, CardSpecialSkillMst> s(1, wideSkill);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.table.GetSingleData(std::int32_t{1}));
    }
}
void BM_CopyOfAWideRow_PlainCopy(benchmark::State& state) {
    Expanded<CardSpecialSkillMstTable, CardSpecialSkillMst> s(1, wideSkill);
    for (auto _ : state) {
        CardSpecialSkillMst copy = s.plain.front();
        benchmark::DoNotOptimize(copy);
    }
}

#define MASTER_SIZES Arg(1'500)->Arg(5'000)->Arg(20'000)
BENCHMARK(BM_GetSingleDataByKey)->MASTER_SIZES;
BENCHMARK(BM_GetSingleDataByKey_PlainFindIf)->MASTER_SIZES;
BENCHMARK(BM_GetSingleDataByPredicate)->MASTER_SIZES;
BENCHMARK(BM_GetSingleDataByPredicate_PlainFindIf)->MASTER_SIZES;
BENCHMARK(BM_GetDataByPredicate)->MASTER_SIZES;
BENCHMARK(BM_GetDataByPredicate_PlainLoop)->MASTER_SIZES;
BENCHMARK(BM_IsDataExist)->MASTER_SIZES;
BENCHMARK(BM_IsDataExist_PlainAnyOf)->MASTER_SIZES;
BENCHMARK(BM_CardGetSingleDataBy64BitKey)->MASTER_SIZES;
BENCHMARK(BM_CardGetSingleDataBy64BitKey_PlainFindIf)->MASTER_SIZES;
BENCHMARK(BM_CopyOfAWideRow);
BENCHMARK(BM_CopyOfAWideRow_PlainCopy);

}  // namespace

BENCHMARK_MAIN();
