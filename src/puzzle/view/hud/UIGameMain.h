#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/view/PuzzleCallLog.h"
#include "puzzle/view/hud/HudPictures.h"

namespace Engine {
class ButtonWidget;
class ImageWidget;
class SceneObject;
class Sprite;
class StateAnimator;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Music;
}

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;
class MissionItemBase;
class UICoin;
class UICombo;
class UICountdownTimer;
class UIFever;
class UIMission;
class UIMissionMacaronBonus;
class UIScore;
class UISkillMeter;
class UITimeGauge;

// Where a text sits in its box: the engine's own anchors.
using TextAnchor = Engine::TextAlignment;

// The root of the puzzle's heads-up display: its buttons, meters, counters and mission area. It hands
// each update to the meter, counter or panel that shows it, and keeps what it was asked, in order, so
// that the stage's and the view's forwarding can be seen. Its pause button stops the play and opens the
// pause popup, whose continue puts back exactly what the pause stopped and whose stop leaves the play.
class UIGameMain : public Engine::Component {
public:
    using GameMode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using Action = std::function<void()>;
    // Opens the pause popup with the stage mission (or none), the mode and the continue and stop
    // actions; false when the popup could not be made.
    using PausePopupOpener =
        std::function<bool(const MissionItemBase* mission, GameMode mode, Action onContinue, Action onStop)>;

    // (30, 30, 30) of 255: the frame pictures during showtime and support-skill effects.
    static constexpr Engine::Color ColorDarkGray{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f};
    // The engine's standard grey, the pause picture while the pause cannot be used.
    static constexpr Engine::Color ColorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    static Engine::Color GetRGBColor(int r, int g, int b);
    // The frame rate once the player has left a play.
    static constexpr int RetireFrameRate = 30;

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

    void Init(StageType stageType);
    void SetLeaderSpriteForSkillBtn(int32_t memberId);
    void UpdateTimerValue(float rate, float fullTime);
    // Only when the help button exists and its flag differs.
    void SetTutorialButtonInteractable(bool interactable);
    void UpdateFeverMeater(float value, bool isFever);
    void UpdateSkillMeater(float value, int64_t maximum);
    void UpdateCoinCounter(int32_t coins);
    // Not shown in a macaron bonus stage.
    void UpdateComboCounter(int32_t combo);
    void UpdateScoreCounter(uint64_t score, int32_t delCount);
    // A score of no chain: showtime's total as it reaches the main score.
    void UpdateScoreCounter(uint64_t score) { UpdateScoreCounter(score, 1); }
    void UpdateFeverScoreApointment(bool on);
    void UpdateFeverScoreValue(uint64_t score);
    void UpdateMissionDisp(const MissionItemBase* item, bool isInitial, const std::vector<int32_t>& memberIds,
                           const std::vector<int32_t>& targetMemberIds);
    void HydeMissionArea();
    void SetActiveMacaronBonusMission(bool active);
    void SetFreeImageForMissionArea(const std::shared_ptr<Engine::Sprite>& picture, int32_t slot);
    void SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize,
                                   bool isCleared);
    // The two-line form of the event modes: a title over the progress.
    void SetFreeTextForMissionArea(const std::string& title, const std::string& progress, int32_t fontSize,
                                   bool isCleared);
    // Without a completion, showtime's total goes into the main score.
    void ShowFeverLight(bool on, const std::function<void(uint64_t)>& onEnd);
    void ShowTiemUpFrame(bool shown, float remainingSeconds);
    void HideCountdown();
    void SetActiveEncoreBtn(bool active);
    // Shown in the tutorial stages only, which have a help to open.
    void SetActiveTutorialHelpBtn(bool active);
    void SwitchUIColor(bool dark);
    // The fan, pause, skill and special-skill buttons.
    void SetIntaractableUIButton(bool interactable);
    void SetBtnEnable(bool pause) { SetBtnEnable(pause, false); }
    // The fan flag changes nothing: the fan button keeps its own enabled flag.
    void SetBtnEnable(bool pause, bool fan);
    // Whether a pause may open: after the beginner tutorial the pause trigger and the fan button must
    // both be enabled, during it the trigger alone decides.
    bool GetBtnEnable() const;
    void SetSkillBtnEnableColor(bool enabled);
    void HideSpecialSkillButton();
    void Hide();
    void UpdateSpSkillTimer(float elapsed, float coolTime);
    void SetMacaronBonusMissionInit(int32_t achievement);
    void SetMacaronBonusMissionPogress(int32_t destroyed);
    // The pause button: unless the buttons are off or a popup is up, stops the play's clocks, touches
    // and linked pieces and opens the pause popup, whose continue is OnResume and whose stop OnRetire.
    // A popup that cannot be made refuses the pause and leaves the play running.
    void OnPauseBtnPrs();
    // Puts back what the pause stopped.
    void OnResume();
    // Leaves the play: the touches come back, the frame rate drops and OnRetireFunc takes the player to
    // the mode's pre-game.
    void OnRetire();
    void OnSelfEncoreBtn();
    bool IsPauseBtnEnable() const;
    // The board whose pieces a pause holds still; none holds nothing.
    BlockManagerWithTap* board = nullptr;
    std::function<void()> OnRetireFunc;
    // The fan button's press, which the scene counts by its own rules.
    std::function<void()> OnFanBtnFunc;
    // The presses of the leader-skill, special-skill and help buttons, which the scene guards.
    std::function<void()> OnSkillBtnFunc;
    std::function<void()> OnSpecialSkillBtnFunc;
    std::function<void()> OnHelpBtnFunc;
    PausePopupOpener openPausePopup;

    // Keeping what it was asked writes each call out, so it keeps nothing unless a test asks it to.
    void RecordCalls(bool on) { recordCalls_ = on; }
    const PuzzleCallLog& Calls() const { return calls_; }

    // The buttons and pictures; each may be missing. The pause trigger and button are one widget: its
    // enabled flag is the trigger's, its interactable flag the button's.
    std::vector<Engine::Ref<Engine::ImageWidget>> _flame;
    Engine::Ref<Engine::ImageWidget> _pauseBtnImg;
    Engine::Ref<Engine::ButtonWidget> _pauseBtnObj;
    Engine::Ref<Engine::ButtonWidget> _pauseBtn;
    Engine::Ref<Engine::ButtonWidget> _fanBtnObj;
    Engine::Ref<Engine::SceneObject> _uiEncoreBtn;
    Engine::Ref<Engine::ButtonWidget> _uiTutorialHelpBtn;
    Engine::Ref<Engine::ButtonWidget> _uiSkillBtn;
    Engine::Ref<Engine::ButtonWidget> btnSpecialSkill;
    // The meters, counters and mission panel it forwards to; each may be missing.
    Engine::Ref<UITimeGauge> _uiTimeGauge;
    Engine::Ref<UIMission> _uiMission;
    Engine::Ref<UIMissionMacaronBonus> _uiMissionMacaronBonus;
    Engine::Ref<UICombo> _uiCombo;
    Engine::Ref<UICoin> _uiCoin;
    Engine::Ref<UIScore> _uiScore;
    Engine::Ref<UIFever> _uiFever;
    Engine::Ref<UISkillMeter> _uiSkillMeter;
    Engine::Ref<UISkillMeter> uiSpecialSkillMater;
    Engine::Ref<Engine::StateAnimator> _TimeUpLight;
    Engine::Ref<UICountdownTimer> _timeUpCount;
    // The leader's face on the skill button; the asset manager's loader unless replaced.
    HudPictures::Loader loadFacePicture = &HudPictures::LoadFace;
    StageType StageTypeValue() const { return stageType_; }

protected:
    // Undoes the bomb-up item's lowered threshold for the next play.
    void OnDestroy() override;

private:
    template <class... Values>
    void record(const char* operation, const Values&... values) {
        if (recordCalls_) {
            calls_.Add(operation, values...);
        }
    }
    void continuePlay();
    void stopPlay();

    PuzzleCallLog calls_;
    bool recordCalls_ = false;
    GameMode gameMode_ = GameMode::None;
    const App::ClientData::Music* music_ = nullptr;
    bool isSkillBoot_ = false;
    bool isSpSkillButtonEnable_ = true;
    StageType stageType_ = StageType::Normal;
    // Without a pause trigger the flag stands in for its enabled flag.
    bool isPauseBtnEnable_ = true;
    // What the pause stopped, for its resume.
    bool resumeSkill_ = false;
    bool isPaused_ = false;
    std::vector<Engine::Ref<BlockItem>> heldPieces_;
};

}  // namespace Brevant::Scenes::Puzzle
