#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/stages/Music.h"
#include "services/boost/FollowerBoostMessages.h"

namespace Brevant::App::PreGame {

// What the screens outside a play run before they open the pre-game: whether the player may play a
// stage's missions, the score attack or the running event, and the prepare chains that ask the server
// for the play, count the cheering boosts and load the pre-game's background before handing the caller
// the stage to play. One chain runs at a time; a chain that ends early calls nothing back.
class MissionPreparer {
public:
    enum class Reason : std::int32_t { Playable = 0, OutOfime = 1, Tutorial = 2 };
    using BoostCount = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using OnOk = std::function<void(std::shared_ptr<BoostCount>, std::shared_ptr<ClientData::Music>)>;

    static Reason CanPlayMission(const ClientData::Music* sourceMusic);
    // Both show the refusal's dialog where there is one to show.
    static bool IsScoreAttackPlayable();
    static bool IsEventPlayable();

    // The caller's stage is left as it is: onOk is handed a copy with the server's high score.
    static void TransmitGamePrepare(const std::shared_ptr<ClientData::Music>& music, std::int32_t stageType,
                                    OnOk onOk);
    static void TransmitEventGamePrepare(OnOk onOk);
    static void TransmitTowerEventGamePrepare(OnOk onOk);
    static void TransmitScoreAttackPrepare(OnOk onOk);

    // Whether a chain has started and not yet ended.
    static bool IsRunning();
};

}  // namespace Brevant::App::PreGame
