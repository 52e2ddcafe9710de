#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/missions/SecretMission.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// The secret missions the server reported for the stage last prepared, with how many were complete
// at the last update. Every stage's mission set made meanwhile shares this one list.
class SecretMissions {
public:
    using List = std::vector<std::shared_ptr<SecretMission>>;

    SecretMissions() = default;
    // The stage's rows in mission-id order, each closed and without progress.
    SecretMissions(const Data::TypeMap::MasterData::MissionSecretMstTable::List& rows, std::int32_t stageId);

    // The list becomes the answer's missions, in its order; a row that cannot be read is left out.
    void SetServerData(const std::vector<SecretMission::ServerRecord>& records);
    std::shared_ptr<SecretMission> GetSecretMission(std::int32_t missionId) const;
    void UpdateClearCount();
    bool IsAllClear() const { return ClearCount >= static_cast<std::int32_t>(Missions.size()); }

    std::int32_t StageId = 0;
    List Missions;
    std::int32_t ClearCount = 0;
};

}  // namespace Brevant::App::ClientData::Mission
