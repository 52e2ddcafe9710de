#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/home/shared/OptionModel.h"

namespace Brevant::UI {

// The options popup's controls as "Menu/UIPopupOption" lays them out: the game tab with the three volume
// sliders and the skill toggles, the push tab with the four notice toggles and the spending alert.
class OptionView : public Engine::Component {
public:
    // Only the chosen tab's page shows.
    void ShowTab(OptionModel::TabType tab);

    Engine::Ref<Engine::SceneObject> gameTabRoot;
    Engine::Ref<Engine::SceneObject> pushTabRoot;
    Engine::Ref<Engine::ToggleWidget> gameTabToggle;
    Engine::Ref<Engine::ToggleWidget> pushTabToggle;

    Engine::Ref<Engine::SliderWidget> bgmVolumeSlider;
    Engine::Ref<Engine::SliderWidget> seVolumeSlider;
    Engine::Ref<Engine::SliderWidget> voiceVolumeSlider;
    Engine::Ref<Engine::TextWidget> bgmVolumeText;
    Engine::Ref<Engine::TextWidget> seVolumeText;
    Engine::Ref<Engine::TextWidget> voiceVolumeText;

    Engine::Ref<Engine::ToggleWidget> SkillVibrationToggle;
    Engine::Ref<Engine::TextWidget> SkillVibrationText;
    Engine::Ref<Engine::ToggleWidget> SkillDirectionToggle;
    Engine::Ref<Engine::TextWidget> SkillDirectionText;
    Engine::Ref<Engine::ToggleWidget> EventPushToggle;
    Engine::Ref<Engine::TextWidget> EventPushText;
    Engine::Ref<Engine::ToggleWidget> RecoveryPushToggle;
    Engine::Ref<Engine::TextWidget> RecoveryPushText;
    Engine::Ref<Engine::ToggleWidget> GetHeartPushToggle;
    Engine::Ref<Engine::TextWidget> GetHeartPushText;
    Engine::Ref<Engine::ToggleWidget> BoostPushToggle;
    Engine::Ref<Engine::TextWidget> BoostPushText;
    Engine::Ref<Engine::ToggleWidget> AlertToggle;
    Engine::Ref<Engine::TextWidget> AlertText;
};

}  // namespace Brevant::UI
