#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/view/PuzzleCallLog.h"

namespace Engine {
class Sprite;
}

namespace Brevant::App::ClientData {
class Music;
}

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;
class MissionItemBase;

// Where a text sits in its box: the engine's own anchors.
using TextAnchor = Engine::TextAlignment;

// The root of the puzzle's heads-up display: its buttons, meters, counters and mission area. Until
// the display itself is drawn it keeps what it was asked to show, in order, so that the stage's and the
// view's forwarding can be seen; it holds the settings it is given and keeps no completion.
class UIGameMain : public Engine::Component {
public:
    using GameMode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;

    GameMode GameModeType() const { return gameMode_; }
    void SetGameModeType(GameMode mode);
    const App::ClientData::Music* MusicData() const { return music_; }
    void SetMusicData(const App::ClientData::Music* music);
    bool IsSkillBoot() const { return isSkillBoot_; }
    void SetIsSkillBoot(bool value);
    bool IsSpSkillButtonEnable() const { return isSpSkillButtonEnable_; }
    void SetIsSpSkillButtonEnable(bool value);
    // Told to resume (true) or pause (false) the play.
    std::function<void(bool)> PuzzlePauseFunc;

    void Init(StageType stageType) { calls_.Add("Init", stageType); }
    void SetLeaderSpriteForSkillBtn(int32_t memberId) { calls_.Add("SetLeaderSpriteForSkillBtn", memberId); }
    void UpdateTimerValue(float rate, float fullTime) { calls_.Add("UpdateTimerValue", rate, fullTime); }
    void SetTutorialButtonInteractable(bool interactable) {
        calls_.Add("SetTutorialButtonInteractable", interactable);
    }
    void UpdateFeverMeater(float value, bool isFever) { calls_.Add("UpdateFeverMeater", value, isFever); }
    void UpdateSkillMeater(float value, int64_t maximum) { calls_.Add("UpdateSkillMeater", value, maximum); }
    void UpdateCoinCounter(int32_t coins) { calls_.Add("UpdateCoinCounter", coins); }
    void UpdateComboCounter(int32_t combo) { calls_.Add("UpdateComboCounter", combo); }
    void UpdateScoreCounter(uint64_t score, int32_t delCount) { calls_.Add("UpdateScoreCounter", score, delCount); }
    void UpdateFeverScoreApointment(bool on) { calls_.Add("UpdateFeverScoreApointment", on); }
    void UpdateFeverScoreValue(uint64_t score) { calls_.Add("UpdateFeverScoreValue", score); }
    void UpdateMissionDisp(const MissionItemBase* item, bool isInitial, const std::vector<int32_t>& memberIds,
                           const std::vector<int32_t>& targetMemberIds) {
        calls_.Add("UpdateMissionDisp", item != nullptr, isInitial, memberIds, targetMemberIds);
    }
    void HydeMissionArea() { calls_.Add("HydeMissionArea"); }
    void SetActiveMacaronBonusMission(bool active) { calls_.Add("SetActiveMacaronBonusMission", active); }
    void SetFreeImageForMissionArea(const std::shared_ptr<Engine::Sprite>& picture, int32_t slot) {
        calls_.Add("SetFreeImageForMissionArea", picture != nullptr, slot);
    }
    void SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize, bool isCleared) {
        calls_.Add("SetFreeTextForMissionArea", text, anchor, fontSize, isCleared);
    }
    // The two-line form of the event modes: a title over the progress.
    void SetFreeTextForMissionArea(const std::string& title, const std::string& progress, int32_t fontSize,
                                   bool isCleared) {
        calls_.Add("SetFreeTextsForMissionArea", title, progress, fontSize, isCleared);
    }
    void ShowFeverLight(bool on, const std::function<void()>& onEnd) {
        calls_.Add("ShowFeverLight", on, static_cast<bool>(onEnd));
    }
    void ShowTiemUpFrame(bool shown, float remainingSeconds) { calls_.Add("ShowTiemUpFrame", shown, remainingSeconds); }
    void HideCountdown() { calls_.Add("HideCountdown"); }
    void SetActiveEncoreBtn(bool active) { calls_.Add("SetActiveEncoreBtn", active); }
    void SwitchUIColor(bool dark) { calls_.Add("SwitchUIColor", dark); }
    void SetIntaractableUIButton(bool interactable) { calls_.Add("SetIntaractableUIButton", interactable); }
    void SetBtnEnable(bool pause, bool fan) {
        calls_.Add("SetBtnEnable", pause, fan);
        isPauseBtnEnable_ = pause;
    }
    void SetSkillBtnEnableColor(bool enabled) { calls_.Add("SetSkillBtnEnableColor", enabled); }
    void HideSpecialSkillButton() { calls_.Add("HideSpecialSkillButton"); }
    void UpdateSpSkillTimer(float elapsed, float coolTime) { calls_.Add("UpdateSpSkillTimer", elapsed, coolTime); }
    void SetMacaronBonusMissionInit(int32_t achievement) { calls_.Add("SetMacaronBonusMissionInit", achievement); }
    void SetMacaronBonusMissionPogress(int32_t destroyed) { calls_.Add("SetMacaronBonusMissionPogress", destroyed); }
    // The pause button: unless the buttons are off or a popup is up, stops the play's clocks, touches
    // and loose pieces and opens the pause popup; the popup's two buttons are OnResume and OnRetire.
    void OnPauseBtnPrs();
    void OnResume();
    // Gives the play up: the touches come back, the frame rate drops and OnRetireFunc leaves.
    void OnRetire();
    void OnSelfEncoreBtn();
    bool IsPauseBtnEnable() const { return isPauseBtnEnable_; }
    // The board whose pieces a pause holds still; none holds nothing.
    BlockManagerWithTap* board = nullptr;
    std::function<void()> OnRetireFunc;
    // Whether a tutorial dialog is up, which keeps the clock stopped after a resume.
    std::function<bool()> IsTutorialDialogOpen;

    const PuzzleCallLog& Calls() const { return calls_; }

private:
    PuzzleCallLog calls_;
    GameMode gameMode_ = GameMode::None;
    const App::ClientData::Music* music_ = nullptr;
    bool isSkillBoot_ = false;
    bool isSpSkillButtonEnable_ = true;
    bool isPauseBtnEnable_ = true;
    // What the pause stopped, for its resume.
    bool resumeSkill_ = false;
    std::vector<Engine::Ref<BlockItem>> heldPieces_;
};

}  // namespace Brevant::Scenes::Puzzle
