/*
 * Implements the puzzle presentation interface on top of two views handed in at construction, and
 * declares no other state of its own. Game code talks to the interface, so stage logic need not
 * know which scene objects react to an event. Plain setters push a value and return, while calls
 * that start something with an end take an Action through which that end is reported. Init belongs
 * before the other calls and Dispose after them, since the view prepares and releases its effects
 * there.
 */
#pragma once

#include "engine/core/Ref.h"
#include "puzzle/view/IPuzzlePresentation.h"
#include "puzzle/skills/card/CardSkillValueView.h"

namespace Brevant::Scenes::Puzzle {

// The presentation as a play shows it: each event reaches the stage view, and through it the effects,
// the heads-up display and the stage background; the display's own buttons and the card skills' bonus
// pop-up are reached directly.
class ScenePuzzlePresentation : public IPuzzlePresentation {
public:
    // Both views come in by value and are moved into the members, which spares a second copy of
    // each Ref. Neither is tested here.
    ScenePuzzlePresentation(Engine::Ref<ScenePuzzleView> view, Engine::Ref<CardSkillValueView> cardSkillValue)
        : view_(std::move(view)), cardSkillValue_(std::move(cardSkillValue)) {}

    void UpdateCoins(int32_t coins) override;
    void UpdateComboCount(int32_t combo) override;
    void UpdateSkillMeater(float value, int64_t maximum) override;
    void UpdateFeverMeater(float value, bool isFever) override;
    void UpdateMissionDisp(const MissionItemBase* item) override;
    void SetTimerValue(float rate, float fullTime) override;
    // The view's method of this name only ever switches the button off, once less than one unit of
    // time is left; it does not switch it back on.
    void SetTutorialButtonInteractable(float rate, float fullTime) override;
    void SetFeverMode(bool isFever) override;
    void ShowTimeUpLight(float remainingSeconds) override;
    void HideCountdown() override;
    void PlayCardSkillValue(uint64_t bonus) override;
    // Takes no completion action, unlike the view's method of the same name, so callers of this
    // interface are not told when the effect ends.
    void EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill) override;
    void LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) override;
    void CoinEffectEmit(Engine::Vec3 position) override;
    void CreateScoreDirection(const ScoreParam& param) override;
    void EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) override;
    void DisplaySkillName(const std::string& text) override;
    void HideSkillName() override;
    void PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) override;
    void PlayVoiceAndAnimation(const std::string& voiceBank, VoiceCuePreset cue, MessageType message, int32_t memberId) override;
    void PlaySdCharAnim(MessageType message, int32_t memberId, bool forced) override;
    // In the view, positions 1 and 2 pick a support from the unit and ignore memberId, while 3
    // uses memberId itself.
    void PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) override;
    // The view's method takes this flag as isEncore: true skips the support line-up outright,
    // false leaves the choice to the player's saved option.
    void PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) override;
    // Meant for polling: the view also answers true when there is no line-up to wait for.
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
    void SetPuzzlePauseFunc(const std::function<void(bool)>& pause) override;
    void OnPauseBtnPrs() override;
    void SetMemberToSupportSkillUI(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) override;
    void Init(const ScenePuzzleView::InitArgs& args) override;
    void SetLeaderTypeSprite(int32_t memberId) override;
    void SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId, int32_t support2MemberId) override;
    void DrawChainLine(const BlockGroupContainer& groups) override;
    void DrawBlockEdge(const BlockGroupContainer& groups) override;
    void Dispose() override;

private:
    Engine::Ref<ScenePuzzleView> view_;
    Engine::Ref<CardSkillValueView> cardSkillValue_;
};

}  // namespace Brevant::Scenes::Puzzle
