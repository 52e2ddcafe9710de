/*
 * Makes stage missions from master rows or from a server record. Both routes end in one helper
 * that turns an empty record into a null pointer, so callers must test the result before using it.
 * The record route looks the row up in the current master tables, builds the mission and adds the
 * server's progress last.
 */
#include "player/missions/MusicMission.h"

#include "storage/master/MissionMasterTables.h"
#include "storage/master/queries/MissionStageMstTableExtension.h"

namespace Brevant::App::ClientData::Mission {

using namespace Data::TypeMap::MasterData;

namespace {

std::shared_ptr<MusicMission> over(MissionWraper::Record record) {
    return record ? std::make_shared<MusicMission>(std::move(record)) : nullptr;
}

}  // namespace

std::shared_ptr<MusicMission> MusicMission::FromMst(const MissionStageMst& row,
                                                    MissionWraper::SharedTexts* shared) {
    return over(MissionWraper::FromMst(&row, shared));
}

std::shared_ptr<MusicMission> MusicMission::FromMst(const ScoreAttackCycleMst& row) {
    return over(MissionWraper::FromScoreAttackCycleMst(&row));
}

std::shared_ptr<MusicMission> MusicMission::FromRecord(
    const Data::TypeMap::Basic::StageMissionRecord& record) {
    const auto row = MissionStageMstTableExtension::GetSingleData(
        MissionMasterTables::Current().stageMissions, record.stageId, record.missionId);
    // Progress lives on the mission object, so it can only be applied once the row has produced
    // one.
    auto mission = over(MissionWraper::FromMst(row.get()));
    if (mission) {
        mission->SetProgressFromAction(record.actionData);
    }
    return mission;
}

std::shared_ptr<MissionBase> MusicMission::Clone() const {
    return std::make_shared<MusicMission>(*this);
}

}  // namespace Brevant::App::ClientData::Mission
