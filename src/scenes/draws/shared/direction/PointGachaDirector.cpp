/*
 * Dresses the machine in its plain or rare look, lets it idle once loading ends, and starts the
 * result when play is pressed. The play and skip buttons swap places at that press, which also
 * starts the wait for the animation's end.
 */
#include "scenes/draws/shared/direction/PointGachaDirector.h"

#include "engine/render/Material.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::Gacha {
void PointGachaDirector::onInitialize() {
    UI::SetActiveIfPresent(objGachaPlay, true);
    UI::SetActiveIfPresent(objSkip, false);
    switch (Param().directionPatern) {
        case GachaDirectionFactory::DirectionPatern::Rare: showPattern(true); break;
        case GachaDirectionFactory::DirectionPatern::Normal: showPattern(false); break;
    }
}

void PointGachaDirector::showPattern(bool rare) {
    // Both lists are set for either look, so switching one on also switches the other off.
    for (const auto& object : objParitcleNormal) UI::SetActiveIfPresent(object, !rare);
    for (const auto& object : objParitcleRare) UI::SetActiveIfPresent(object, rare);
    auto* renderer = render.Get();
    if (!renderer) return;
    // Either look writes its texture, so neither relies on what the material held before.
    if (auto material = renderer->SharedMaterial()) material->SetTexture(MainTexture, rare ? texRare : texNormal);
}

void PointGachaDirector::onEndLoadAssetBundle() {
    if (auto* machine = animator.Get()) {
        machine->SetEnabled(true);
        // The idle look runs by itself here, with no control to pose it.
        machine->SetSpeed(1.0f);
    }
}

void PointGachaDirector::OnClickGacha() {
    if (auto* machine = animator.Get()) {
        machine->SetSpeed(1.0f);
        machine->SetInteger(PlayParameter, TotalPlayCount);
    }
    UI::SetActiveIfPresent(objGachaPlay, false);
    UI::SetActiveIfPresent(objSkip, true);
    startEndWait();
}

}  // namespace Brevant::Scenes::Gacha
