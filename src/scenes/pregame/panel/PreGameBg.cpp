/*
 * Turns two background layers and switches a mask, ignoring a layer that is not assigned.
 */
#include "scenes/pregame/panel/PreGameBg.h"

#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

void turn(const Engine::Ref<Engine::Transform>& layer, float rot) {
    if (layer) {
        // Writes all three angles, so a tilt about x or y set elsewhere is lost.
        layer->SetLocalEulerAngles({0.0f, 0.0f, rot});
    }
}

}  // namespace

void PreGameBg::RotationFrontBg(float rot) {
    turn(frontBgRoot, rot);
}

void PreGameBg::RotationMiddleBg(float rot) {
    turn(middleBgRoot, rot);
}

void PreGameBg::ActivitySecretMask(bool isActivity) {
    UI::SetActiveIfPresent(secretMissionMask, isActivity);
}

}  // namespace Brevant::App::PreGame
