/*
 * Turns the title animation's named events into sound presets, matching the names exactly.
 */
#include "framework/startup/SceneTitleAnim.h"

#include "assets/soundmanager/SoundManager.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::Core::Scene {

void SceneTitleAnim::PlaySeComa() {
    Manager::SoundManager::PlayPreset(Define::SoundDefine::MainTop::SeTitleComa);
}

void SceneTitleAnim::PlaySeTitle() {
    Manager::SoundManager::PlayPreset(Define::SoundDefine::MainTop::SeTitleLogo);
}

// The result tells the caller whether the event was handled: true for the two names below, false
// for another, which plays nothing.
bool SceneTitleAnim::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "PlaySeComa") {
        PlaySeComa();
        return true;
    }
    if (event.name == "PlaySeTitle") {
        PlaySeTitle();
        return true;
    }
    return false;
}

}  // namespace Brevant::Core::Scene
