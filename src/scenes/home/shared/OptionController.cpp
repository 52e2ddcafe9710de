/*
 * Runs the options popup: Open puts the contents into a frame, init fills them from the stored
 * settings, and the handlers pass each change on to OptionLogic and refresh the text beside the
 * widget. Widgets are set without notification throughout, and the handlers are called directly
 * where their work is wanted. A flag in the session tells the menu that options are being fetched
 * or shown. It is raised by GetAlertSetting and Open, and lowered when the request reports its
 * end, when opening fails or when the controller is destroyed.
 */
#include "scenes/home/shared/OptionController.h"

#include <string>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/SceneSwitch.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

namespace {
namespace OptionState {

struct Processing {
    bool running = false;
};

// Held in the session because it must be readable before a controller exists, while the alert
// setting is still being fetched.
bool& running() {
    return Engine::Session::Current().Get<Processing>().running;
}

}  // namespace OptionState

constexpr const char* VibrationKey = "Option_0001";
constexpr const char* EventPushKey = "Option_0002";
constexpr const char* RecoveryPushKey = "Option_0003";
constexpr const char* GetHeartPushKey = "Option_0004";
constexpr const char* BoostPushKey = "Option_0005";
constexpr const char* DirectionKey = "Option_0007";
constexpr const char* AlertKey = "Option_0006";
constexpr const char* AlertFailureKey = "SceneMenu_0005";

// These helpers skip an empty reference, so contents that lack a widget still work with the rest.
void show(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Without notification, so filling the widget does not count as a tap and run its handler a second
// time.
void set(const Engine::Ref<Engine::ToggleWidget>& toggle, bool on) {
    if (toggle) {
        toggle->SetIsOnWithoutNotify(on);
    }
}

void set(const Engine::Ref<Engine::SliderWidget>& slider, float value) {
    if (slider) {
        slider->SetValueWithoutNotify(value);
    }
}

}  // namespace

OptionController* OptionController::Open() {
    auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents) {
        Debug::LogWarning(std::string("Options: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<OptionController>();
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = copy;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    // The Ref is tested when the frame closes, because the contents may be destroyed by then.
    data.actionClose = [self = Engine::Ref<OptionController>(controller)] {
        if (self) {
            self->OnCloseClick();
        }
    };
    // A missing controller is tested first, so unusable contents never reach the popup controller.
    if (!controller || !UIPopupController::Instance()->OpenPopup(std::move(data))) {
        Debug::LogWarning(std::string("Options: unusable ") + PrefabPath);
        // Lowered here too, so that a failed opening does not leave the menu's options entry
        // blocked.
        OptionState::running() = false;
        Engine::Destroy(copy);
        return nullptr;
    }
    OptionState::running() = true;
    controller->init();
    return controller;
}

bool OptionController::IsProcessing() {
    return OptionState::running();
}

// The flag goes up before the request starts, so IsProcessing is already true while the answer is
// pending; the last callback lowers it.
void OptionController::GetAlertSetting(std::function<void()> onGet, std::function<void()> onError) {
    OptionState::running() = true;
    OptionLogic::GetAlertSetting(std::move(onGet), std::move(onError),
                                 [] { OptionState::running() = false; });
}

// Confirming the dialog leads back to the title. The method is static and needs no open popup, so
// the menu uses it as well.
void OptionController::ShowAlertFailure() {
    UIDialogOk::Open(Localizer::LocalizeUtil::GetString(AlertFailureKey), [] {
        Core::Manager::ScreenTransitionManager::SwitchStart(Core::Scene::SceneSwitch::SceneLevel::Title, 0,
                                                            true);
    });
}

void OptionController::init() {
    model = OptionLogic::Read();
    // Stays false until the widgets and texts below match the stored settings.
    model.IsInited = false;
    if (view) {
        set(view->bgmVolumeSlider, static_cast<float>(model.Game.BgmVolume));
        set(view->seVolumeSlider, static_cast<float>(model.Game.SeVolume));
        set(view->voiceVolumeSlider, static_cast<float>(model.Game.VoiceVolume));
        // Filled without their handlers, which then run once each.
        OnChangeBgmVolumeSlider(static_cast<float>(model.Game.BgmVolume));
        OnChangeSeVolumeSlider(static_cast<float>(model.Game.SeVolume));
        OnChangeVoiceVolumeSlider(static_cast<float>(model.Game.VoiceVolume));
        // A copy, so the toggles and the handlers below work from the same values whatever happens
        // to the model in between.
        const OptionModel read = model;
        set(view->SkillVibrationToggle, read.Game.SkillVibration);
        set(view->SkillDirectionToggle, !read.Game.SkipSupportDirection);
        set(view->EventPushToggle, read.Push.Event);
        set(view->RecoveryPushToggle, read.Push.Recovery);
        set(view->GetHeartPushToggle, read.Push.GetHeart);
        set(view->BoostPushToggle, read.Push.Boost);
        set(view->AlertToggle, OptionModel::Alert().AlertSetting);
        // The toggles were set silently, so these calls are what fills the texts beside them. They
        // also pass the values just read to the logic again.
        OnClickSkillVibrationToggle(read.Game.SkillVibration);
        // The setting is stored as a skip, the opposite of what the toggle shows: a stored true
        // gives a toggle that is off. The handler expects the toggle's sense, so the value is
        // inverted here as well.
        OnClickSkillDirectionToggle(!read.Game.SkipSupportDirection);
        OnClickEventPushToggle(read.Push.Event);
        OnClickRecoveryPushToggle(read.Push.Recovery);
        OnClickGetHeartPushToggle(read.Push.GetHeart);
        OnClickBoostPushToggle(read.Push.Boost);
        // The alert state is read from OptionModel::Alert(), not from the copied settings.
        OnClickAlertPushToggle(OptionModel::Alert().AlertSetting);
        set(view->gameTabToggle, true);
        set(view->pushTabToggle, false);
    }
    // Outside the view test, so the model has a tab even when there is no view.
    showTab(OptionModel::TabType::Game);
    model.IsInited = true;
}

void OptionController::showTab(OptionModel::TabType tab) {
    model.Tab = tab;
    if (view) {
        view->ShowTab(tab);
    }
}

void OptionController::OnClickGameTabToggle(bool isOn) {
    // Changing tabs can report one toggle going off and the other going on; only the one going on
    // picks the tab.
    if (isOn) {
        showTab(OptionModel::TabType::Game);
    }
}

void OptionController::OnClickPushTabToggle(bool isOn) {
    if (isOn) {
        showTab(OptionModel::TabType::Push);
    }
}

// Sets all three volumes to the highest step. The handlers store the volume and update the text,
// then the sliders follow silently, so no volume is stored twice.
void OptionController::OnClickDefaultVolumeButton() {
    const auto full = static_cast<float>(Define::SoundDefine::VolumeStage);
    for (auto handler : {&OptionController::OnChangeBgmVolumeSlider, &OptionController::OnChangeSeVolumeSlider,
                         &OptionController::OnChangeVoiceVolumeSlider}) {
        (this->*handler)(full);
    }
    if (view) {
        // The list holds pointers to the references, so each must be tested before its slider is
        // used.
        for (const auto* slider : {&view->bgmVolumeSlider, &view->seVolumeSlider, &view->voiceVolumeSlider}) {
            if (*slider) {
                (*slider)->SetValueWithoutNotify(full);
            }
        }
    }
}

void OptionController::OnChangeBgmVolumeSlider(float value) {
    // The text shows the step that SetVolume returns, not the raw slider value. The volume is set
    // even without a view.
    const auto step = logic.SetVolume(OptionLogic::Volume::Bgm, value);
    if (view) {
        show(view->bgmVolumeText, std::to_string(step));
    }
}

void OptionController::OnChangeSeVolumeSlider(float value) {
    const auto step = logic.SetVolume(OptionLogic::Volume::Se, value);
    if (view) {
        show(view->seVolumeText, std::to_string(step));
    }
}

void OptionController::OnChangeVoiceVolumeSlider(float value) {
    const auto step = logic.SetVolume(OptionLogic::Volume::Voice, value);
    if (view) {
        show(view->voiceVolumeText, std::to_string(step));
    }
}

void OptionController::OnClickSkillVibrationToggle(bool isOn) {
    logic.SetSkillVibration(isOn);
    if (view) {
        show(view->SkillVibrationText, OptionLogic::ToggleText(VibrationKey, isOn));
    }
}

void OptionController::OnClickSkillDirectionToggle(bool isOn) {
    // Takes the toggle's sense, where on means the direction is shown; init inverts the stored
    // skip before calling this.
    logic.SetSkillDirection(isOn);
    if (view) {
        show(view->SkillDirectionText, OptionLogic::ToggleText(DirectionKey, isOn));
    }
}

void OptionController::OnClickEventPushToggle(bool isOn) {
    logic.SetEventPush(isOn);
    if (view) {
        show(view->EventPushText, OptionLogic::ToggleText(EventPushKey, isOn));
    }
}

void OptionController::OnClickRecoveryPushToggle(bool isOn) {
    logic.SetRecoveryPush(isOn);
    if (view) {
        show(view->RecoveryPushText, OptionLogic::ToggleText(RecoveryPushKey, isOn));
    }
}

void OptionController::OnClickGetHeartPushToggle(bool isOn) {
    logic.SetGetHeartPush(isOn);
    if (view) {
        show(view->GetHeartPushText, OptionLogic::ToggleText(GetHeartPushKey, isOn));
    }
}

void OptionController::OnClickBoostPushToggle(bool isOn) {
    logic.SetBoostPush(isOn);
    if (view) {
        show(view->BoostPushText, OptionLogic::ToggleText(BoostPushKey, isOn));
    }
}

void OptionController::OnClickAlertPushToggle(bool isOn) {
    if (view) {
        show(view->AlertText, OptionLogic::ToggleText(AlertKey, isOn));
    }
    // The text has already changed when this call is made. If it fails, the dialog that leads to
    // the title is shown; the callback captures nothing, so it does not depend on this popup still
    // existing.
    logic.SetAlertPush(isOn, [] { ShowAlertFailure(); });
}

void OptionController::OnCloseClick() {
    // Moved into a local first, so the callback stays alive while it runs even if it destroys this
    // controller, whose OnDestroy clears OnQuit.
    if (auto quit = std::move(OnQuit)) {
        quit();
    }
}

void OptionController::OnDestroy() {
    // Lowered on destruction rather than on close, so the options can be opened again even when
    // the popup goes away with its scene.
    OptionState::running() = false;
    OnQuit = nullptr;
}

}  // namespace Brevant::UI
