#pragma once

#include <memory>

#include "player/missions/StageMissionBase.h"
#include "services/basic/BasicDataRecords.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// A mission of a stage's extra version.
class ExMission : public StageMissionBase {
public:
    // The mission of a missing row.
    ExMission() : StageMissionBase(nullptr) {}
    explicit ExMission(MissionWraper::Record record) : StageMissionBase(std::move(record)) {}

    // Nothing for a row whose JSON text cannot be read.
    static std::shared_ptr<ExMission> FromMst(const Data::TypeMap::MasterData::MissionExtraMst& row,
                                              MissionWraper::SharedTexts* shared = nullptr);
    // The stage's extra mission of the record, with the record's progress.
    static std::shared_ptr<ExMission> FromRecord(const Data::TypeMap::Basic::StageMissionRecord& record);

    ReceiveCategory Category() const override { return ReceiveCategory::Extra; }
    std::shared_ptr<MissionBase> Clone() const override { return std::make_shared<ExMission>(*this); }
    bool IsSatisfyLimitation() const { return teamValid; }
};

}  // namespace Brevant::App::ClientData::Mission
