/*
 * Lets stage code run without a scene: each override adds an entry to a single PuzzleCallLog, and
 * a reader gets at the entries through Calls(), by operation name or in order. The one answer the
 * stage gets back, from IsBeginSupportAnimEnd, is taken from a public field that the owner sets
 * beforehand. Nothing is drawn, timed or completed here.
 */
#pragma once

#include "puzzle/view/IPuzzlePresentation.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Brevant::Scenes::Puzzle {

// A presentation that only keeps what it is asked, in order, with the values that tell the calls
// apart, so that the stage's tests can read what a play raised without a scene to show it in. A
// completion it is handed is kept, not called.
class PuzzlePresentationRecorder : public IPuzzlePresentation {
public:
    void UpdateCoins(int32_t coins) override;
    void UpdateComboCount(int32_t combo) override;
    void UpdateSkillMeater(float value, int64_t maximum) override;
    void UpdateFeverMeater(float value, bool isFever) override;
    // Notes only whether there is an item; its contents are not read, so null is a valid argument.
    void UpdateMissionDisp(const MissionItemBase* item) override;
    void SetTimerValue(float rate, float fullTime) override;
    void SetTutorialButtonInteractable(float rate, float fullTime) override;
    void SetFeverMode(bool isFever) override;
    void ShowTimeUpLight(float remainingSeconds) override;
    void HideCountdown() override;
    void PlayCardSkillValue(uint64_t bonus) override;
    // The parent is noted by presence only, so the same effect under two different parents gives
    // equal entries.
    void EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill) override;
    void LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) override;
    void CoinEffectEmit(Engine::Vec3 position) override;
    void CreateScoreDirection(const ScoreParam& param) override;
    // didAct is not run, so a test that needs what follows it has to bring that about itself.
    void EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) override;
    void DisplaySkillName(const std::string& text) override;
    void HideSkillName() override;
    void PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) override;
    void PlayVoiceAndAnimation(const std::string& voiceBank, VoiceCuePreset cue, MessageType message, int32_t memberId) override;
    void PlaySdCharAnim(MessageType message, int32_t memberId, bool forced) override;
    void PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) override;
    void PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) override;
    // The question is logged like any other call, so a loop that polls it adds an entry on every
    // turn.
    bool IsBeginSupportAnimEnd() override;
    void PlayDirectionAnimTimeUp(const Action& onEnd) override;
    void PlayDirectionAnimLastBonus(const Action& onEnd) override;
    void LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) override;
    void SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition, SupportState state) override;
    void PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) override;
    void SwitchUIColorDark(bool dark) override;
    void SetSupportSkillSdCharaAnimation(int32_t position, SupportState state) override;
    void PlayAnimMacaronGuageMax() override;
    void SetMacaronBonusMissionInit(int32_t achievement) override;
    void SetMacaronBonusMissionPogress(int32_t destroyed) override;
    void SetEventTexts(const std::string& title, const std::string& progress, int32_t fontSize, bool isCleared) override;
    void SetBtnEnable(bool pause, bool fan) override;
    void SetHelpButtonInteractable(bool interactable) override;
    void SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) override;
    void SetIntaractableUIButton(bool interactable) override;
    void HideSpecialSkillButton() override;
    void SetIsSpSkillButtonEnable(bool enabled) override;
    void SetIsSkillBoot(bool booting) override;
    void SetSkillBtnEnableColor(bool enabled) override;
    void UpdateSpSkillTimer(float elapsed, float coolTime) override;
    // The handler is not stored, so OnPauseBtnPrs below logs the press without pausing anything.
    void SetPuzzlePauseFunc(const std::function<void(bool)>& pause) override;
    void OnPauseBtnPrs() override;
    void SetMemberToSupportSkillUI(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) override;
    void Init(const ScenePuzzleView::InitArgs& args) override;
    void SetLeaderTypeSprite(int32_t memberId) override;
    void SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId, int32_t support2MemberId) override;
    // Notes the number of groups at the time of the call; later changes to the container do not
    // alter the entry.
    void DrawChainLine(const BlockGroupContainer& groups) override;
    void DrawBlockEdge(const BlockGroupContainer& groups) override;
    // Leaves the log as it is, so the calls can still be read afterwards.
    void Dispose() override;

    // A reference into this recorder: it is valid only as long as the recorder lives, and it also
    // shows calls made after it was taken.
    const PuzzleCallLog& Calls() const { return calls_; }
    // What IsBeginSupportAnimEnd answers.
    bool supportAnimEnd = true;

private:
    // Grows with every call. Nothing in this class clears it and Calls() gives it out as const, so
    // a test that needs an empty log starts with a new recorder.
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
