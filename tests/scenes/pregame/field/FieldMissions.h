#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "scenes/pregame/field/MissionFieldLogic.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "storage/master/StageMasters.h"

namespace FieldTests {

using MissionList = Brevant::App::PreGame::MissionFieldLogic::MissionList;
using MusicMission = Brevant::App::ClientData::Mission::MusicMission;
using SecretMission = Brevant::App::ClientData::Mission::SecretMission;
using ExMission = Brevant::App::ClientData::Mission::ExMission;

inline constexpr std::int32_t kStage = 20001001;
inline constexpr float kPitch = Brevant::App::PreGame::MissionFieldTemplate::SpotSide +
                                Brevant::App::PreGame::MissionFieldTemplate::Spacing;

// The master row of stage mission `id`, with a goal of a score of 10.
inline Brevant::Data::TypeMap::MasterData::MissionStageMst StageRow(std::int32_t id,
                                                                    std::int32_t stage = kStage) {
    Brevant::Data::TypeMap::MasterData::MissionStageMst row;
    row.missionStageMstId = stage % 1000 * 1000 + id;
    row.stageId = stage;
    row.missionId = id;
    row.periodCount = 2;
    row.actionTarget = R"({"value":{"score":10}})";
    return row;
}

// The master row of secret mission `id`, with a goal of 10 gold.
inline Brevant::Data::TypeMap::MasterData::MissionSecretMst SecretRow(std::int32_t id,
                                                                      std::int32_t stage = kStage) {
    Brevant::Data::TypeMap::MasterData::MissionSecretMst row;
    row.missionSecretMstId = id;
    row.stageId = stage;
    row.missionId = id;
    row.actionTarget = R"({"value":{"gold":10}})";
    return row;
}

// The mission store's rows of a stage: 45 stage missions and 10 extra ones with a goal of a score of
// 10, and 3 secret ones with a goal of 10 gold, each row's key its mission id.
struct StoreRows {
    std::vector<Brevant::Data::TypeMap::MasterData::MissionStageMst> stage;
    std::vector<Brevant::Data::TypeMap::MasterData::MissionExtraMst> extra;
    std::vector<Brevant::Data::TypeMap::MasterData::MissionSecretMst> secret;
};

inline StoreRows StoreRowsOf(std::int32_t stageId = kStage) {
    StoreRows rows;
    for (std::int32_t id = 1; id <= 45; ++id) {
        Brevant::Data::TypeMap::MasterData::MissionStageMst row;
        row.missionStageMstId = id;
        row.stageId = stageId;
        row.missionId = id;
        row.actionTarget = R"({"value":{"score":10}})";
        rows.stage.push_back(row);
        if (id <= 10) {
            Brevant::Data::TypeMap::MasterData::MissionExtraMst ex;
            ex.missionExtraMstId = id;
            ex.stageId = stageId;
            ex.missionId = id;
            ex.actionTarget = R"({"value":{"score":10}})";
            rows.extra.push_back(ex);
        }
        if (id <= 3) {
            Brevant::Data::TypeMap::MasterData::MissionSecretMst hidden;
            hidden.missionSecretMstId = id;
            hidden.stageId = stageId;
            hidden.missionId = id;
            hidden.actionTarget = R"({"value":{"gold":10}})";
            rows.secret.push_back(hidden);
        }
    }
    return rows;
}

// Stage mission `id` with a goal of 10, done when complete.
inline std::shared_ptr<MusicMission> StageMission(std::int32_t id, bool complete,
                                                  std::int32_t stage = kStage) {
    auto mission = MusicMission::FromMst(StageRow(id, stage));
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

inline std::shared_ptr<SecretMission> Secret(std::int32_t id, bool open, bool complete) {
    auto mission = SecretMission::FromMst(SecretRow(id), open ? 1 : 0);
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

inline std::shared_ptr<ExMission> Extra(std::int32_t id, bool complete) {
    Brevant::Data::TypeMap::MasterData::MissionExtraMst row;
    row.missionExtraMstId = id;
    row.stageId = kStage;
    row.missionId = id;
    row.actionTarget = R"({"value":{"score":10}})";
    auto mission = ExMission::FromMst(row);
    mission->SetProgressCurrent(complete ? 10 : 0);
    return mission;
}

// Missions 1 to count of the stage, the first `complete` of them complete.
inline MissionList StageMissions(std::int32_t count, std::int32_t complete, std::int32_t stage = kStage) {
    MissionList missions;
    for (std::int32_t id = 1; id <= count; ++id) {
        missions.push_back(StageMission(id, id <= complete, stage));
    }
    return missions;
}

}  // namespace FieldTests
