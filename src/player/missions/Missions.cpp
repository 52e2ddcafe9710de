/*
 * Holds the player's missions and answers questions about them by stage, by day and by event.
 * MakeMissionList builds the stage and extra lists from master rows and indexes them; progress
 * records then replace single entries through those indexes, so a step that moves entries must
 * rebuild the index. Daily missions live in missionList beside the stage missions, which is why
 * lookups test the category too. The Cache members hold copies apart from the lists. Event boosts
 * are read from the event tables, with the last parsed row remembered.
 */
#include "player/missions/Missions.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/missions/DailyMissionArrayExtension.h"
#include "player/prefs/TowerEventOption.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"
#include "storage/master/queries/ScheduleWindow.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::DailyMissionCampaignMst;
using Data::TypeMap::MasterData::DailyMissionCampaignMstTable;
using Data::TypeMap::MasterData::EventCycleMstExtension;
using Data::TypeMap::MasterData::EventEffectMst;
using Data::TypeMap::MasterData::EventEffectMstExtension;
using Data::TypeMap::MasterData::EventMasterTables;
using Data::TypeMap::MasterData::ScheduleWindow;
using Define::GameDefine;
using Mission::DailyMission;
using Mission::ExMission;
using Mission::MissionBase;
using Mission::MusicMission;
using Mission::SecretMission;
using Category = MissionBase::ReceiveCategory;

namespace {

// Puts the stage in the upper 32 bits and the mission in the lower: stage 2 with mission 5 gives
// 0x200000005. The inner cast keeps a negative mission id from spreading its sign over the stage's
// half.
std::uint64_t keyOf(std::int32_t stageId, std::int32_t missionId) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(stageId)) << 32U) |
           static_cast<std::uint32_t>(missionId);
}

bool ofStage(const MissionBase& mission, std::int32_t stageId, Category category) {
    return mission.Category() == category && mission.MissionMst().StageId() == stageId;
}

// The result keeps the list's order and shares its mission objects, so a change made through it
// shows in the list as well.
Missions::MissionArray missionsOf(const Missions::MissionArray& list, std::int32_t stageId, Category category) {
    Missions::MissionArray found;
    std::ranges::copy_if(list, std::back_inserter(found),
                         [stageId, category](const auto& mission) { return ofStage(*mission, stageId, category); });
    return found;
}

// The cast is unchecked, so the category passed in must be the one that Kind stands for, such as
// Category::Stage with MusicMission.
template <class Kind>
std::vector<std::shared_ptr<Kind>> kindsOf(const Missions::MissionArray& list, std::int32_t stageId,
                                           Category category) {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& mission : list) {
        if (ofStage(*mission, stageId, category)) {
            found.push_back(std::static_pointer_cast<Kind>(mission));
        }
    }
    return found;
}

// Each record's mission gives way, at its own position, to a fresh one with the record's progress; a
// held copy of a mission the records report becomes a fresh one too. Returns the records' missions
// that were not found.
template <class Kind>
std::vector<const Missions::StageMissionRecord*> replaceFromRecords(
    Missions::MissionArray& list, const std::unordered_map<std::uint64_t, std::size_t>& index,
    const std::vector<Missions::StageMissionRecord>& records, std::shared_ptr<Kind>& cache) {
    // These pointers point into records and are good only while that vector is left alone.
    std::vector<const Missions::StageMissionRecord*> unknown;
    for (const auto& record : records) {
        const auto position = index.find(keyOf(record.stageId, record.missionId));
        // A record also counts as not found when FromRecord gives nothing; the mission already in
        // the list then stays.
        auto fresh = position == index.end() ? nullptr : Kind::FromRecord(record);
        if (!fresh) {
            unknown.push_back(&record);
            continue;
        }
        // Only the pointer in the slot changes, so the index remains right. Whoever still holds
        // the old mission keeps the old object and its old progress.
        list[position->second] = std::move(fresh);
    }
    // The held copy is matched by its ids and not through the index, so it is refreshed even if
    // the list does not know the mission. If several records match, the last usable one wins.
    if (cache) {
        for (const auto& record : records) {
            if (record.stageId == cache->StageId() && record.missionId == cache->MissionId()) {
                if (auto fresh = Kind::FromRecord(record)) {
                    cache = std::move(fresh);
                }
            }
        }
    }
    return unknown;
}

// The progress is saved before cloning, so the clone is taken from the mission after that save. A
// null mission leaves the earlier copy in the cache.
template <class Kind>
void takeCopy(const std::shared_ptr<Kind>& mission, std::shared_ptr<Kind>& cache) {
    if (mission) {
        mission->SavePreviousProgress();
        cache = std::static_pointer_cast<Kind>(mission->Clone());
    }
}

// Area 0 stands for no particular area: it is used outside tower events and when no game mode is
// set. Otherwise the area last played, as stored in the player's options, selects the effect row.
std::int32_t boostArea(std::int32_t eventType, GameDefine::GameMode mode) {
    if (mode == GameDefine::GameMode::None || eventType != static_cast<std::int32_t>(GameDefine::GameEventType::Tower)) {
        return 0;
    }
    return Core::Manager::KvsManager::Instance().SafeGetDataSync<Prefs::TowerEventOption>().LastPlayedAreaId;
}

// The master writes some effect lists with " => " between key and value.
std::string asJson(std::string text) {
    static constexpr std::string_view arrow = " => ";
    // Turns 7 => 20 into 7:20. The search goes on at at + 1, just behind the one-character colon,
    // so neighbouring pairs are all found.
    for (std::size_t at = text.find(arrow); at != std::string::npos; at = text.find(arrow, at + 1)) {
        text.replace(at, arrow.size(), ":");
    }
    return text;
}

}  // namespace

// Starts again from the master rows, so progress taken from earlier records and the daily missions
// in missionList are gone until they are handed in again.
void Missions::MakeMissionList() {
    const auto& tables = Data::TypeMap::MasterData::MissionMasterTables::Current();
    missionList.clear();
    exMissionList.clear();
    // One store serves both loops, so an extra mission can reuse a text already parsed for a stage
    // mission.
    Mission::MissionWraper::SharedTexts texts;
    for (const auto* row : tables.stageMissions.GetAllList()) {
        // Rows that give no mission are left out, so a position in the list is not a row number;
        // the indexes are built from the finished lists.
        if (auto mission = MusicMission::FromMst(*row, &texts)) {
            missionList.push_back(std::move(mission));
        }
    }
    for (const auto* row : tables.extraMissions.GetAllList()) {
        if (auto mission = ExMission::FromMst(*row, &texts)) {
            exMissionList.push_back(std::move(mission));
        }
    }
    indexStageMissions();
    indexList(exMissionList, exIndex);
}

void Missions::indexList(const MissionArray& list, PositionIndex& index) {
    index.clear();
    index.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first mission of a repeated key keeps the entry: the same ids at positions 3 and 8
        // lead to 3, and records never replace the one at 8.
        index.try_emplace(keyOf(list[i]->MissionMst().StageId(), list[i]->MissionId()), i);
    }
}

// Call this after entries of missionList have moved. The index holds positions, and a stale one
// would make a record overwrite some other mission.
void Missions::indexStageMissions() {
    indexList(missionList, stageIndex);
}

// The index goes with the list, because a position left behind would point past the end at the
// next record. The extra missions are not touched.
void Missions::ClearMissionList() {
    missionList.clear();
    stageIndex.clear();
}

void Missions::UpdateUserMission(const std::vector<StageMissionRecord>& records) {
    for (const auto* record : replaceFromRecords(missionList, stageIndex, records, CacheMusic)) {
        Debug::LogWarning("登録されていないミッション情報が返されました:stageId => " + std::to_string(record->stageId) +
                          " missionId => " + std::to_string(record->missionId));
    }
}

void Missions::UpdateUserExMission(const std::vector<StageMissionRecord>& records) {
    replaceFromRecords(exMissionList, exIndex, records, CacheExtra);
}

// The music id is compared with the missions' stage ids. Both lists are walked and new ones built
// at each call, while the secret missions are handed over unfiltered together with the id.
Mission::MusicMissions Missions::GetMusicMissions(std::int32_t musicId) const {
    ++musicMissionsBuilt;
    return Mission::MusicMissions(kindsOf<MusicMission>(missionList, musicId, Category::Stage),
                                  secretMissions.Missions,
                                  kindsOf<ExMission>(exMissionList, musicId, Category::Extra), musicId);
}

std::int32_t Missions::GetMusicMissionCount(std::int32_t musicId) const {
    return static_cast<std::int32_t>(std::ranges::count_if(
        missionList, [musicId](const auto& mission) { return ofStage(*mission, musicId, Category::Stage); }));
}

std::int32_t Missions::GetExtraMissionCount(std::int32_t musicId) const {
    return static_cast<std::int32_t>(std::ranges::count_if(
        exMissionList, [musicId](const auto& mission) { return ofStage(*mission, musicId, Category::Extra); }));
}

namespace {

// (stage, missions of the category) sorted by stage. A stage's missions lie side by side in a list, so
// each run adds to the entry it began; the entries are sorted and merged only when the runs were not in
// stage order already.
std::vector<std::pair<std::int32_t, std::int32_t>> countByStage(const Missions::MissionArray& list,
                                                                Category category) {
    // Stages 5, 5, 2, 5 give the runs (5,2), (2,1), (5,1). Sorting by stage and merging equal
    // neighbours leaves (2,1), (5,3).
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    counts.reserve(list.size());
    for (const auto& mission : list) {
        if (mission->Category() != category) {
            continue;
        }
        const std::int32_t stageId = mission->MissionMst().StageId();
        if (counts.empty() || counts.back().first != stageId) {
            counts.emplace_back(stageId, 0);
        }
        ++counts.back().second;
    }
    // With less_equal, equal neighbours count as unsorted, so the early return needs strictly
    // rising stages, which also means that no stage occurs twice.
    if (std::ranges::is_sorted(counts, std::ranges::less_equal{}, &std::pair<std::int32_t, std::int32_t>::first)) {
        return counts;
    }
    std::ranges::sort(counts, {}, &std::pair<std::int32_t, std::int32_t>::first);
    // Merges in place: kept is the number of finished entries and never exceeds i, so no entry is
    // overwritten before it is read.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (kept > 0 && counts[kept - 1].first == counts[i].first) {
            counts[kept - 1].second += counts[i].second;
        } else {
            counts[kept++] = counts[i];
        }
    }
    counts.resize(kept);
    return counts;
}

}  // namespace

Missions::StageMissionCountList Missions::CountMissionsByStage() const {
    const auto stage = countByStage(missionList, Category::Stage);
    const auto extra = countByStage(exMissionList, Category::Extra);
    // both sorted by stage: joined in one walk
    StageMissionCountList counts;
    // A lower bound only; with no stage in common the result grows to the sum of both sizes.
    counts.reserve(std::max(stage.size(), extra.size()));
    auto s = stage.begin();
    auto e = extra.begin();
    while (s != stage.end() || e != extra.end()) {
        // The end tests come before the comparisons, so a finished side is never read. Stage
        // counts (1,3), (4,2) and extra counts (4,1), (6,5) join to 1:{3,0}, 4:{2,1}, 6:{0,5}.
        if (e == extra.end() || (s != stage.end() && s->first < e->first)) {
            counts.push_back({s->first, {s->second, 0}});
            ++s;
        } else if (s == stage.end() || e->first < s->first) {
            counts.push_back({e->first, {0, e->second}});
            ++e;
        } else {
            counts.push_back({s->first, {s->second, e->second}});
            ++s;
            ++e;
        }
    }
    return counts;
}

Missions::MissionArray Missions::GetStageMissions(std::int32_t stageMstId) const {
    return missionsOf(missionList, stageMstId, Category::Stage);
}

Missions::MissionArray Missions::GetStageExMissions(std::int32_t stageMstId) const {
    return missionsOf(exMissionList, stageMstId, Category::Extra);
}

// Every mode other than Mission gets the extra missions.
Missions::MissionArray Missions::GetMissions(std::int32_t stageMstId, GameDefine::GameMode gameMode) const {
    return gameMode == GameDefine::GameMode::Mission ? GetStageMissions(stageMstId) : GetStageExMissions(stageMstId);
}

// The index is a place among this stage's missions in list order, starting at 0, and not a mission
// id. One out of range gives null.
std::shared_ptr<MissionBase> Missions::GetStageMission(std::int32_t stageMstId, std::int32_t index) const {
    const auto missions = GetStageMissions(stageMstId);
    return index >= 0 && index < static_cast<std::int32_t>(missions.size()) ? missions[static_cast<std::size_t>(index)]
                                                                            : nullptr;
}

// Unlike GetStageMission, this looks for the mission id itself.
std::shared_ptr<MissionBase> Missions::GetStageExMission(std::int32_t stageMstId, std::int32_t missionId) const {
    const auto found = std::ranges::find_if(exMissionList, [stageMstId, missionId](const auto& mission) {
        return ofStage(*mission, stageMstId, Category::Extra) && mission->MissionId() == missionId;
    });
    return found == exMissionList.end() ? nullptr : *found;
}

// Gives the first mission in list order that is not complete. Once all are complete the last one
// is given, and null comes back only for a stage without missions.
std::shared_ptr<MissionBase> Missions::GetCurrentMusicMission(std::int32_t stageMstId) const {
    const auto missions = GetStageMissions(stageMstId);
    const auto open = std::ranges::find_if(missions, [](const auto& mission) { return !mission->IsComplete(); });
    if (open != missions.end()) {
        return *open;
    }
    return missions.empty() ? nullptr : missions.back();
}

// A null argument leaves that mission's earlier copy in place, while the two event caches are
// always renewed or emptied.
void Missions::Cache(const std::shared_ptr<MusicMission>& music, const std::shared_ptr<SecretMission>& secretMission,
                     const std::shared_ptr<ExMission>& exMission) {
    SetMusicMissionCache(music);
    SetSecretMissionCache(secretMission);
    SetExtraMissionCache(exMission);
    SaveCacheEventMacaron();
    SaveCacheEventTower();
}

void Missions::SetMusicMissionCache(const std::shared_ptr<MusicMission>& mission) {
    takeCopy(mission, CacheMusic);
}

void Missions::SetSecretMissionCache(const std::shared_ptr<SecretMission>& mission) {
    takeCopy(mission, CacheSecret);
}

void Missions::SetExtraMissionCache(const std::shared_ptr<ExMission>& mission) {
    takeCopy(mission, CacheExtra);
}

// Without a current mission the cache is emptied, so an older event's copy does not linger.
// Otherwise the whole event mission set is cloned.
void Missions::SaveCacheEventMacaron() {
    CacheEventMacaron = eventMissions.CurrentMision() ? eventMissions.Clone() : nullptr;
}

void Missions::SaveCacheEventTower() {
    CacheEventTower = eventTowerMissions.CurrentMission() ? eventTowerMissions.Clone() : nullptr;
}

void Missions::CacheClear() {
    CacheSecret = nullptr;
    CacheExtra = nullptr;
    CacheEventMacaron = nullptr;
    CacheEventTower = nullptr;
}

// Fills dailyMissionList, whereas the overload for DailyRecord works on missionList. New objects
// are made, so a record fetched earlier no longer follows later updates.
void Missions::UpdateDailyList(const std::vector<DailyMissionRecord>& records) {
    dailyMissionList.clear();
    for (const DailyMissionRecord& record : records) {
        dailyMissionList.push_back(std::make_shared<DailyMissionRecord>(record));
    }
}

std::shared_ptr<Missions::DailyMissionRecord> Missions::GetUserDailyMissionData(std::int32_t dailyMissionId) const {
    const auto found = std::ranges::find_if(
        dailyMissionList, [dailyMissionId](const auto& record) { return record->dailyMissionMstId == dailyMissionId; });
    return found == dailyMissionList.end() ? nullptr : *found;
}

// Matches by the player's own record id, not by the master id that GetUserDailyMissionData
// searches for. The held object is overwritten in place, so those who already fetched it see the
// new values; an unknown record is ignored.
void Missions::UpdateDailyMissionData(const DailyMissionRecord& record) {
    const auto found = std::ranges::find_if(dailyMissionList, [&record](const auto& held) {
        return held->userDailyMissionDataId == record.userDailyMissionDataId;
    });
    if (found != dailyMissionList.end()) {
        **found = record;
    }
}

bool Missions::IsCampaignDailyMission() const {
    const auto& campaigns = Core::Manager::MasterDBManager::Instance().Get<DailyMissionCampaignMstTable>();
    return campaigns.GetCount([](const DailyMissionCampaignMst& row) {
               return ScheduleWindow::InForceNow(row.startTime, row.endTime);
           }) > 0;
}

// A record's position becomes the mission's index, and the daily mission held under that index is
// replaced. Indexes past the end of records are left alone: with three held and two records, 0 and
// 1 are replaced and 2 stays.
void Missions::UpdateDailyList(const std::vector<DailyRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The category has to be tested before the cast, since missionList also holds missions
        // that are not DailyMission objects.
        const auto held = std::ranges::find_if(missionList, [index](const auto& mission) {
            return mission->Category() == Category::Daily &&
                   std::static_pointer_cast<DailyMission>(mission)->Index() == index;
        });
        if (held != missionList.end()) {
            missionList.erase(held);
        }
        auto record = std::make_shared<DailyRecord>(records[i]);
        // The campaign is put in before the mission is built from the record, so
        // dailyMissionCampaignData should be up to date before this call.
        record->dailyCampaign = dailyMissionCampaignData;
        missionList.push_back(std::make_shared<DailyMission>(std::move(record), index));
    }
    // Erasing shifts the entries behind the gap and new missions go to the end, so the positions
    // are indexed afresh once the loop is done.
    indexStageMissions();
}

std::vector<std::shared_ptr<DailyMission>> Missions::GetDailyMissions() const {
    std::vector<std::shared_ptr<DailyMission>> found;
    for (const auto& mission : missionList) {
        if (mission->Category() == Category::Daily) {
            found.push_back(std::static_pointer_cast<DailyMission>(mission));
        }
    }
    return found;
}

std::shared_ptr<DailyMission> Missions::GetCurrentDaily() const {
    auto missions = GetDailyMissions();
    // List order may differ from index order: after 0 and 1 of three are replaced, the list reads
    // 2, 0, 1. Sorting restores 0, 1, 2 before the current one is looked for.
    std::ranges::stable_sort(missions, {}, [](const auto& mission) { return mission->Index(); });
    return Mission::DailyMissionArrayExtension::FindCurrent(missions);
}

std::int32_t Missions::GetDailyMissionIndex() const {
    if (const auto current = GetCurrentDaily()) {
        return current->Index();
    }
    // With no current mission the answer is the number of completed ones less one: three completed
    // give 2, and no daily missions at all give -1.
    const auto missions = GetDailyMissions();
    return static_cast<std::int32_t>(
               std::ranges::count_if(missions, [](const auto& mission) { return mission->IsComplete(); })) -
           1;
}

std::vector<Missions::EventEffect> Missions::GetActiveEventBoosts() {
    const GameDefine::GameMode mode = Core::Manager::DataManager::Instance().GameMode;
    // This mode gets no boosts, whatever event is running, so the tables are not consulted.
    if (mode == GameDefine::GameMode::MacaronBonusStage) {
        return {};
    }
    const auto& tables = EventMasterTables::Current();
    const auto event = EventCycleMstExtension::GetActiveEvent(tables.eventCycles);
    if (!event) {
        return {};
    }
    const std::int32_t area = boostArea(event->eventType, mode);
    const auto rows = tables.eventEffects.GetData([eventId = event->eventId, area](const EventEffectMst& candidate) {
        return candidate.eventId == eventId && candidate.areaId == area &&
               ScheduleWindow::InForceNow(candidate.eventEffectStartTime, candidate.eventEffectEndTime);
    });
    if (rows.empty()) {
        return {};
    }
    // When several rows are in force the first one counts. The member changes only here, so the
    // earlier returns of an empty list leave its last value standing.
    cacheActiveEventBoosts = parsedBoosts(*rows.front());
    return cacheActiveEventBoosts;
}

// The row's list is read again only when the row differs from the one read last, so every answer is
// what a fresh reading of that row gives.
const std::vector<Missions::EventEffect>& Missions::parsedBoosts(const EventEffectMst& row) {
    // The text is compared as well as the id, so a list that changed under the same id is read
    // again.
    if (!boostSource || boostSource->eventEffectMstId != row.eventEffectMstId ||
        boostSource->eventEffect != row.eventEffect) {
        // The row is remembered as the master wrote it, before asJson. Keeping the converted text
        // would make a list with arrows look changed at each call.
        boostSource = row;
        EventEffectMst readable = row;
        readable.eventEffect = asJson(std::move(readable.eventEffect));
        boostParsed = EventEffectMstExtension::parse(readable);
    }
    // Refers to a member that the next differing row overwrites, so a caller that keeps the list
    // must copy it.
    return boostParsed;
}

}  // namespace Brevant::App::ClientData
