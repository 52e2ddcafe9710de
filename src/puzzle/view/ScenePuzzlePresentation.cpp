/*
 * Hands each presentation call on to the scene, with no rules or timing of its own. Calls take one
 * of three routes: to the view, to the HUD that the view holds in _mainUI, or to the separate card
 * skill value display. The view and its HUD have to be in place before the first call that uses
 * them; only the card skill value may be absent. Completions go along unchanged, so when a step
 * ends is up to the receiver.
 */
#include "puzzle/view/ScenePuzzlePresentation.h"

namespace Brevant::Scenes::Puzzle {

void ScenePuzzlePresentation::UpdateCoins(int32_t coins) {
    view_->UpdateCoins(coins);
}

void ScenePuzzlePresentation::UpdateComboCount(int32_t combo) {
    view_->UpdateComboCount(combo);
}

void ScenePuzzlePresentation::UpdateSkillMeater(float value, int64_t maximum) {
    view_->UpdateSkillMeater(value, maximum);
}

void ScenePuzzlePresentation::UpdateFeverMeater(float value, bool isFever) {
    view_->UpdateFeverMeater(value, isFever);
}

// A null item is handed on as it is, without a test here.
void ScenePuzzlePresentation::UpdateMissionDisp(const MissionItemBase* item) {
    view_->UpdateMissionDisp(item);
}

void ScenePuzzlePresentation::SetTimerValue(float rate, float fullTime) {
    view_->SetTimerValue(rate, fullTime);
}

// Sends the same pair of values as SetTimerValue, not a button state. The call that passes a state
// directly is SetHelpButtonInteractable.
void ScenePuzzlePresentation::SetTutorialButtonInteractable(float rate, float fullTime) {
    view_->SetTutorialButtonInteractable(rate, fullTime);
}

void ScenePuzzlePresentation::SetFeverMode(bool isFever) {
    view_->SetFeverMode(isFever);
}

void ScenePuzzlePresentation::ShowTimeUpLight(float remainingSeconds) {
    view_->ShowTimeUpLight(remainingSeconds);
}

void ScenePuzzlePresentation::HideCountdown() {
    view_->HideCountdown();
}

// The one call that does not go through view_. When the display is absent the bonus is dropped,
// and it is not sent again later.
void ScenePuzzlePresentation::PlayCardSkillValue(uint64_t bonus) {
    if (CardSkillValueView* value = cardSkillValue_.Get()) {
        value->OnScore(bonus);
    }
}

// The view's method takes a fifth argument that the interface does not offer; every effect that
// comes this way passes null for it.
void ScenePuzzlePresentation::EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill) {
    view_->EffectEmit(effect, position, parent, bySkill, nullptr);
}

void ScenePuzzlePresentation::LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) {
    view_->LightSphereEffectEmit(isLeader, position, erased);
}

void ScenePuzzlePresentation::CoinEffectEmit(Engine::Vec3 position) {
    view_->CoinEffectEmit(position);
}

void ScenePuzzlePresentation::CreateScoreDirection(const ScoreParam& param) {
    view_->CreateScoreDirection(param);
}

// The completion travels by reference, so a receiver that runs it after this call returns needs a
// copy of its own.
void ScenePuzzlePresentation::EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) {
    view_->EffectSkillBoot(type, level, didAct);
}

void ScenePuzzlePresentation::DisplaySkillName(const std::string& text) {
    view_->DisplaySkillName(text);
}

void ScenePuzzlePresentation::HideSkillName() {
    view_->HideSkillName();
}

void ScenePuzzlePresentation::PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) {
    view_->PlaySpecialSkill(type, level, onEndIntro);
}

void ScenePuzzlePresentation::PlayVoiceAndAnimation(const std::string& voiceBank, VoiceCuePreset cue, MessageType message, int32_t memberId) {
    view_->PlayVoiceAndAnimation(voiceBank, cue, message, memberId);
}

void ScenePuzzlePresentation::PlaySdCharAnim(MessageType message, int32_t memberId, bool forced) {
    view_->PlaySdCharAnim(message, memberId, forced);
}

void ScenePuzzlePresentation::PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) {
    view_->PlaySdCharCrossVoiceAnim(subPosition, memberId);
}

void ScenePuzzlePresentation::PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) {
    view_->PlayDirectionAnimReadyGo(skipSupport, onEnd);
}

// The only method here that returns something. The view is asked each time and nothing is cached,
// so a caller may poll it.
bool ScenePuzzlePresentation::IsBeginSupportAnimEnd() {
    return view_->IsBeginSupportAnimEnd();
}

void ScenePuzzlePresentation::PlayDirectionAnimTimeUp(const Action& onEnd) {
    view_->PlayDirectionAnimTimeUp(onEnd);
}

void ScenePuzzlePresentation::PlayDirectionAnimLastBonus(const Action& onEnd) {
    view_->PlayDirectionAnimLastBonus(onEnd);
}

// The picture is passed by reference and no share of it is taken here; a receiver that shows it
// after the call has to hold its own.
void ScenePuzzlePresentation::LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) {
    view_->LastBonusSpotAnimation(picture, onEnd);
}

void ScenePuzzlePresentation::SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition, SupportState state) {
    view_->SetSupportSkillUIAnimation(iconPosition, displayPosition, state);
}

void ScenePuzzlePresentation::PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) {
    view_->PackingSupportSkillUIIcon(iconPosition, displayPosition);
}

void ScenePuzzlePresentation::SwitchUIColorDark(bool dark) {
    view_->SwitchUIColorDark(dark);
}

void ScenePuzzlePresentation::SetSupportSkillSdCharaAnimation(int32_t position, SupportState state) {
    view_->SetSupportSkillSdCharaAnimation(position, state);
}

void ScenePuzzlePresentation::PlayAnimMacaronGuageMax() {
    view_->PlayAnimMacaronGuageMax();
}

// Goes past the view's own methods to its HUD, so _mainUI has to be set by now, not just view_.
void ScenePuzzlePresentation::SetMacaronBonusMissionInit(int32_t achievement) {
    view_->_mainUI->SetMacaronBonusMissionInit(achievement);
}

void ScenePuzzlePresentation::SetMacaronBonusMissionPogress(int32_t destroyed) {
    view_->_mainUI->SetMacaronBonusMissionPogress(destroyed);
}

// The name changes on the way: this is the HUD's SetFreeTextForMissionArea with two texts and the
// cleared flag. The interface's method of that name takes one text and an anchor, and goes to the
// view instead.
void ScenePuzzlePresentation::SetEventTexts(const std::string& title, const std::string& progress, int32_t fontSize, bool isCleared) {
    view_->_mainUI->SetFreeTextForMissionArea(title, progress, fontSize, isCleared);
}

// Both states travel in one call, so a caller that wants to change one has to pass the wanted
// value of the other too.
void ScenePuzzlePresentation::SetBtnEnable(bool pause, bool fan) {
    view_->_mainUI->SetBtnEnable(pause, fan);
}

// Reaches the HUD as SetTutorialButtonInteractable with a bool, while the interface's method of
// that name sends two floats to the view. Look at the argument types before renaming either.
void ScenePuzzlePresentation::SetHelpButtonInteractable(bool interactable) {
    view_->_mainUI->SetTutorialButtonInteractable(interactable);
}

// Unlike SetEventTexts this goes to the view and not straight to the HUD, and it carries no
// cleared flag.
void ScenePuzzlePresentation::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) {
    view_->SetFreeTextForMissionArea(text, anchor, fontSize);
}

void ScenePuzzlePresentation::SetIntaractableUIButton(bool interactable) {
    view_->_mainUI->SetIntaractableUIButton(interactable);
}

void ScenePuzzlePresentation::HideSpecialSkillButton() {
    view_->_mainUI->HideSpecialSkillButton();
}

// Enabling the button, marking a skill as starting and colouring the button are three separate
// calls; none of them sends the others from here, so the caller makes each one it needs.
void ScenePuzzlePresentation::SetIsSpSkillButtonEnable(bool enabled) {
    view_->_mainUI->SetIsSpSkillButtonEnable(enabled);
}

void ScenePuzzlePresentation::SetIsSkillBoot(bool booting) {
    view_->_mainUI->SetIsSkillBoot(booting);
}

void ScenePuzzlePresentation::SetSkillBtnEnableColor(bool enabled) {
    view_->_mainUI->SetSkillBtnEnableColor(enabled);
}

// Both times go over as they are. No ratio is formed here, so a cool time of 0 also reaches the
// HUD unchanged.
void ScenePuzzlePresentation::UpdateSpSkillTimer(float elapsed, float coolTime) {
    view_->_mainUI->UpdateSpSkillTimer(elapsed, coolTime);
}

// Assigns the HUD's field instead of calling a method, so a later handler replaces the earlier
// one. What the handler captures has to live as long as the HUD may call it.
void ScenePuzzlePresentation::SetPuzzlePauseFunc(const std::function<void(bool)>& pause) {
    view_->_mainUI->PuzzlePauseFunc = pause;
}

void ScenePuzzlePresentation::OnPauseBtnPrs() {
    view_->_mainUI->OnPauseBtnPrs();
}

// Both pointers are passed on without a null test, and this class takes no ownership of either.
void ScenePuzzlePresentation::SetMemberToSupportSkillUI(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) {
    view_->SetMemberToSupportSkillUI(unit, helper);
}

// Creates nothing: the view has to exist already, and this only gives it the arguments.
void ScenePuzzlePresentation::Init(const ScenePuzzleView::InitArgs& args) {
    view_->Init(args);
}

void ScenePuzzlePresentation::SetLeaderTypeSprite(int32_t memberId) {
    view_->SetLeaderTypeSprite(memberId);
}

void ScenePuzzlePresentation::SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId, int32_t support2MemberId) {
    view_->SetSuppoCharaImage(support1Group, support2Group, support1MemberId, support2MemberId);
}

// The view gets the board's own container, not a snapshot, and so reads the groups as they stand
// at the call.
void ScenePuzzlePresentation::DrawChainLine(const BlockGroupContainer& groups) {
    view_->DrawChainLine(groups);
}

void ScenePuzzlePresentation::DrawBlockEdge(const BlockGroupContainer& groups) {
    view_->DrawBlockEdge(groups);
}

// Passes the request on but keeps view_ as it is, so later calls would still be forwarded; the
// caller has to stop making them.
void ScenePuzzlePresentation::Dispose() {
    view_->Dispose();
}

}  // namespace Brevant::Scenes::Puzzle
