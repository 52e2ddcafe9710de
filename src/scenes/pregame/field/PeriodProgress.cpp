/*
 * Hides the bar's object and the two label texts separately, tolerating a missing slider.
 */
#include "scenes/pregame/field/PeriodProgress.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

void PeriodProgress::Hide() {
    labels.SetDisplay(false);
    if (slider) {
        slider->GetSceneObject()->SetActive(false);
    }
}

}  // namespace Brevant::App::PreGame
