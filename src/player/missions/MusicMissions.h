#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/missions/ExMission.h"
#include "player/missions/ExMissions.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "player/missions/SecretMissions.h"
#include "services/basic/BasicDataRecords.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// The missions of one stage as the pre-game offers them, and which of each kind is current. A chosen
// mission id is its position + 1 (a stage's mission ids run 1, 2, 3, ...); -1 is nothing chosen, and
// 0 or -1 lets the first mission not complete be current.
class MusicMissions {
public:
    using MissionList = std::vector<std::shared_ptr<MusicMission>>;
    using SecretList = Mission::SecretMissions::List;
    using ExList = Mission::ExMissions::List;

    MusicMissions() = default;
    MusicMissions(MissionList missions, SecretList secretMissions, ExList exMissions, std::int32_t musicId);
    // The stage's rows in mission-id order, each a mission without progress; a row whose JSON text
    // cannot be read is left out.
    MusicMissions(const Data::TypeMap::MasterData::MissionStageMstTable::List& stageMissionRows,
                  SecretList secretMissions,
                  const Data::TypeMap::MasterData::MissionExtraMstTable::List& exMissionRows,
                  std::int32_t stageId);

    // The stage's cleared missions as the server counts them, secret ones not included.
    std::int32_t ClearCount() const;
    bool IsAllClear() const { return ClearCount() >= static_cast<std::int32_t>(Missions.size()); }

    std::shared_ptr<MusicMission> CurrentMission();
    std::int32_t MissionId();
    std::shared_ptr<ExMission> CurrentExMission();
    std::int32_t ExMissionId();
    // Searched anew at every call: a chosen secret id does not select.
    std::shared_ptr<SecretMission> CurrentSecret();
    std::int32_t OpenSecretMissionCount() const;

    // The stage missions of the records take their progress; a record of no mission here is skipped.
    void SetServerData(const std::vector<Data::TypeMap::Basic::StageMissionRecord>& records);
    // The same for the extra missions.
    void SetServerExData(const std::vector<Data::TypeMap::Basic::StageMissionRecord>& records);
    void SetSecretMission(const Mission::SecretMissions& set) { SecretMissions = set.Missions; }
    void SetExMission(const Mission::ExMissions& set) { ExMissions = set.Missions; }

    std::int32_t StageId = 0;
    MissionList Missions;
    SecretList SecretMissions;
    ExList ExMissions;
    std::int32_t missionId = -1;
    std::int32_t exMissionId = -1;
    std::int32_t currentSecretId = -1;

private:
    std::shared_ptr<MusicMission> currentMission;
    std::shared_ptr<ExMission> currentExMission;
    std::shared_ptr<SecretMission> currentSecret;
};

}  // namespace Brevant::App::ClientData::Mission
