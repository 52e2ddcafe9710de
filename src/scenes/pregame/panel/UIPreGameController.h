#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "player/missions/MissionBase.h"
#include "player/missions/MusicMissions.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "scenes/pregame/panel/PreGameScoreAttackView.h"

namespace Brevant::App::PreGame {

class MissionFieldView;
class ScenePreGameView;
class UIMissionView;
class UIPreGameView;

// The mission panel over the field: which mission of the stage is chosen and written back to the stage
// record, its progress, the team's limitation warning, the lock of a closed secret mission, the present
// box and the reward buttons; in score attack the score-attack panel instead.
class UIPreGameController : public Engine::Component {
public:
    using Action = std::function<void()>;
    using GameMode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using MissionBase = ClientData::Mission::MissionBase;
    static constexpr std::int32_t MissionsPerArea = 20;
    // The tutorial's mission stage shows the field of the tutorial stage.
    static constexpr std::int32_t TutorialStageBgId = 20002001;

    void SetVisible(bool visible);
    bool IsVisible() const;

    // built: the stage's missions as the caller has just built them, else the panel builds them.
    void Init(std::shared_ptr<ClientData::Music> music, bool isSecret, GameMode gameMode, StageType type,
              const ClientData::Mission::MusicMissions* built = nullptr);
    void DisplayMissionView(const std::shared_ptr<MissionBase>& mission);
    void HideMissionVew(Action onEnd);
    void DisplayPreviousMissionView(ClientData::Music& music);
    void JumpMission(std::int32_t index, Action onFinish);
    void DisplaySocreAttackView();
    void CheckLimitationUnit();
    void CheckLimitationUnitScoreAttack();
    void SetAreaCompleteReward(ClientData::Music& music);
    void OnClickMissionAreaReward();
    void OnClickScoreRewardList();
    void OnClickPresentBox();
    // onFinished hears the presents left to receive once the box is quit; the badge when none given.
    void OpenPresentBox(std::function<void(std::int32_t)> onFinished);
    void SetStartBtnEnabled(bool isEnable);
    void SetSelectMission(std::shared_ptr<MissionBase> mission) { selectMission = std::move(mission); }
    void SetRecievedPresentCallback(Action callback) { onRecievedPresent = std::move(callback); }

    void OnClickStart();
    void OnClickReset();
    void OnClickHelperSelect();
    void OnClickMissionHelp();
    void OnClickSwitchMission();
    void OnClickBack();
    void OnClickArrangeUnits();

    // The week's score-attack panel for the team: the reward rows in force now against the player's
    // weekly total.
    static PreGameScoreAttackView::ClassData MakeScoreAttackData(const ClientData::Unit& unit);
    // The area of a stage mission.
    static std::int32_t AreaOf(std::int32_t missionId) { return (missionId - 1) / MissionsPerArea + 1; }

    std::int32_t SelectIndex() const { return selectIndex; }
    void SetSelectIndex(std::int32_t index) { selectIndex = index; }
    std::int32_t SelectStageId() const { return selectStageId; }
    std::int32_t AreaId() const { return areaId; }
    bool IsScoreAttack() const { return isScoreAttack; }
    void SetIsScoreAttack(bool scoreAttack) { isScoreAttack = scoreAttack; }
    // The team the limitation warning, or in score attack the score-attack panel, was last worked out
    // for; -1 before either.
    std::int32_t CheckedTeamId() const { return checkedTeamId; }
    bool CheckedForScoreAttack() const { return checkedForScoreAttack; }

    Action EventOnSelectBack;
    Action EventOnSelectUnitEdit;
    Action OnMissionHelp;
    Action OnSwitchMission;
    Action OnHelperSelect;
    Action OnPuzzleStart;
    Action OnRestart;
    Action onRecievedPresent;
    std::shared_ptr<MissionBase> selectMission;

    Engine::Ref<UIPreGameView> view;
    Engine::Ref<UIMissionView> missionView;
    Engine::Ref<MissionFieldView> missionFieldView;
    Engine::Ref<ScenePreGameView> scenePreGameView;
    Engine::Ref<PreGameScoreAttackView> scoreAttackView;

protected:
    void OnDestroy() override;

private:
    void initMusicMission(bool isScoreAttack);
    void initSecretMission();
    void onChangeStageMission(std::int32_t index);
    void onChangeSecretMission(std::int32_t index);
    void showSecret(const std::shared_ptr<ClientData::Mission::SecretMission>& mission);
    void challengeButton(bool interactable);
    void createBg();
    void showAreaCompleteReward(ClientData::Mission::MusicMissions& set);

    std::shared_ptr<ClientData::Music> music;
    // The stage's missions the panel was last set up with.
    ClientData::Mission::MusicMissions missions;
    std::int32_t selectIndex = 0;
    std::int32_t selectStageId = 0;
    std::int32_t areaId = 0;
    bool isScoreAttack = false;
    std::int32_t checkedTeamId = -1;
    bool checkedForScoreAttack = false;
    StageType stageType = StageType::Normal;
};

}  // namespace Brevant::App::PreGame
