#pragma once

#include <memory>

#include "foundation/defines/GameDefine.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"

namespace Brevant::App::GameResult {

// The mission flags of one play. The missions themselves are the copies the mission store took when
// the play started, read afresh at every call.
class Missions {
public:
    using GameMode = Define::GameDefine::GameMode;

    // Leaves the store alone, for a play that starts without missions chosen.
    Missions() = default;
    // Hands the chosen missions to the store, which keeps copies of them for the result.
    Missions(std::shared_ptr<ClientData::Mission::MusicMission> musicMission,
             std::shared_ptr<ClientData::Mission::SecretMission> secretMission,
             std::shared_ptr<ClientData::Mission::ExMission> exMission, bool isUpdateDaily);

    std::shared_ptr<ClientData::Mission::MusicMission> MusicMission() const;
    std::shared_ptr<ClientData::Mission::SecretMission> SecretMission() const;
    std::shared_ptr<ClientData::Mission::ExMission> ExMission() const;

    // Whether the team met the played mission's member rule; a mode without one always does, and so
    // does a mode whose mission was never cached.
    bool IsSatisfyLimitation(GameMode mode) const;

    bool isMusicMissionClear = false;
    bool isMusicMissionAreaComplete = false;
};

}  // namespace Brevant::App::GameResult
