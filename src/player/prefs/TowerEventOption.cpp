/*
 * Keeps the last played tower mission per area and difficulty, and corrects ids that do not belong
 * to their area. Reads and writes both go through the same range check, so a bad id becomes the
 * area's first mission. Only recording a played mission saves the record; Init and the getter
 * change it in memory.
 */
#include "player/prefs/TowerEventOption.h"

#include <algorithm>
#include <cstddef>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData::Prefs {
namespace {

// Hard ids start after the normal ids of all areas: with three areas this is 150, so the first
// hard id is 151.
constexpr std::int32_t kHardBase = TowerEventOption::NormalMissionNum * Define::GameDefine::MaxAreaNo;

// The id itself when it lies in the area's range of that difficulty, else the area's first id; never
// below 1.
std::int32_t withinArea(std::int32_t areaId, std::int32_t missionId, bool isHard) {
    const std::int32_t perArea =
        isHard ? TowerEventOption::HardMissionNum : TowerEventOption::NormalMissionNum;
    // The last id before the area's range. Normal area 2 gives 50, so 51 to 100 lie inside and 101
    // falls back to 51.
    const std::int32_t before = (isHard ? kHardBase : 0) + (areaId - 1) * perArea;
    const bool inside = missionId > before && missionId <= before + perArea;
    return std::max(inside ? missionId : before + 1, 1);
}

}  // namespace

void TowerEventOption::Init(const std::vector<std::int32_t>& missionStarId,
                            const std::vector<std::int32_t>& missionStarIdHard) {
    if (IsInit) {
        return;
    }
    // Each area up to MaxAreaNo needs a case in areaField, because the returned pointer is
    // dereferenced directly.
    for (std::int32_t area = 1; area <= Define::GameDefine::MaxAreaNo; ++area) {
        const auto index = static_cast<std::size_t>(area - 1);
        if (index < missionStarId.size()) {
            *areaField(area, false) = missionStarId[index];
        }
        if (index < missionStarIdHard.size()) {
            *areaField(area, true) = missionStarIdHard[index];
        }
    }
    IsInit = true;
}

std::int32_t TowerEventOption::GetLastPlayedMissionId(std::int32_t areaId, bool isHard) {
    IsHard = isHard;
    const std::int32_t* stored = areaField(areaId, isHard);
    // An area without a field uses 1 as its stored id, and withinArea then maps that into the
    // area's range.
    return withinArea(areaId, stored ? *stored : 1, isHard);
}

void TowerEventOption::SetTowerEventOption(std::int32_t areaId, std::int32_t missionId, bool isHard) {
    // Called while an event runs; without one the event id stays that of the last event.
    if (const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst()) {
        EventId = event->eventId;
    }
    LastPlayedAreaId = areaId;
    IsHard = isHard;
    const std::int32_t played = withinArea(areaId, missionId, isHard);
    // For an area without a field, only LastPlayedMissionId receives the mission.
    if (std::int32_t* field = areaField(areaId, isHard)) {
        *field = played;
    }
    LastPlayedMissionId = played;
    Core::Manager::KvsManager::Instance().SetData(*this);
}

std::int32_t* TowerEventOption::areaField(std::int32_t areaId, bool isHard) {
    switch (areaId) {
        case 1:
            return isHard ? &LastPlayedMissionIdArea1Hard : &LastPlayedMissionIdArea1;
        case 2:
            return isHard ? &LastPlayedMissionIdArea2Hard : &LastPlayedMissionIdArea2;
        case 3:
            return isHard ? &LastPlayedMissionIdArea3Hard : &LastPlayedMissionIdArea3;
        default:
            return nullptr;
    }
}

}  // namespace Brevant::App::ClientData::Prefs
