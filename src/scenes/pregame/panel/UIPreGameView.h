#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "player/missions/EventTowerMission.h"
#include "player/missions/MissionBase.h"
#include "player/missions/MusicMissions.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"

namespace Brevant::App::PreGame {

class MissionChallengeUnits;

// The mission panel's own parts: the stage's title, the present box with its badge, the lock of a
// closed secret mission over the mission information, the reward buttons and the challenge team
// stage, whose requirement sign is the limitation warning.
class UIPreGameView : public Engine::Component {
public:
    using MissionBase = ClientData::Mission::MissionBase;
    using GameMode = Define::GameDefine::GameMode;
    static constexpr std::int32_t BadgeMax = 99;

    // The stage's current mission of the mode (none outside the mission modes) with its warning.
    void Init(ClientData::Music& music, ClientData::Mission::MusicMissions& missions, const ClientData::Unit& unit,
              bool isSecret, GameMode gameMode);
    void SetMissionInfo(const std::shared_ptr<MissionBase>& mission, const ClientData::Unit& unit);
    void SetTitleMusicName(const std::string& name);
    void SetActiveAreaRewardButton();
    void SetIPhoneX();
    // Tests the team against the mission and shows the warning when it falls short.
    void LimitationUnit(const std::shared_ptr<MissionBase>& mission, const ClientData::Unit& unit);
    void LimitationUnitTower(const std::shared_ptr<ClientData::EventTowerMission>& mission,
                             const ClientData::Unit& unit);
    void SetSecretMissionLocked(bool isLock);
    void SetActivePresentBox(bool isActive);
    void UpdatePresentBoxCount(std::int32_t count);
    void SetRewardButtonEnabled(bool isEnabled);

    // What the badge reads for a count; empty when it is hidden.
    static std::string BadgeText(std::int32_t count);

    Engine::Ref<Engine::TextWidget> textMusicName;
    Engine::Ref<Engine::SceneObject> objPresenBoxIcon;
    Engine::Ref<Engine::SceneObject> objPresenBoxBadge;
    Engine::Ref<Engine::TextWidget> objPresenBoxCountText;
    Engine::Ref<MissionChallengeUnits> missionChallengeUnits;
    Engine::Ref<Engine::SceneObject> missionInfoGroup;
    Engine::Ref<Engine::SceneObject> secretLockedMission;
    std::vector<Engine::Ref<Engine::LayoutRect>> resizeIOSX;
    Engine::Ref<Engine::SceneObject> rewardButton;
    Engine::Ref<Engine::SceneObject> objAreaRewardButton;

private:
    void showWarning(bool satisfied);
};

}  // namespace Brevant::App::PreGame
