#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/home/shared/OptionLogic.h"
#include "scenes/home/shared/OptionModel.h"
#include "scenes/home/shared/OptionView.h"

namespace Brevant::UI {

// The options popup of the main menu: volumes and skill settings on its game tab, the notices the player
// wants on its push tab.
class OptionController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Menu/UIPopupOption";
    static constexpr const char* TitleKey = "Option_0000";

    // Shown with the stored options; none, with a warning, where the scene holds no options popup.
    static OptionController* Open();
    // An options popup is open: the menu starts no second one. Cleared whichever way it ends.
    static bool IsProcessing();
    // The menu's way in: the spending alert is read first (once a run), then onGet; a failed read clears
    // IsProcessing and ends in the payment-error handler, with onError as its follow-up.
    static void GetAlertSetting(std::function<void()> onGet, std::function<void()> onError);
    // The follow-up of a failed spending alert: an OK dialog that takes the player back to the title.
    static void ShowAlertFailure();

    const OptionModel& Model() const { return model; }

    void OnClickGameTabToggle(bool isOn);
    void OnClickPushTabToggle(bool isOn);
    void OnClickDefaultVolumeButton();
    void OnChangeBgmVolumeSlider(float value);
    void OnChangeSeVolumeSlider(float value);
    void OnChangeVoiceVolumeSlider(float value);
    void OnClickSkillVibrationToggle(bool isOn);
    void OnClickSkillDirectionToggle(bool isOn);
    void OnClickEventPushToggle(bool isOn);
    void OnClickRecoveryPushToggle(bool isOn);
    void OnClickGetHeartPushToggle(bool isOn);
    void OnClickBoostPushToggle(bool isOn);
    void OnClickAlertPushToggle(bool isOn);
    void OnCloseClick();

    std::function<void()> OnQuit;
    Engine::Ref<OptionView> view;

protected:
    void OnDestroy() override;

private:
    // Fills the controls from the model; their handlers run but store nothing yet.
    void init();
    void showTab(OptionModel::TabType tab);

    OptionModel model;
    OptionLogic logic{model};
};

}  // namespace Brevant::UI
