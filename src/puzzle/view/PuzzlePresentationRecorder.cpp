/*
 * Turns each call into one log entry, with the method's own name as the operation and its values
 * joined by commas. PuzzleCallLog writes booleans as true or false, enums as their numbers and
 * vectors as coordinates parted by spaces. What has no useful text is cut down here first:
 * pointers to a comparison with null, callbacks to a test for being set, block groups to their
 * count. The operation string has to match the method's name, as readers look entries up by that
 * exact text.
 */
#include "puzzle/view/PuzzlePresentationRecorder.h"

#include "puzzle/stage/board/BlockGroupContainer.h"

namespace Brevant::Scenes::Puzzle {

void PuzzlePresentationRecorder::UpdateCoins(int32_t coins) {
    calls_.Add("UpdateCoins", coins);
}

void PuzzlePresentationRecorder::UpdateComboCount(int32_t combo) {
    calls_.Add("UpdateComboCount", combo);
}

void PuzzlePresentationRecorder::UpdateSkillMeater(float value, int64_t maximum) {
    calls_.Add("UpdateSkillMeater", value, maximum);
}

void PuzzlePresentationRecorder::UpdateFeverMeater(float value, bool isFever) {
    calls_.Add("UpdateFeverMeater", value, isFever);
}

// Compared with null here because a printed pointer would be an address that changes from run to
// run. No item gives "false".
void PuzzlePresentationRecorder::UpdateMissionDisp(const MissionItemBase* item) {
    calls_.Add("UpdateMissionDisp", item != nullptr);
}

// A whole float loses its fraction in the text: a rate of 0.25 and a full time of 60.0 give
// "0.25,60".
void PuzzlePresentationRecorder::SetTimerValue(float rate, float fullTime) {
    calls_.Add("SetTimerValue", rate, fullTime);
}

void PuzzlePresentationRecorder::SetTutorialButtonInteractable(float rate, float fullTime) {
    calls_.Add("SetTutorialButtonInteractable", rate, fullTime);
}

void PuzzlePresentationRecorder::SetFeverMode(bool isFever) {
    calls_.Add("SetFeverMode", isFever);
}

void PuzzlePresentationRecorder::ShowTimeUpLight(float remainingSeconds) {
    calls_.Add("ShowTimeUpLight", remainingSeconds);
}

// Without values the entry's text is empty, so Last returns an empty string for it.
void PuzzlePresentationRecorder::HideCountdown() {
    calls_.Add("HideCountdown");
}

// Written as an unsigned integer with all its digits, so large bonuses are not rounded as floats
// would be.
void PuzzlePresentationRecorder::PlayCardSkillValue(uint64_t bonus) {
    calls_.Add("PlayCardSkillValue", bonus);
}

// The position counts as one value, with spaces inside it. For (1, 2.5, 0), no parent and bySkill
// true, the entry ends in "1 2.5 0,false,true".
void PuzzlePresentationRecorder::EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill) {
    calls_.Add("EffectEmit", effect, position, parent != nullptr, bySkill);
}

void PuzzlePresentationRecorder::LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased) {
    calls_.Add("LightSphereEffectEmit", isLeader, position, erased);
}

void PuzzlePresentationRecorder::CoinEffectEmit(Engine::Vec3 position) {
    calls_.Add("CoinEffectEmit", position);
}

// Three fields stand for the whole parameter, in this order. Two calls that agree on them give
// equal entries.
void PuzzlePresentationRecorder::CreateScoreDirection(const ScoreParam& param) {
    calls_.Add("CreateScoreDirection", param.score, param.delCount, param.isFever);
}

// The cast reduces the completion to set or not set. It is not called or copied, so nothing that
// waits for it goes on by itself.
void PuzzlePresentationRecorder::EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct) {
    calls_.Add("EffectSkillBoot", type, level, static_cast<bool>(didAct));
}

// The text goes in without quotes or escapes, so an empty name leaves the same empty values as a
// call that has none; the operation name tells them apart.
void PuzzlePresentationRecorder::DisplaySkillName(const std::string& text) {
    calls_.Add("DisplaySkillName", text);
}

void PuzzlePresentationRecorder::HideSkillName() {
    calls_.Add("HideSkillName");
}

void PuzzlePresentationRecorder::PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro) {
    calls_.Add("PlaySpecialSkill", type, level, static_cast<bool>(onEndIntro));
}

void PuzzlePresentationRecorder::PlayVoiceAndAnimation(const std::string& voiceBank, VoiceCuePreset cue, MessageType message, int32_t memberId) {
    calls_.Add("PlayVoiceAndAnimation", voiceBank, cue, message, memberId);
}

void PuzzlePresentationRecorder::PlaySdCharAnim(MessageType message, int32_t memberId, bool forced) {
    calls_.Add("PlaySdCharAnim", message, memberId, forced);
}

void PuzzlePresentationRecorder::PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId) {
    calls_.Add("PlaySdCharCrossVoiceAnim", subPosition, memberId);
}

// The flag and the completion stay separate values: skipSupport false with a completion set gives
// "false,true".
void PuzzlePresentationRecorder::PlayDirectionAnimReadyGo(bool skipSupport, const Action& onEnd) {
    calls_.Add("PlayDirectionAnimReadyGo", skipSupport, static_cast<bool>(onEnd));
}

// Logs the question, then answers from the field alone, whether or not PlayDirectionAnimReadyGo
// was called before. With false, a caller that waits for the end keeps waiting until the field is
// changed.
bool PuzzlePresentationRecorder::IsBeginSupportAnimEnd() {
    calls_.Add("IsBeginSupportAnimEnd");
    return supportAnimEnd;
}

void PuzzlePresentationRecorder::PlayDirectionAnimTimeUp(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimTimeUp", static_cast<bool>(onEnd));
}

void PuzzlePresentationRecorder::PlayDirectionAnimLastBonus(const Action& onEnd) {
    calls_.Add("PlayDirectionAnimLastBonus", static_cast<bool>(onEnd));
}

// Only the presence of the picture is noted. The shared pointer is not copied, so the log does not
// keep the sprite alive.
void PuzzlePresentationRecorder::LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd) {
    calls_.Add("LastBonusSpotAnimation", picture != nullptr, static_cast<bool>(onEnd));
}

// An enum is logged by its number and not its name, so renumbering its members changes the text
// that a reader compares with.
void PuzzlePresentationRecorder::SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition, SupportState state) {
    calls_.Add("SetSupportSkillUIAnimation", iconPosition, displayPosition, state);
}

void PuzzlePresentationRecorder::PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition) {
    calls_.Add("PackingSupportSkillUIIcon", iconPosition, displayPosition);
}

void PuzzlePresentationRecorder::SwitchUIColorDark(bool dark) {
    calls_.Add("SwitchUIColorDark", dark);
}

void PuzzlePresentationRecorder::SetSupportSkillSdCharaAnimation(int32_t position, SupportState state) {
    calls_.Add("SetSupportSkillSdCharaAnimation", position, state);
}

void PuzzlePresentationRecorder::PlayAnimMacaronGuageMax() {
    calls_.Add("PlayAnimMacaronGuageMax");
}

void PuzzlePresentationRecorder::SetMacaronBonusMissionInit(int32_t achievement) {
    calls_.Add("SetMacaronBonusMissionInit", achievement);
}

void PuzzlePresentationRecorder::SetMacaronBonusMissionPogress(int32_t destroyed) {
    calls_.Add("SetMacaronBonusMissionPogress", destroyed);
}

// Compare the whole text instead of splitting it at commas: a title "A,B" goes in unmarked and
// reads like two values.
void PuzzlePresentationRecorder::SetEventTexts(const std::string& title, const std::string& progress, int32_t fontSize, bool isCleared) {
    calls_.Add("SetEventTexts", title, progress, fontSize, isCleared);
}

void PuzzlePresentationRecorder::SetBtnEnable(bool pause, bool fan) {
    calls_.Add("SetBtnEnable", pause, fan);
}

// A separate operation from SetTutorialButtonInteractable, which logs two floats; counting one
// does not count the other.
void PuzzlePresentationRecorder::SetHelpButtonInteractable(bool interactable) {
    calls_.Add("SetHelpButtonInteractable", interactable);
}

void PuzzlePresentationRecorder::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize) {
    calls_.Add("SetFreeTextForMissionArea", text, anchor, fontSize);
}

void PuzzlePresentationRecorder::SetIntaractableUIButton(bool interactable) {
    calls_.Add("SetIntaractableUIButton", interactable);
}

void PuzzlePresentationRecorder::HideSpecialSkillButton() {
    calls_.Add("HideSpecialSkillButton");
}

void PuzzlePresentationRecorder::SetIsSpSkillButtonEnable(bool enabled) {
    calls_.Add("SetIsSpSkillButtonEnable", enabled);
}

void PuzzlePresentationRecorder::SetIsSkillBoot(bool booting) {
    calls_.Add("SetIsSkillBoot", booting);
}

void PuzzlePresentationRecorder::SetSkillBtnEnableColor(bool enabled) {
    calls_.Add("SetSkillBtnEnableColor", enabled);
}

void PuzzlePresentationRecorder::UpdateSpSkillTimer(float elapsed, float coolTime) {
    calls_.Add("UpdateSpSkillTimer", elapsed, coolTime);
}

// std::function converts to bool only explicitly, hence the cast. An empty function gives "false",
// which shows a handler being taken away.
void PuzzlePresentationRecorder::SetPuzzlePauseFunc(const std::function<void(bool)>& pause) {
    calls_.Add("SetPuzzlePauseFunc", static_cast<bool>(pause));
}

void PuzzlePresentationRecorder::OnPauseBtnPrs() {
    calls_.Add("OnPauseBtnPrs");
}

// Two independent flags: a unit without a helper gives "true,false".
void PuzzlePresentationRecorder::SetMemberToSupportSkillUI(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper) {
    calls_.Add("SetMemberToSupportSkillUI", unit != nullptr, helper != nullptr);
}

// Of the arguments only the game mode is written, so calls with the same mode give equal entries.
void PuzzlePresentationRecorder::Init(const ScenePuzzleView::InitArgs& args) {
    calls_.Add("Init", args.gameMode);
}

void PuzzlePresentationRecorder::SetLeaderTypeSprite(int32_t memberId) {
    calls_.Add("SetLeaderTypeSprite", memberId);
}

// Both groups come before both member ids, so 1, 2, 301 and 402 give "1,2,301,402", not group and
// member in pairs.
void PuzzlePresentationRecorder::SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId, int32_t support2MemberId) {
    calls_.Add("SetSuppoCharaImage", support1Group, support2Group, support1MemberId, support2MemberId);
}

// Count needs the full container type, which is why its header is included above. An empty
// container still leaves an entry.
void PuzzlePresentationRecorder::DrawChainLine(const BlockGroupContainer& groups) {
    calls_.Add("DrawChainLine", groups.Count());
}

void PuzzlePresentationRecorder::DrawBlockEdge(const BlockGroupContainer& groups) {
    calls_.Add("DrawBlockEdge", groups.Count());
}

// Releases and clears nothing; calls made after it are logged behind it in the same way.
void PuzzlePresentationRecorder::Dispose() {
    calls_.Add("Dispose");
}

}  // namespace Brevant::Scenes::Puzzle
