// The mission store over the sample's mission texts: MakeMissionList over 1,500 stage and 300 extra
// rows (time and peak heap) beside nlohmann-json reading the same texts into plain structs, with the
// sample's repeated texts and with a text of its own for every row; a prepare
// answer of 100 records applied to 1,500 missions beside the same replacement through a hash map; one
// GetMusicMissions; and the helper ordering of 40 lent members with the running event's 30 boosts beside
// the same ordering over a boost list made beforehand.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/time/ServerTime.h"
#include "player/DataManager.h"
#include "player/Helper.h"
#include "player/HelperOrder.h"
#include "player/missions/Missions.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {

using Brevant::Core::Manager::LocalDBManager;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::ClientData::Missions;
using Brevant::Data::TypeMap::Basic::StageMissionRecord;

constexpr float kFrame = 1.0f / 60.0f;
// With 60 missions to a stage the 1,500 rows fill 25 stages, 20001001 to 20001025, and the 300
// extra rows reuse the first five of those ids.
constexpr std::int32_t kStageRows = 1500;
constexpr std::int32_t kExtraRows = 300;
constexpr std::int32_t kMissionsPerStage = 60;
constexpr std::int32_t kRecords = 100;
constexpr std::int32_t kHelpers = 40;
constexpr std::int32_t kEffects = 30;

// The sample's missions in the reader's form: every fifth mission limits the leader's group; odd
// missions count score, even ones combo. The sample's stages repeat these texts; with distinct texts
// each row's numbers are its own, so that no two rows share a text.
std::string limitationOf(std::int32_t mission, std::int32_t own) {
    // Mission 5 with an own of 0 limits the leader to group 1. Missions not divisible by five get
    // an empty text, which plainOf() has to test for before it parses.
    return mission % 5 == 0 ? R"({"Leader":{"Group":[)" + std::to_string(1 + own) + "]}}" : "";
}
std::string targetOf(std::int32_t mission, std::int32_t own) {
    return mission % 2 ? R"({"value":{"score":)" + std::to_string(1000 * mission + own) + "}}"
                       : R"({"value":{"combo":)" + std::to_string(10 + mission / 2 + own) + "}}";
}

// Fills the columns that the stage and extra tables have in common and leaves the key to the
// caller, since its name differs between them. Row 61 becomes mission 2 of stage 20001002.
template <class Row>
Row missionRow(std::int32_t i, bool distinctTexts) {
    Row row;
    row.stageId = 20001001 + i / kMissionsPerStage;
    row.missionId = i % kMissionsPerStage + 1;
    row.contents = "ミッション" + std::to_string(row.missionId);
    row.periodCount = 1 + i % 2;
    // Zero gives each stage the same set of texts. Otherwise the row index shifts the numbers:
    // rows 4 and 64 are both mission 5, but get groups 5 and 65.
    const std::int32_t own = distinctTexts ? i : 0;
    row.limitationType = limitationOf(row.missionId, own);
    row.actionTarget = targetOf(row.missionId, own);
    row.itemMstId = 1;
    row.itemNum = 100;
    return row;
}

MissionStageMst stageRow(std::int32_t i, bool distinctTexts) {
    auto row = missionRow<MissionStageMst>(i, distinctTexts);
    row.missionStageMstId = i + 1;
    return row;
}
MissionExtraMst extraRow(std::int32_t i, bool distinctTexts) {
    auto row = missionRow<MissionExtraMst>(i, distinctTexts);
    row.missionExtraMstId = i + 1;
    return row;
}

// A device and a session of their own, with the mission tables stored and expanded.
class MissionDevice {
public:
    // The session and the temporary folder are members, so both exist before this body runs. The
    // folders are redirected and the SQLite configuration is bound ahead of the first insert.
    explicit MissionDevice(bool distinctTexts = false) {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<Solvane::SQLite::SQLiteConfigDefault>());
        auto& tables = MissionMasterTables::Current();
        for (std::int32_t i = 0; i < kStageRows; ++i) {
            stages.push_back(stageRow(i, distinctTexts));
        }
        for (std::int32_t i = 0; i < kExtraRows; ++i) {
            extras.push_back(extraRow(i, distinctTexts));
        }
        expand(tables.stageMissions, stages);
        expand(tables.extraMissions, extras);
    }

    // Stores the rows, then drives the loop by hand until the table reports back, so that a caller
    // can use the table as soon as this returns. It is static so that BoostedHelpers can fill the
    // event tables with it too.
    template <class Table, class Row>
    static void expand(Table& table, std::vector<Row> rows) {
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        bool done = false;
        // The callback writes to a local through a reference, which stays valid because the
        // function does not return before done is set.
        table.Expand([&done](bool) { done = true; });
        while (!done) {
            Engine::Loop::Step(kFrame);
        }
    }

    std::vector<MissionStageMst> stages;
    std::vector<MissionExtraMst> extras;

private:
    Engine::Session session_;
    TestSupport::TempDir dir_{"brevant-bench-missions"};
};

// Argument 1: every row with texts of its own.
void BM_MakeMissionList(benchmark::State& state) {
    MissionDevice device(state.range(0) != 0);
    std::size_t peak = 0;
    for (auto _ : state) {
        // Meter and store are made anew in each pass, so the peak belongs to one build from an
        // empty store. The store's destruction falls within the timed pass as well.
        TestSupport::AllocationMeter meter;
        Missions store;
        store.MakeMissionList();
        peak = meter.PeakBytes();
        if (store.GetMusicMissionCount(20001001) != kMissionsPerStage) {
            state.SkipWithError("missions went missing");
        }
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_MakeMissionList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the same texts read by the JSON library into plain structs, one per row.
struct PlainMission {
    std::int32_t stageId = 0;
    std::int32_t missionId = 0;
    std::int64_t score = 0;
    std::int64_t combo = 0;
    std::vector<std::int32_t> leaderGroups;
};

// An odd mission yields a score and a combo of 0, an even one the reverse, because value() falls
// back to the given default for a missing key, whereas at() throws. Mission 5 with the repeated
// texts becomes score 5000 with leader group 1.
template <class Row>
PlainMission plainOf(const Row& row) {
    PlainMission plain{row.stageId, row.missionId, 0, 0, {}};
    // Held by value because at() returns a reference into the parsed document, a temporary that is
    // gone at the end of this statement.
    const auto target = nlohmann::json::parse(row.actionTarget).at("value");
    plain.score = target.value("score", std::int64_t{0});
    plain.combo = target.value("combo", std::int64_t{0});
    // parse() throws on an empty text. Such a row keeps an empty leaderGroups, which stands for no
    // limit.
    if (!row.limitationType.empty()) {
        const auto limitation = nlohmann::json::parse(row.limitationType);
        // The document's type depends on Row here, so without the word template the compiler would
        // take the angle bracket after get for a comparison.
        plain.leaderGroups = limitation.at("Leader").at("Group").template get<std::vector<std::int32_t>>();
    }
    return plain;
}

void BM_JsonIntoPlainStructs(benchmark::State& state) {
    MissionDevice device(state.range(0) != 0);
    std::size_t peak = 0;
    for (auto _ : state) {
        TestSupport::AllocationMeter meter;
        std::vector<PlainMission> stageList;
        std::vector<PlainMission> extraList;
        stageList.reserve(Missions::MissionListCapacity);
        for (const auto* row : MissionMasterTables::Current().stageMissions.GetAllList()) {
            stageList.push_back(plainOf(*row));
        }
        for (const auto* row : MissionMasterTables::Current().extraMissions.GetAllList()) {
            extraList.push_back(plainOf(*row));
        }
        benchmark::DoNotOptimize(stageList.data());
        benchmark::DoNotOptimize(extraList.data());
        peak = meter.PeakBytes();
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_JsonIntoPlainStructs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A prepare of one stage's missions: 100 records spread over the list's stages.
std::vector<StageMissionRecord> prepareRecords() {
    std::vector<StageMissionRecord> records;
    for (std::int32_t i = 0; i < kRecords; ++i) {
        // 149 shares no factor with 1,500, so the 100 rows are all different. Record 1 lands on
        // row 149, mission 30 of stage 20001003; record 11 wraps from 1639 to row 139.
        const std::int32_t row = (i * 149) % kStageRows;
        records.push_back({.stageId = 20001001 + row / kMissionsPerStage,
                           .missionId = row % kMissionsPerStage + 1,
                           .actionData = std::to_string(i)});
    }
    return records;
}

void BM_UpdateUserMission(benchmark::State& state) {
    MissionDevice device;
    Missions store;
    store.MakeMissionList();
    const auto records = prepareRecords();
    for (auto _ : state) {
        store.UpdateUserMission(records);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_UpdateUserMission)->Unit(benchmark::kMicrosecond);

// The baseline: the same fresh missions put in place through a hash map of positions.
void BM_HashMapReplacement(benchmark::State& state) {
    using Brevant::App::ClientData::Mission::MusicMission;
    MissionDevice device;
    std::vector<std::shared_ptr<MusicMission>> list;
    std::unordered_map<std::uint64_t, std::size_t> positions;
    for (const auto* row : MissionMasterTables::Current().stageMissions.GetAllList()) {
        // The stage id fills the upper 32 bits and the mission id the lower. Going through
        // uint32_t first stops a negative id from spreading its sign bits over the other half. The
        // position is the list's size before the push, and try_emplace keeps the first one if a
        // key repeats.
        positions.try_emplace((std::uint64_t(std::uint32_t(row->stageId)) << 32U) | std::uint32_t(row->missionId),
                              list.size());
        list.push_back(MusicMission::FromMst(*row));
    }
    const auto records = prepareRecords();
    for (auto _ : state) {
        for (const auto& record : records) {
            const auto found = positions.find((std::uint64_t(std::uint32_t(record.stageId)) << 32U) |
                                              std::uint32_t(record.missionId));
            if (found != positions.end()) {
                // The new mission takes over the same slot, so the stored positions stay valid.
                // The list's hold on the old one is released within the timed pass.
                list[found->second] = MusicMission::FromRecord(record);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_HashMapReplacement)->Unit(benchmark::kMicrosecond);

void BM_GetMusicMissions(benchmark::State& state) {
    MissionDevice device;
    Missions store;
    store.MakeMissionList();
    for (auto _ : state) {
        auto set = store.GetMusicMissions(20001013);
        benchmark::DoNotOptimize(set.Missions.data());
    }
}
BENCHMARK(BM_GetMusicMissions)->Unit(benchmark::kMicrosecond);

// A tower event running now with 30 member boosts in area 0, and 40 lent members.
class BoostedHelpers {
public:
    BoostedHelpers() {
        using Brevant::Define::GameDefine;
        const Solvane::DateTime now{2024, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Local};
        Solvane::Http::Util::ServerTime::SetNow(now);
        EventCycleMst event;
        event.eventCycleMstId = 1;
        event.eventId = 5;
        event.eventType = 1;
        // The spans are hours, minutes and seconds, so the event runs from 11:00 to 13:00 around a
        // clock set to noon. The effects below take the same window and the same event id, 5.
        event.eventStartTime = now - Solvane::TimeSpan(1, 0, 0);
        event.eventEndTime = now + Solvane::TimeSpan(1, 0, 0);
        MissionDevice::expand(EventMasterTables::Current().eventCycles, std::vector<EventCycleMst>{event});
        EventEffectMst effects;
        effects.eventEffectMstId = 1;
        effects.eventId = 5;
        effects.eventEffectStartTime = event.eventStartTime;
        effects.eventEffectEndTime = event.eventEndTime;
        std::string list = "[";
        for (std::int32_t i = 0; i < kEffects; ++i) {
            // Members 1000, 1003 and so on up to 1087 get effects 10 to 39. One operand has to be
            // a std::string, since two plain literals cannot be added.
            list += (i ? "," : "") + std::string(R"({"memberId":)") + std::to_string(1000 + i * 3) +
                    R"(,"skillLv":1,"effect":)" + std::to_string(10 + i) + R"(,"icon":1,"isPickup":false})";
        }
        effects.eventEffect = list + "]";
        MissionDevice::expand(EventMasterTables::Current().eventEffects, std::vector<EventEffectMst>{effects});
        Brevant::Core::Manager::DataManager::Instance().GameMode = GameDefine::GameMode::Macaron;
        for (std::int32_t i = 0; i < kHelpers; ++i) {
            Brevant::App::ClientData::Helper::Record record;
            record.userId = i + 1;
            // Steps of 2 against the boosts' steps of 3 meet at every sixth id, so 14 of the 40
            // helpers have a boost: 1000, 1006 and so on up to 1078.
            record.memberId = 1000 + i * 2;
            record.memberLevel = 1 + i % 7;
            record.skillActiveLevel = 1 + i % 3;
            helpers.push_back(std::make_shared<Brevant::App::ClientData::Helper>(record, gold));
        }
    }

    template <class Boosts>
    std::shared_ptr<Brevant::App::ClientData::Helper> order(Boosts&& boosts) {
        // Sorting a copy leaves helpers in its first order, so that each call starts from the same
        // input. The copy shares the helpers themselves.
        auto list = helpers;
        const Brevant::App::ClientData::HelperOrder ordering(
            Brevant::Core::Manager::DataManager::Instance().GameMode, std::forward<Boosts>(boosts), 0);
        // std::sort takes its comparator by value and may copy it; capturing the ordering by
        // reference keeps whatever it holds out of those copies.
        std::sort(list.begin(), list.end(), [&ordering](const auto& a, const auto& b) { return ordering(*a, *b); });
        return list.front();
    }

    MissionDevice device;
    Brevant::App::ClientData::Helper::FollowBonusGold gold;
    std::vector<std::shared_ptr<Brevant::App::ClientData::Helper>> helpers;
};

void BM_HelperOrderWithActiveBoosts(benchmark::State& state) {
    BoostedHelpers world;
    auto& store = Brevant::Core::Manager::DataManager::Instance().GetMissions();
    if (store.GetActiveEventBoosts().size() != kEffects) {
        state.SkipWithError("the boosts did not read");
    }
    for (auto _ : state) {
        // The boosts are asked for again on each pass, so that cost is part of the time here and
        // not in the benchmark below.
        benchmark::DoNotOptimize(world.order(store.GetActiveEventBoosts()));
    }
}
BENCHMARK(BM_HelperOrderWithActiveBoosts)->Unit(benchmark::kMicrosecond);

void BM_HelperOrderOverAPrecomputedBoostTable(benchmark::State& state) {
    BoostedHelpers world;
    // Plain auto makes a list of its own, once and before the timing. order() gets it as an
    // lvalue, so it can be used again on each pass.
    const auto boosts = Brevant::Core::Manager::DataManager::Instance().GetMissions().GetActiveEventBoosts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.order(boosts));
    }
}
BENCHMARK(BM_HelperOrderOverAPrecomputedBoostTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
