/*
 * Holds the lever machine still until the pull, then lets the result play to its end or to a tap.
 */
#include "scenes/draws/shared/direction/GachaDirector.h"

#include "assets/soundmanager/SoundManager.h"

namespace Brevant::Scenes::Gacha {

void GachaDirector::onInitialize() {
    nowMode = mode::none;
    if (auto* machine = animator.Get()) machine->SetEnabled(false);
    if (auto* skip = SkipButton.Get()) skip->SetInteractable(true);
}

void GachaDirector::onEndLoadAssetBundle() {
    auto* machine = animator.Get();
    if (!machine) return;
    machine->SetEnabled(true);
    // The result is drawn once the assets are in, before the pull.
    machine->SetInteger(ResultIdParameter, resultPool.Draw(TotalPlayCount, resultSource));
    // At speed zero the start state does not advance by itself; onGachaTriggered sets the speed to
    // 1.
    machine->SetSpeed(0.0f);
    machine->Play(GachaHandle::StartState, -1, 0.0f);
}

void GachaDirector::onGachaTriggered() {
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeGachaStart);
    nowMode = mode::waitDirection;
    if (auto* machine = animator.Get()) machine->SetSpeed(1.0f);
    startEndWait();
}

void GachaDirector::OnTap() {
    // Taps before the pull do nothing.
    if (nowMode == mode::none) return;
    endDirection();
}

}  // namespace Brevant::Scenes::Gacha
