/*
 * Builds secret missions either from a master row with a given open flag, or from a server record
 * matched to its row by stage and mission id. Both return null when no master record results.
 */
#include "player/missions/SecretMission.h"

#include "storage/master/MissionMasterTables.h"

namespace Brevant::App::ClientData::Mission {

using namespace Data::TypeMap::MasterData;

std::shared_ptr<SecretMission> SecretMission::FromMst(const MissionSecretMst& row, std::int32_t isOpen) {
    auto record = MissionWraper::SecretFromData(&row);
    return record ? std::make_shared<SecretMission>(std::move(record), isOpen == 1) : nullptr;
}

std::shared_ptr<SecretMission> SecretMission::FromRecord(const ServerRecord& record) {
    const auto row = MissionMasterTables::Current().secretMissions.GetSingleData(
        [&record](const MissionSecretMst& candidate) {
            return candidate.stageId == record.stageId && candidate.missionId == record.missionId;
        });
    auto master = MissionWraper::SecretFromData(row.get());
    if (!master) {
        return nullptr;
    }
    // Only the value 1 counts as open, and likewise as first play below; any other number reads as
    // false.
    auto mission = std::make_shared<SecretMission>(std::move(master), record.isOpen == 1);
    mission->SetProgressFromAction(record.actionData);
    mission->isFirstPlay = record.isFirstPlay == 1;
    return mission;
}

}  // namespace Brevant::App::ClientData::Mission
