/*
 * Listens to the toggle on its own object and plays the sound of the side switched to, provided
 * that side's type is MainPreset.
 */
#include "ui/widgets/UIToggleSound.h"

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ToggleWidget.h"

namespace Brevant::UI {

void UIToggleSound::OnStart() {
    enableSe_ = true;
    auto* toggle = GetComponent<Engine::ToggleWidget>();
    if (!toggle) {
        return;
    }
    // The Ref tests false once this component is destroyed, so a later change does nothing.
    Engine::Ref<UIToggleSound> self(this);
    toggle->ValueChanged.Connect([self](bool isOn) {
        if (self) {
            self->onValueChanged(isOn);
        }
    });
}

void UIToggleSound::onValueChanged(bool isOn) const {
    if (!enableSe_ || (isOn ? onType : offType) != PresetType::MainPreset) {
        return;
    }
    Core::Manager::SoundManager::PlayPreset(isOn ? onSE : offSE);
}

}  // namespace Brevant::UI
