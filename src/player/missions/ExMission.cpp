/*
 * Makes extra-stage missions either straight from a master row or from a player's stage record.
 * The record path finds the row by stage id and mission id together, wraps it, and only then
 * applies the record's action data as progress.
 */
#include "player/missions/ExMission.h"

#include "storage/master/MissionMasterTables.h"

namespace Brevant::App::ClientData::Mission {

using namespace Data::TypeMap::MasterData;

std::shared_ptr<ExMission> ExMission::FromMst(const MissionExtraMst& row, MissionWraper::SharedTexts* shared) {
    auto record = MissionWraper::FromExtraMst(&row, shared);
    return record ? std::make_shared<ExMission>(std::move(record)) : nullptr;
}

std::shared_ptr<ExMission> ExMission::FromRecord(const Data::TypeMap::Basic::StageMissionRecord& record) {
    const auto row = MissionMasterTables::Current().extraMissions.GetSingleData(
        [&record](const MissionExtraMst& candidate) {
            return candidate.stageId == record.stageId && candidate.missionId == record.missionId;
        });
    auto master = MissionWraper::FromExtraMst(row.get());
    // The caller gets null here, not the empty mission the default constructor makes.
    if (!master) {
        return nullptr;
    }
    auto mission = std::make_shared<ExMission>(std::move(master));
    mission->SetProgressFromAction(record.actionData);
    return mission;
}

}  // namespace Brevant::App::ClientData::Mission
