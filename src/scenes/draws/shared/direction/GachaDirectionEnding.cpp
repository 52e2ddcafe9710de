/*
 * Stops the preset sheet, starts the closing fade and lets its callback run the finish action,
 * reached through a weak pointer to the shared state.
 */
#include "scenes/draws/shared/direction/GachaDirectionEnding.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Gacha {

void GachaDirectionEnding::End() {
    if (state_->ending) return;
    state_->ending = true;
    if (auto* player = Core::Manager::SoundManager::Player()) player->StopSound(PresetSheet);
    std::weak_ptr<State> state = state_;
    UI::SceneChange::Fade(true, [state] {
        auto alive = state.lock();
        if (!alive || !alive->onFinish) return;
        // Taken out before the call, so the action can set or clear onFinish while it runs.
        auto finish = std::move(alive->onFinish);
        alive->onFinish = nullptr;
        finish();
    });
}

}  // namespace Brevant::Scenes::Gacha
