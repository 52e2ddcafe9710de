#pragma once

#include <cstdint>
#include <optional>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/AppResPackage.h"
#include "services/game/CrossVoiceData.h"
#include "services/game/GamePrepareMessages.h"

namespace Brevant::Data::TypeMap::Game {

struct MissionTreasure {
    std::int32_t foundNum = 0;  // treasures found today
    bool isHolding = false;     // a treasure is being held

    SOLVANE_RECORD(MissionTreasure, foundNum, isHolding)
};

// What the server answers to the start of a play: the hearts after it and the play's cross-voice triggers.
struct PushStartButtonRes : AppResPackage {
    std::optional<GamePrepareRes::UserData> userData;
    MissionTreasure missionTreasure;
    std::optional<App::ClientData::CrossVoiceData> crossVoiceData;  // none: the play has no cross voices

    SOLVANE_RECORD(PushStartButtonRes, userData, missionTreasure, crossVoiceData)
};

struct GameStartRes : AppResBase {
    // Declared by the server's interface; no field carries it.
    enum class Result : std::int32_t { Success = 0, LackOfCoin = 1, LackOfStamina = 2, Error = 3 };

    std::optional<PushStartButtonRes> pushStartButton;

    SOLVANE_RECORD(GameStartRes, pushStartButton)
};

struct GameEventStartRes : AppResBase {
    std::optional<PushStartButtonRes> pushStartButton;

    SOLVANE_RECORD(GameEventStartRes, pushStartButton)
};

struct GameEventTowerStartRes : AppResBase {
    std::optional<PushStartButtonRes> pushStartButtonTower;

    SOLVANE_RECORD(GameEventTowerStartRes, pushStartButtonTower)
};

struct GameScoreAttackStartRes : AppResBase {
    std::optional<PushStartButtonRes> pushStartButton;

    SOLVANE_RECORD(GameScoreAttackStartRes, pushStartButton)
};

}  // namespace Brevant::Data::TypeMap::Game
