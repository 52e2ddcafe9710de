/*
 * Turns the event's mission list into the plain data the tower views draw, and reads the stored
 * mission choice. The builders start by filtering the list down to one area and difficulty through
 * the hard-mode id shift, so list order decides which mission counts as an area's first. They keep
 * no state and copy what they need out of the missions. Only the stored choice touches anything
 * outside its arguments, through the key-value store.
 */
#include "scenes/events/shared/tower/TowerPageData.h"

#include <algorithm>
#include <limits>

#include "foundation/defines/GameDefine.h"
#include "player/missions/EventTowerMissions.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using App::ClientData::EventTowerMission;
using App::ClientData::EventTowerMissions;
using App::ClientData::Prefs::TowerEventOption;
using Define::GameDefine;

// Gives borrowed pointers into the shared list, so the result must not outlive `missions`. Null
// entries are dropped, and the list's order is kept: `front()` elsewhere means first in the list,
// not smallest id.
std::vector<const EventTowerMission*> ofArea(const TowerPageData::MissionList& missions, std::int32_t find) {
    std::vector<const EventTowerMission*> area;
    for (const auto& mission : missions) {
        if (mission && mission->AreaId == find) {
            area.push_back(mission.get());
        }
    }
    return area;
}

// The largest id with a step cleared, or, while a mission of the area has none, the smallest of those.
std::int32_t playableLimit(const std::vector<const EventTowerMission*>& area) {
    // With ids 11, 12, 13, 14 at steps 3, 1, 0, 0, `played` ends at 12 and `firstUnplayed` at 13,
    // so 13 is returned and 14 stays locked.
    std::int32_t played = 0;
    std::int32_t firstUnplayed = std::numeric_limits<std::int32_t>::max();
    for (const EventTowerMission* mission : area) {
        if (mission->Step >= 1) {
            played = std::max(played, mission->MissionId);
        } else {
            firstUnplayed = std::min(firstUnplayed, mission->MissionId);
        }
    }
    // The maximum value still standing means no mission was unplayed. An empty area therefore
    // gives 0.
    return firstUnplayed == std::numeric_limits<std::int32_t>::max() ? played : firstUnplayed;
}

}  // namespace

std::int32_t TowerPageData::FindAreaId(std::int32_t areaId, bool isHard) {
    return isHard ? areaId + EventTowerMissions::HARD_MODE_BASE_NUM : areaId;
}

// Ids run through the normal blocks of all areas first, then the hard blocks. Normal area 2 starts
// after one NormalMissionNum; hard area 1 starts after MaxAreaNo of them. `areaId` is the plain
// area number here, counted from 1, not the shifted id FindAreaId returns.
std::int32_t TowerPageData::AreaOffset(std::int32_t areaId, bool isHard) {
    return isHard ? GameDefine::MaxAreaNo * TowerEventOption::NormalMissionNum +
                        (areaId - 1) * TowerEventOption::HardMissionNum
                  : (areaId - 1) * TowerEventOption::NormalMissionNum;
}

TowerViewArea::ClassData TowerPageData::MakeAreaData(const MissionList& missions, std::int32_t areaId,
                                                     bool isHard) {
    const auto area = ofArea(missions, FindAreaId(areaId, isHard));
    // Worked out once over the whole area before the loop, since a spot's lock depends on the
    // steps of the other missions as well as its own.
    const std::int32_t limit = playableLimit(area);
    TowerViewArea::ClassData data;
    data.AreaNo = areaId;
    data.isHard = isHard;
    for (const EventTowerMission* mission : area) {
        UIEventTowerSpotPrefab::ClassData spot;
        spot.MissionType = mission->ActionTarget3().ToType();
        spot.Step = mission->Step;
        spot.isCanPlay = mission->MissionId <= limit;
        spot.MissionId = mission->MissionId;
        // Read before the push, so the first spot gets position 1 and positions have no gaps even
        // where ids do.
        spot.SpotPosNo = static_cast<std::int32_t>(data.listData.size()) + 1;
        spot.isTreasure = mission->IsTreasure;
        // A treasure counts as taken from step 3 on; steps 1 and 2 leave it closed.
        spot.isTreasureGet = mission->Step > 2;
        spot.isHard = isHard;
        data.listData.push_back(spot);
    }
    return data;
}

TowerView::ClassData TowerPageData::MakeAreaButtonData(const MissionList& missions) {
    TowerView::ClassData data;
    for (std::int32_t areaId = 1; areaId <= GameDefine::MaxAreaNo; ++areaId) {
        const auto normal = ofArea(missions, FindAreaId(areaId, false));
        const auto hard = ofArea(missions, FindAreaId(areaId, true));
        TowerView::AreaData area;
        // Normal totals are summed from the missions themselves, while the hard totals below are
        // read ready-made from the first hard mission.
        for (const EventTowerMission* mission : normal) {
            area.stepNumClear += mission->Step;
        }
        area.stepNumMax = static_cast<std::int32_t>(normal.size()) * GameDefine::MaxMissionStep;
        area.isComplete = area.stepNumClear == area.stepNumMax;
        // `front()` on an empty vector is undefined, so both kinds are checked before their first
        // mission is read.
        if (!normal.empty()) {
            area.dateAreaOpen = normal.front()->ReleaseStartTime;
        }
        if (!hard.empty()) {
            area.isCompleteHard = hard.front()->IsCompleteHard;
            area.stepNumClearHard = hard.front()->StepNumClearHard;
            area.stepNumMaxHard = hard.front()->StepNumMaxHard;
        }
        data.areaData.push_back(area);
    }
    return data;
}

std::optional<SceneEventTowerView::MissionData> TowerPageData::MakeMissionData(const MissionList& missions,
                                                                              std::int32_t areaId, bool isHard,
                                                                              std::int32_t missionId) {
    // `areaId` stays the plain number throughout: FindAreaId shifts it for the lookup, and
    // AreaOffset below wants it unshifted.
    const auto area = ofArea(missions, FindAreaId(areaId, isHard));
    if (area.empty()) {
        return std::nullopt;
    }
    const auto found = std::find_if(area.begin(), area.end(), [missionId](const EventTowerMission* mission) {
        return mission->MissionId == missionId;
    });
    // An unknown id, such as one kept from another area, falls back to the first mission. The
    // empty check above is what makes `area.front()` valid.
    const EventTowerMission& mission = found == area.end() ? *area.front() : **found;
    SceneEventTowerView::MissionData data;
    // In normal area 2, the id NormalMissionNum + 4 gives number 4. MissionMstId keeps the full id
    // beside it for lookups.
    data.MissionNo = mission.MissionId - AreaOffset(areaId, isHard);
    data.MissionMstId = mission.MissionId;
    data.Description = mission.StepComment3();
    // The three counts are the goals of the successive steps; the third also serves as the end of
    // the progress bar in ProgressMax.
    data.ProgressStep = {mission.NecessaryCount1, mission.NecessaryCount2, mission.NecessaryCount3};
    data.step = mission.Step;
    data.ProgressNow = mission.ProgressNow;
    data.ProgressMax = mission.NecessaryCount3;
    data.ItemMstId = mission.ItemMstId();
    data.CardMstId = mission.CardMstId();
    data.isCard = data.CardMstId > 0;
    data.ItemNum = mission.ItemCount();
    data.isClear = mission.IsClear;
    data.PeriodType = mission.PeriodType();
    return data;
}

TowerEventOption TowerPageData::GetTowerEventOption(const MissionList& missions, std::int32_t runningEventId) {
    auto& store = Core::Manager::KvsManager::Instance();
    TowerEventOption option = store.SafeGetDataSync<TowerEventOption>();
    // A choice of another event is dropped before its ids can be matched against this event's
    // missions. This path returns at once, so the default goes out without the first missions
    // being filled in.
    if (option.EventId != runningEventId) {
        store.Delete<TowerEventOption>();
        return TowerEventOption();
    }
    if (option.IsInit) {
        return option;
    }
    // Remembered because GetLastPlayedMissionId in the loop takes a difficulty and can change the
    // option's own.
    const bool isHard = option.IsHard;
    std::vector<std::int32_t> firstIds;
    std::vector<std::int32_t> firstIdsHard;
    // One id is pushed to both lists for each area, even an empty one, so index 0 stays area 1 in
    // both.
    for (std::int32_t areaId = 1; areaId <= GameDefine::MaxAreaNo; ++areaId) {
        const auto normal = ofArea(missions, FindAreaId(areaId, false));
        const auto hard = ofArea(missions, FindAreaId(areaId, true));
        // An area without missions of a kind hands back what it holds (reading it names a difficulty).
        firstIds.push_back(normal.empty() ? option.GetLastPlayedMissionId(areaId, false)
                                          : normal.front()->MissionId);
        firstIdsHard.push_back(hard.empty() ? option.GetLastPlayedMissionId(areaId, true)
                                            : hard.front()->MissionId);
    }
    // Restored before Init, so that the choice goes out with the difficulty it was stored with,
    // not the one the loop read last.
    option.IsHard = isHard;
    option.Init(firstIds, firstIdsHard);
    return option;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
