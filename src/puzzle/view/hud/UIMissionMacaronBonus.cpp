/*
 * Counts macarons on a slider whose range `InitGuage` sets, so it must run before `SetUIGuage`.
 */
#include "puzzle/view/hud/UIMissionMacaronBonus.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::Scenes::Puzzle {

void UIMissionMacaronBonus::InitGuage(int32_t maximum) {
    if (Engine::SliderWidget* gauge = sliderGuage.Get()) {
        gauge->SetRange(0.0f, static_cast<float>(maximum));
        gauge->SetValue(0.0f);
    }
}

void UIMissionMacaronBonus::SetUIGuage(int32_t progress) {
    Engine::SliderWidget* gauge = sliderGuage.Get();
    if (!gauge) {
        return;
    }
    gauge->SetValue(static_cast<float>(progress));
    // Full is judged against the slider's own maximum; after `InitGuage(10)`, progress 10 or more
    // shows the marker.
    if (static_cast<float>(progress) >= gauge->MaxValue()) {
        if (Engine::SceneObject* full = objMax.Get()) {
            full->SetActive(true);
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
