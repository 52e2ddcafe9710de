/*
 * Runs the pause popup, which stops the game's time and lets the player change volumes and two
 * skill options. Create loads the saved options, fills the contents, opens the frame and starts a
 * routine that follows the slot's height and then swaps the back key's button. Volume changes
 * reach the sound player at once, while the options are kept in soundOption and stored in
 * OnDestroy. Continuing closes directly; stopping opens a second popup, whose yes closes the pause
 * and runs the cancel action. The opened and suspend flags live outside the popup, in
 * PuzzlePopupFlags.
 */
#include "puzzle/view/popup/UIPopupPause.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "assets/sound/SoundPlayer.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Core::Manager::KvsManager;
using Extensions::ActionExtension;
using Localizer::LocalizeUtil;
using Mode = UI::UIPopupFramePrefabBase::EnumPopupMode;

// Turns a slider step into the player's share of full volume: step 7 becomes 7 / 10 = 0.7.
constexpr float kVolumeSteps = 10.0f;

std::string pauseOnOff(bool on) {
    return LocalizeUtil::GetString(on ? "Common_On" : "Common_Off");
}

float pauseSliderValue(const Engine::Ref<Engine::SliderWidget>& slider) {
    return slider ? slider->Value() : 0.0f;
}

void showVolume(const Engine::Ref<Engine::TextWidget>& text, float value) {
    if (text) {
        // The cast drops the fraction, so 6.5 is shown as 6, the same number the volume handlers
        // keep.
        text->SetText(std::to_string(static_cast<int32_t>(value)));
    }
}

// Whole units, so a change from 640.2 to 640.9 counts as none. A slot without a rectangle has
// height 0.
int pauseSlotHeight(const Engine::Transform& slot) {
    const Engine::LayoutRect* rect = slot.GetLayoutRect();
    return rect ? static_cast<int>(rect->SizeDelta().y) : 0;
}

}  // namespace

UIPopupPause* UIPopupPause::Create(const MissionItemBase* mission, GameMode mode, Action onYes, Action onCancel) {
    const auto content = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(TemplatePath);
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    if (!content || !popups) {
        Debug::LogError(std::string("UIPopupPause: no ") + (content ? "popup layer" : TemplatePath));
        return nullptr;
    }
    Engine::SceneObject* contents = content->Instantiate();
    auto* popup = contents->GetComponent<UIPopupPause>();
    if (!popup) {
        Debug::LogError(std::string("UIPopupPause: no popup in ") + TemplatePath);
        Engine::Destroy(contents);
        return nullptr;
    }
    // Must come before fill, which reads soundOption without testing it.
    popup->soundOption = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::GameOption>();
    popup->onYesAct = std::move(onYes);
    popup->onCancelAct = std::move(onCancel);
    popup->fill(mission, mode);
    popup->openFrame();
    // Without a frame there is no question to answer, so both actions are dropped and the caller
    // gets none.
    if (!popup->frame_) {
        popup->onYesAct = nullptr;
        popup->onCancelAct = nullptr;
        return nullptr;
    }
    popup->setContentSize();
    // Clears what an earlier stop may have left; the flag is set again when a stop is confirmed.
    SetIsSuspend(false);
    return popup;
}

UIPopupPause* UIPopupPause::Current() {
    return Engine::SceneObject::FindComponentOfType<UIPopupPause>(true);
}

bool UIPopupPause::IsOpened() {
    return PuzzlePopupFlags::IsPauseOpened();
}

void UIPopupPause::SetIsOpened(bool opened) {
    PuzzlePopupFlags::SetPauseOpened(opened);
}

bool UIPopupPause::IsSuspend() {
    return PuzzlePopupFlags::IsPauseSuspend();
}

void UIPopupPause::SetIsSuspend(bool suspend) {
    PuzzlePopupFlags::SetPauseSuspend(suspend);
}

// --- filling ---

void UIPopupPause::fill(const MissionItemBase* mission, GameMode mode) {
    const App::ClientData::Prefs::GameOption& option = *soundOption;
    for (auto [slider, value, text] : {std::tuple{bgmSlider, option.BgmVolume, bgmValue},
                                       std::tuple{seSlider, option.SeVolume, seValue},
                                       std::tuple{voSlider, option.VoiceVolume, voValue}}) {
        if (slider) {
            slider->SetValue(static_cast<float>(value));
        }
        showVolume(text, static_cast<float>(value));
    }
    // Set without their sounds: the handlers below take the stored options in.
    if (vibrationToggle) {
        vibrationToggle->SetIsOnWithoutNotify(option.SkillVibration);
    }
    // The option stores skipping while the toggle shows display, hence the negation:
    // SkipSupportDirection false puts the toggle on.
    if (supportSkillToggle) {
        supportSkillToggle->SetIsOnWithoutNotify(!option.SkipSupportDirection);
    }
    fillMissions(mission, mode);
    // The toggles were set silently, so their handlers are called by hand to write the labels; the
    // options get back the values they already had.
    SupportSkillToggleChange();
    VibrationToggleChange();
}

void UIPopupPause::fillMissions(const MissionItemBase* mission, GameMode mode) {
    UIPopupPauseView* list = view.Get();
    if (!list) {
        return;
    }
    if (!mission) {
        list->HydeMissionRoot();
        return;
    }
    // Outside Tower the progress arrives through the callback as current and maximum, and the
    // title is captured beforehand so that the callback need not read the mission. In Tower the
    // mission itself is listed, provided its limitation is satisfied.
    if (mode != GameMode::Tower) {
        logic.SetMusicMission([list, title = mission->MissionTitle()](uint64_t current, uint64_t maximum) {
            list->AddMissionItem(title, current, maximum);
        });
        return;
    }
    if (mission->IsSatisfyLimitation()) {
        list->AddMissionItem(*mission);
    } else {
        list->HydeMissionRoot();
    }
}

void UIPopupPause::openFrame() {
    const Engine::Ref<UIPopupPause> self(this);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("Puzzle_0011");
    data.objPopupContents = GetSceneObject();
    // The frame's close is passed on, not run: OnBtnCancel asks first and runs it only after a
    // yes.
    data.onCloseSuspend = [self](Action frameClose) {
        if (self) {
            self->OnBtnCancel(std::move(frameClose));
        }
    };
    data.strButtonNo = LocalizeUtil::GetString("Common_Stop");
    data.actionYes = [self] {
        // Stands outside the test, so time runs again even when the popup is already gone.
        Engine::Time::SetTimeScale(1.0f);
        if (self) {
            self->OnBtnYes();
        }
    };
    data.strButtonYes = LocalizeUtil::GetString("Common_Continue");
    data.popupMode = Mode::YesNo;
    // Time stops in the frame's open callback, not in Create. stoppedTime_ records that this popup
    // stopped it, which OnDestroy needs to know.
    data.onOpen = [self] {
        Engine::Time::SetTimeScale(0.0f);
        if (self) {
            self->stoppedTime_ = true;
        }
    };
    frame_ = UI::UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait);
    // Lower than the screen's middle, so that its title clears the display's mission meter. The usual
    // frame's no-button answers the back key; the content-size routine turns it round.
    if (frame_) {
        Engine::LayoutRect::Ensure(frame_->GetSceneObject())->SetAnchoredPosition({0.0f, -FrameDrop});
    }
}

// --- content size and the back key ---

void UIPopupPause::setContentSize() {
    StartRoutine(contentSize(Engine::Ref<UIPopupPause>(this)));
}

// Waits for a parent, then compares the slot's height on each pass and refits the frame when it
// changes. Once the opened flag is set, it swaps the escape flags and ends. Ending there matters,
// because the swap is a toggle and a second run would undo the first.
Engine::Routine UIPopupPause::contentSize(Engine::Ref<UIPopupPause> self) {
    while (self && !self->GetTransform()->Parent()) {
        co_yield nullptr;
    }
    if (!self) {
        co_return;
    }
    int remembered = pauseSlotHeight(*self->GetTransform()->Parent());
    while (self) {
        Engine::Transform* slot = self->GetTransform()->Parent();
        // A slot that is missing counts as unchanged, so it causes no refit.
        const int height = slot ? pauseSlotHeight(*slot) : remembered;
        if (height != remembered) {
            remembered = height;
            self->refitFrame();
            co_yield nullptr;
        }
        if (!IsOpened()) {
            co_yield nullptr;
            continue;
        }
        self->swapEscapeFlags();
        co_return;
    }
}

// The frame's no-button answers the back key; swapped, the back key continues the play.
void UIPopupPause::swapEscapeFlags() {
    auto* frame = GetSceneObject()->GetComponentInParent<UI::UIPopupFramePrefab>();
    if (!frame) {
        return;
    }
    for (UI::UIButton* button : frame->GetSceneObject()->GetComponentsInChildren<UI::UIButton>(true)) {
        Engine::Transform* parent = button->GetTransform()->Parent();
        const std::string& name = button->GetSceneObject()->Name();
        // Both the button's name and its parent's must match, so other buttons under the frame
        // keep their flags. If No starts true and Yes false, No ends false and Yes true.
        if (parent && parent->GetSceneObject()->Name() == "ButtonBlock" && (name == "ButtonNo" || name == "ButtonYes")) {
            button->SetEscapeFlag(!button->EscapeFlag());
        }
    }
}

// --- continue and stop ---

void UIPopupPause::OnBtnYes() {
    // The action goes to Close as a callback, and the Ref is tested when that runs, since the
    // action is stored in the popup.
    Close([self = Engine::Ref<UIPopupPause>(this)] {
        if (self) {
            ActionExtension::SafeCall(self->onYesAct);
        }
    });
}

void UIPopupPause::OnBtnCancel(Action frameClose) {
    // Locked while the stop question is open; its no unlocks them.
    setSlidersInteractable(false);
    const Engine::Ref<UIPopupPause> self(this);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString("PrefabPresent_0010");
    data.strInnerText = LocalizeUtil::GetString(
        Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd ? "Puzzle_0021" : "Puzzle_0022");
    data.popupMode = Mode::YesNo;
    data.strButtonYes = LocalizeUtil::GetString("Common_Yes");
    data.strButtonNo = LocalizeUtil::GetString("Common_No");
    // The suspend flag and the time scale are set before closing, so both are in place when the
    // frame's close and then the cancel action run. If the popup is gone, the frame's close is all
    // that can run, as the cancel action was stored in the popup.
    data.actionYes = [self, frameClose = std::move(frameClose)] {
        SetIsSuspend(true);
        Engine::Time::SetTimeScale(1.0f);
        if (!self) {
            ActionExtension::SafeCall(frameClose);
            return;
        }
        self->Close([self, frameClose] {
            ActionExtension::SafeCall(frameClose);
            if (self) {
                ActionExtension::SafeCall(self->onCancelAct);
            }
        });
    };
    // Leaves the time scale at 0, because a no returns the player to the pause popup, not to the
    // play.
    data.actionNo = [self] {
        if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
            popups->ClosePopupFlont();
        }
        if (self) {
            self->setSlidersInteractable(true);
        }
    };
    Engine::Time::SetTimeScale(0.0f);
    confirmation_ = UI::UIPopupController::Instance()->OpenPopup(std::move(data));
}

void UIPopupPause::setSlidersInteractable(bool interactable) {
    for (const auto& slider : {bgmSlider, seSlider, voSlider}) {
        if (slider) {
            slider->SetInteractable(interactable);
        }
    }
}

// --- volumes and options ---

float UIPopupPause::BgmVolume() const {
    return pauseSliderValue(bgmSlider);
}

float UIPopupPause::SeVolume() const {
    return pauseSliderValue(seSlider);
}

float UIPopupPause::VoVolume() const {
    return pauseSliderValue(voSlider);
}

// The player takes the exact slider value and the option a whole step: at 6.5 the player gets
// 0.65, while 6 is kept and shown.
void UIPopupPause::BgmVolumeChanged() {
    const float value = BgmVolume();
    if (Core::Manager::SoundPlayer* player = Core::Manager::SoundManager::Player()) {
        player->SetBgmVolume(value / kVolumeSteps);
    }
    if (soundOption) {
        soundOption->BgmVolume = static_cast<int32_t>(value);
    }
    showVolume(bgmValue, value);
}

void UIPopupPause::VoVolumeChanged() {
    const float value = VoVolume();
    if (Core::Manager::SoundPlayer* player = Core::Manager::SoundManager::Player()) {
        player->SetVoiceVolume(value / kVolumeSteps);
    }
    if (soundOption) {
        soundOption->VoiceVolume = static_cast<int32_t>(value);
    }
    showVolume(voValue, value);
}

void UIPopupPause::SeVolumeChanged() {
    Core::Manager::SoundPlayer* player = Core::Manager::SoundManager::Player();
    const float fallback = soundOption ? static_cast<float>(soundOption->SeVolume) / kVolumeSteps : 0.0f;
    // Read before SetSeVolume replaces it. Without a player the kept step stands in, so 7 gives
    // 0.7; that too must be read before the option is overwritten below.
    const float before = player ? player->SeVolume() : fallback;
    const float value = SeVolume();
    if (player) {
        player->SetSeVolume(value / kVolumeSteps);
    }
    if (soundOption) {
        soundOption->SeVolume = static_cast<int32_t>(value);
    }
    // The earlier volume is a share of full and the new one a step, so the sample plays whenever the
    // step moves off 0 from below full, as the effect sounds did.
    const bool sample = isInitialized ? std::floor(before) != std::floor(value) : before == 0.0f;
    // Set after the choice above has read it: the first call plays the sample only from a volume
    // of 0, and later calls compare the floors.
    isInitialized = true;
    // From 0.5, moving to step 7 compares 0 with 7 and plays; moving to step 0 compares 0 with 0
    // and stays silent.
    if (sample) {
        StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeGameStart);
    }
    showVolume(seValue, value);
}

void UIPopupPause::SupportSkillToggleChange() {
    if (!soundOption || !supportSkillToggle) {
        return;
    }
    const bool shown = supportSkillToggle->IsOn();
    // Mirrors the negation in fill, so a toggle left alone writes back the stored value.
    soundOption->SkipSupportDirection = !shown;
    if (supportSkillLabel) {
        supportSkillLabel->SetText(LocalizeUtil::GetString("Option_0007", pauseOnOff(shown)));
    }
}

void UIPopupPause::VibrationToggleChange() {
    if (!soundOption || !vibrationToggle) {
        return;
    }
    const bool on = vibrationToggle->IsOn();
    // Kept as shown, without the negation the support option needs.
    soundOption->SkillVibration = on;
    if (vibrationLabel) {
        vibrationLabel->SetText(LocalizeUtil::GetString("Option_0001", pauseOnOff(on)));
    }
}

void UIPopupPause::OnDestroy() {
    // Changes are stored here and not in the handlers, so moving a slider many times costs one
    // write. An unset soundOption writes nothing.
    if (soundOption) {
        KvsManager::Instance().SetData(*soundOption);
    }
    onYesAct = nullptr;
    onCancelAct = nullptr;
    SetIsOpened(false);
    // Time restarts only if this popup stopped it and it still stands at 0; a scale set elsewhere
    // in the meantime, such as 0.5, is kept.
    if (stoppedTime_ && Engine::Time::TimeScale() == 0.0f) {
        Engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace Brevant::Scenes::Puzzle
