#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Game {

// The purchase of more time in the middle of a play. The server's interface spells these fields in
// snake case. Each mode's request fills only the ids of its mode; the others stay 0.
struct GameEncoreReq : AppReqWithExecTime {
    enum class EncoreMode : std::int32_t { ScoreAttack = 1, Mission = 2, MacaronEvent = 3, TowerEvent = 4 };

    struct ScoreAttack;
    struct Mission;
    struct Event;
    struct EventTower;

    std::int32_t stage_id = 0;
    std::int32_t event_id = 0;
    std::int32_t mission_id = 0;
    std::int32_t secret_id = 0;
    std::string clientVersion;

    SOLVANE_RECORD_DERIVED(GameEncoreReq, AppReqWithExecTime, stage_id, event_id, mission_id, secret_id,
                           clientVersion)
};

// The request of one mode, which names its mode on the wire.
template <GameEncoreReq::EncoreMode Mode>
struct GameEncoreModeReq : GameEncoreReq {
    std::int32_t mode = static_cast<std::int32_t>(Mode);

    SOLVANE_RECORD_DERIVED(GameEncoreModeReq, GameEncoreReq, mode)
};

struct GameEncoreReq::ScoreAttack : GameEncoreModeReq<EncoreMode::ScoreAttack> {
    ScoreAttack() = default;
    explicit ScoreAttack(std::int32_t stageMstId) { stage_id = stageMstId; }
};

struct GameEncoreReq::Mission : GameEncoreModeReq<EncoreMode::Mission> {
    Mission() = default;
    Mission(std::int32_t stageMstId, std::int32_t missionId, std::int32_t secretId) {
        stage_id = stageMstId;
        mission_id = missionId;
        secret_id = secretId;
    }
};

struct GameEncoreReq::Event : GameEncoreModeReq<EncoreMode::MacaronEvent> {
    Event() = default;
    Event(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId) {
        stage_id = stageMstId;
        event_id = eventId;
        mission_id = missionId;
    }
};

struct GameEncoreReq::EventTower : GameEncoreModeReq<EncoreMode::TowerEvent> {
    EventTower() = default;
    EventTower(std::int32_t stageMstId, std::int32_t eventId, std::int32_t missionId) {
        stage_id = stageMstId;
        event_id = eventId;
        mission_id = missionId;
    }
};

struct GameEncoreRes : AppResBase {
    bool encore = false;  // the encore was granted

    SOLVANE_RECORD(GameEncoreRes, encore)
};

}  // namespace Brevant::Data::TypeMap::Game
