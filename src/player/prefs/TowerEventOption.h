#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::App::ClientData::Prefs {

// The last position on the tower event page: the area and the mission played last in each area, normal
// and hard, for the running event. Normal area a holds ids (a-1)*50+1 to a*50, hard area a the ids
// after all normal ones, 20 to an area.
class TowerEventOption : public Common::Utility::StoredValueBase {
public:
    static constexpr std::int32_t NormalMissionNum = 50;
    static constexpr std::int32_t HardMissionNum = 20;

    // Takes each area's first mission ids from the event, once; copies only the elements the arrays hold.
    // Not saved.
    void Init(const std::vector<std::int32_t>& missionStarId,
              const std::vector<std::int32_t>& missionStarIdHard);
    // The area's last mission of that difficulty, or the area's first mission when the stored id lies
    // outside the area. Remembers the difficulty in memory.
    std::int32_t GetLastPlayedMissionId(std::int32_t areaId, bool isHard);
    // Records the mission as played for the running event and saves.
    void SetTowerEventOption(std::int32_t areaId, std::int32_t missionId, bool isHard);

    bool IsHard = false;
    std::int32_t EventId = 1;
    std::int32_t LastPlayedAreaId = 1;
    std::int32_t LastPlayedMissionId = 1;
    std::int32_t LastPlayedMissionIdArea1 = 1;
    std::int32_t LastPlayedMissionIdArea2 = 51;
    std::int32_t LastPlayedMissionIdArea3 = 101;
    std::int32_t LastPlayedMissionIdArea1Hard = 151;
    std::int32_t LastPlayedMissionIdArea2Hard = 171;
    std::int32_t LastPlayedMissionIdArea3Hard = 191;
    bool IsInit = false;

    SOLVANE_RECORD(TowerEventOption, IsHard, EventId, LastPlayedAreaId, LastPlayedMissionId,
                   LastPlayedMissionIdArea1, LastPlayedMissionIdArea2, LastPlayedMissionIdArea3,
                   LastPlayedMissionIdArea1Hard, LastPlayedMissionIdArea2Hard, LastPlayedMissionIdArea3Hard,
                   IsInit)
    SOLVANE_STORED_KEY(TowerEventOption, "Brevant.App.ClientData.Prefs.TowerEventOption")

private:
    // The field of the area and difficulty; none for an area outside 1 to 3.
    std::int32_t* areaField(std::int32_t areaId, bool isHard);
};

}  // namespace Brevant::App::ClientData::Prefs
