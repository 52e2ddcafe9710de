#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// Everything the stage and the skills raise reaches the presentation through this one face: the
// delegates the stage sets on its model, its skill managers, the macaron manager and the display, and
// the stage's own calls at the fixed phases of a play. The stage's handlers that do more than forward
// (missions, voices by chain, cross voices) stay with the stage and end in these operations.
class IPuzzlePresentation {
public:
    using E_Effect = ScenePuzzleView::E_Effect;
    using SkillComponentType = ScenePuzzleView::SkillComponentType;
    using ScoreParam = ScenePuzzleView::ScoreParam;
    using Action = ScenePuzzleView::Action;
    using VoiceCuePreset = Define::SoundDefine::VoiceCuePreset;
    using MessageType = AnimStateReset::EMessageType;
    using SupportState = UISupportSkill::AnimationState;

    virtual ~IPuzzlePresentation() = default;

    // Counters and meters.
    virtual void UpdateCoins(int32_t coins) = 0;
    virtual void UpdateComboCount(int32_t combo) = 0;
    virtual void UpdateSkillMeater(float value, int64_t maximum) = 0;
    virtual void UpdateFeverMeater(float value, bool isFever) = 0;
    virtual void UpdateMissionDisp(const MissionItemBase* item) = 0;
    virtual void SetTimerValue(float rate, float fullTime) = 0;
    virtual void SetTutorialButtonInteractable(float rate, float fullTime) = 0;
    virtual void SetFeverMode(bool isFever) = 0;
    virtual void ShowTimeUpLight(float remainingSeconds) = 0;
    virtual void HideCountdown() = 0;
    virtual void PlayCardSkillValue(uint64_t bonus) = 0;

    // Effects.
    virtual void EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill) = 0;
    virtual void LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) = 0;
    virtual void CoinEffectEmit(Engine::Vec3 position) = 0;
    virtual void CreateScoreDirection(const ScoreParam& param) = 0;
    virtual void EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) = 0;
    virtual void DisplaySkillName(const std::string& text) = 0;
    virtual void HideSkillName() = 0;
    virtual void PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) = 0;

    // Voices, the small character and the directions.
    virtual void PlayVoiceAndAnimation(const std::string& voiceBank, VoiceCuePreset cue, MessageType message,
                                       int32_t memberId) = 0;
    virtual void PlaySdCharAnim(MessageType message, int32_t memberId, bool forced) = 0;
    virtual void PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) = 0;
    virtual void PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) = 0;
    virtual bool IsBeginSupportAnimEnd() = 0;
    virtual void PlayDirectionAnimTimeUp(const Action& onEnd) = 0;
    virtual void PlayDirectionAnimLastBonus(const Action& onEnd) = 0;
    virtual void LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) = 0;

    // Support skills.
    virtual void SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition, SupportState state) = 0;
    virtual void PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) = 0;
    virtual void SwitchUIColorDark(bool dark) = 0;
    virtual void SetSupportSkillSdCharaAnimation(int32_t position, SupportState state) = 0;

    // The macaron modes.
    virtual void PlayAnimMacaronGuageMax() = 0;
    virtual void SetMacaronBonusMissionInit(int32_t achievement) = 0;
    virtual void SetMacaronBonusMissionPogress(int32_t destroyed) = 0;
    virtual void SetEventTexts(const std::string& title, const std::string& progress, int32_t fontSize,
                               bool isCleared) = 0;

    // The display's buttons and texts.
    virtual void SetBtnEnable(bool pause, bool fan) = 0;
    virtual void SetHelpButtonInteractable(bool interactable) = 0;
    virtual void SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) = 0;
    virtual void SetIntaractableUIButton(bool interactable) = 0;
    virtual void HideSpecialSkillButton() = 0;
    virtual void SetIsSpSkillButtonEnable(bool enabled) = 0;
    virtual void SetIsSkillBoot(bool booting) = 0;
    virtual void SetSkillBtnEnableColor(bool enabled) = 0;
    virtual void UpdateSpSkillTimer(float elapsed, float coolTime) = 0;
    virtual void SetPuzzlePauseFunc(const std::function<void(bool)>& pause) = 0;
    virtual void OnPauseBtnPrs() = 0;

    // A play's set-up, its links and outlines each frame, and its end.
    virtual void SetMemberToSupportSkillUI(const App::ClientData::Unit* unit,
                                           const App::ClientData::Helper* helper) = 0;
    virtual void Init(const ScenePuzzleView::InitArgs& args) = 0;
    virtual void SetLeaderTypeSprite(int32_t memberId) = 0;
    virtual void SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId,
                                    int32_t support2MemberId) = 0;
    virtual void DrawChainLine(const BlockGroupContainer& groups) = 0;
    virtual void DrawBlockEdge(const BlockGroupContainer& groups) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Brevant::Scenes::Puzzle
