#include "scenes/pregame/field/MissionObjectRoot.h"

namespace Brevant::App::PreGame {

void MissionObjectRoot::SetActivity(bool isValue) {
    // Only a change is written, so that a steady ring does not mark its decor changed every frame.
    // The ring asks this of every decor object each frame: the handle is looked up once.
    Engine::SceneObject* root = mainRoot.Get();
    if (root && root->ActiveSelf() != isValue) {
        root->SetActive(isValue);
    }
}

}  // namespace Brevant::App::PreGame
