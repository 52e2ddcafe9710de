/*
 * On start, subscribes to the click signal of the button on the same object, if there is one; type
 * and mainPreset are read at click time, so later changes count.
 */
#include "ui/widgets/UIButtonSound.h"

#include "assets/soundmanager/SoundManager.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ButtonWidget.h"

namespace Brevant::UI {

void UIButtonSound::OnStart() {
    auto* button = GetComponent<Engine::ButtonWidget>();
    if (!button) {
        return;
    }
    Engine::Ref<UIButtonSound> self(this);
    button->Clicked.Connect([self] {
        if (self && self->type == PresetType::MainPreset) {
            Core::Manager::SoundManager::PlayPreset(self->mainPreset);
        }
    });
}

}  // namespace Brevant::UI
