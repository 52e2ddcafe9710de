#pragma once

#include <memory>

#include "player/missions/StageMissionBase.h"
#include "services/basic/BasicDataRecords.h"
#include "storage/master/EventMasters.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// One of a stage's ordinary missions; also tests a team against the score attack's limitation.
class MusicMission : public StageMissionBase {
public:
    // The mission of a missing row.
    MusicMission() : StageMissionBase(nullptr) {}
    explicit MusicMission(MissionWraper::Record record) : StageMissionBase(std::move(record)) {}

    // Nothing for a row whose JSON text cannot be read.
    static std::shared_ptr<MusicMission> FromMst(const Data::TypeMap::MasterData::MissionStageMst& row,
                                                 MissionWraper::SharedTexts* shared = nullptr);
    static std::shared_ptr<MusicMission> FromMst(const Data::TypeMap::MasterData::ScoreAttackCycleMst& row);
    // The stage's mission of the record, with the record's progress.
    static std::shared_ptr<MusicMission> FromRecord(const Data::TypeMap::Basic::StageMissionRecord& record);

    ReceiveCategory Category() const override { return ReceiveCategory::Stage; }
    std::shared_ptr<MissionBase> Clone() const override;
    bool IsSatisfyLimitation() const { return teamValid; }
};

}  // namespace Brevant::App::ClientData::Mission
