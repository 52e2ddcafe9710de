/*
 * Hides the progress line through its root object, if there is one.
 */
#include "scenes/pregame/field/OnShotProgress.h"

namespace Brevant::App::PreGame {

void OnShotProgress::Hide() {
    if (root) {
        root->SetActive(false);
    }
}

}  // namespace Brevant::App::PreGame
