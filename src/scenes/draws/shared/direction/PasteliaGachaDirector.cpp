/*
 * Drives the machine's animator from the wheel. Once loading ends the animator is enabled but
 * frozen, each reported ratio poses the handle state, and the wheel's end sets a random result
 * playing and starts the wait for its end.
 */
#include "scenes/draws/shared/direction/PasteliaGachaDirector.h"

#include "assets/soundmanager/SoundManager.h"

namespace Brevant::Scenes::Gacha {

void PasteliaGachaDirector::onEndLoadAssetBundle() {
    if (auto* machine = animator.Get()) {
        machine->SetEnabled(true);
        // At speed 0 the handle moves only when onTriggerMoved gives it a time.
        machine->SetSpeed(0.0f);
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SePasteliaGacha);
}

void PasteliaGachaDirector::onTriggerMoved(float ratio) {
    if (auto* machine = animator.Get()) machine->Play(HandleState, -1, ratio);
}

void PasteliaGachaDirector::onGachaTriggered() {
    // Locked first, so further finger moves cannot pose the handle state over the result.
    if (auto* wheel = gachaTrigger.Get()) wheel->SetControllable(false);
    if (auto* machine = animator.Get()) {
        machine->SetInteger(ResultIdParameter, resultPool.Draw(TotalPlayCount, resultSource));
        machine->SetBool(TriggeredParameter, true);
        machine->SetSpeed(1.0f);
    }
    startEndWait();
}

void PasteliaGachaDirector::ChangePimmeloAnimation(std::string_view animationName) {
    if (auto* figure = skeleton.Get()) figure->SetAnimation(0, animationName, false);
}

}  // namespace Brevant::Scenes::Gacha
