#pragma once

#include <cstdint>
#include <memory>

#include "player/missions/StageMissionBase.h"
#include "services/game/GamePrepareMessages.h"
#include "storage/master/StageMasters.h"

namespace Brevant::App::ClientData::Mission {

// A hidden mission of a stage; only the server opens one, and an open one is started like a stage
// mission.
class SecretMission : public StageMissionBase {
public:
    using ServerRecord = Data::TypeMap::Game::GamePrepareRes::SecretMission;

    // The mission of a missing row.
    SecretMission() : StageMissionBase(nullptr) {}
    SecretMission(MissionWraper::Record record, bool isOpen)
        : StageMissionBase(std::move(record)), isOpen_(isOpen) {}

    // Nothing for a row whose JSON text cannot be read.
    static std::shared_ptr<SecretMission> FromMst(const Data::TypeMap::MasterData::MissionSecretMst& row,
                                                  std::int32_t isOpen);
    // The stage's secret mission of the record, opened, played and advanced as the record says.
    static std::shared_ptr<SecretMission> FromRecord(const ServerRecord& record);

    ReceiveCategory Category() const override { return ReceiveCategory::Secret; }
    std::shared_ptr<MissionBase> Clone() const override { return std::make_shared<SecretMission>(*this); }
    bool IsOpen() const { return isOpen_; }
    bool IsStartableFromPuzzle() const { return isOpen_; }
    bool IsUnlimitation() const { return teamValid; }

private:
    bool marksPlayed() const override { return false; }

    bool isOpen_ = false;
};

}  // namespace Brevant::App::ClientData::Mission
