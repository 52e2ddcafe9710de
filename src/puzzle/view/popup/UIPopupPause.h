#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/defines/GameDefine.h"
#include "player/prefs/GameOption.h"
#include "puzzle/view/popup/UIPopupPauseLogic.h"
#include "puzzle/view/popup/UIPopupPauseView.h"
#include "ui/controllers/UIController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/touch/UITouchCheck.h"

namespace Engine {
class SliderWidget;
class TextWidget;
class ToggleWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class MissionItemBase;

// The pause popup: the game's time stands still while it is open; it shows the stage's music mission,
// lets the player set the three volumes and two puzzle options, and ends by continuing the play or, after
// one more question, by stopping it. The options edited are stored once, when the popup goes.
class UIPopupPause : public UI::UIController<UI::UITouchCheck::Context, UIPopupPauseView> {
public:
    using Action = std::function<void()>;
    using GameMode = Define::GameDefine::GameMode;

    static constexpr const char* TemplatePath = "Puzzle/Popup/UIPopupPause";
    static constexpr float OpenWait = 0.1f;
    // How far below the screen's middle the frame stands, in canvas units.
    static constexpr float FrameDrop = 80.0f;
    // The layout is switched back on this long after the contents changed height.
    static constexpr float LayoutRebuildDelay = 0.1f;

    // Opens the popup; none, with nothing changed, when the template is missing or no popup layer takes
    // its frame.
    static UIPopupPause* Create(const MissionItemBase* mission, GameMode mode, Action onYes, Action onCancel);
    // The popup shown, or none.
    static UIPopupPause* Current();
    static bool IsOpened();
    static void SetIsOpened(bool opened);
    static bool IsSuspend();
    static void SetIsSuspend(bool suspend);

    float BgmVolume() const;
    float SeVolume() const;
    float VoVolume() const;
    void BgmVolumeChanged();
    void SeVolumeChanged();
    void VoVolumeChanged();
    void VibrationToggleChange();
    void SupportSkillToggleChange();
    void OnBtnYes();
    // The stop, held from the frame's close: asks once more; `frameClose` is the rest of that close.
    void OnBtnCancel(Action frameClose);
    void setContentSize();

    // The options being edited; none before the popup is filled.
    const std::optional<App::ClientData::Prefs::GameOption>& Options() const { return soundOption; }
    // The frames this popup opened: its own and, while it is up, the stop confirmation.
    UI::UIPopupFramePrefab* Frame() const { return frame_.Get(); }
    UI::UIPopupFramePrefab* StopConfirmation() const { return confirmation_.Get(); }

    Engine::Ref<Engine::SliderWidget> bgmSlider;
    Engine::Ref<Engine::SliderWidget> seSlider;
    Engine::Ref<Engine::SliderWidget> voSlider;
    Engine::Ref<Engine::TextWidget> bgmValue;
    Engine::Ref<Engine::TextWidget> seValue;
    Engine::Ref<Engine::TextWidget> voValue;
    Engine::Ref<Engine::ToggleWidget> vibrationToggle;
    Engine::Ref<Engine::TextWidget> vibrationLabel;
    Engine::Ref<Engine::ToggleWidget> supportSkillToggle;
    Engine::Ref<Engine::TextWidget> supportSkillLabel;

protected:
    void OnDestroy() override;

private:
    void fill(const MissionItemBase* mission, GameMode mode);
    void fillMissions(const MissionItemBase* mission, GameMode mode);
    void setSlidersInteractable(bool interactable);
    void openFrame();
    static Engine::Routine contentSize(Engine::Ref<UIPopupPause> self);
    void swapEscapeFlags();

    Action onYesAct;
    Action onCancelAct;
    UIPopupPauseLogic logic;
    std::optional<App::ClientData::Prefs::GameOption> soundOption;
    bool isInitialized = false;
    // The open action stopped the game's time, which a popup gone while open gives back.
    bool stoppedTime_ = false;
    Engine::Ref<UI::UIPopupFramePrefab> frame_;
    Engine::Ref<UI::UIPopupFramePrefab> confirmation_;
};

}  // namespace Brevant::Scenes::Puzzle
