#include "scenes/home/SceneHomeController.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Home {

void SceneHomeController::Build() {
    Engine::SceneObject::Create(SceneName)->AddComponent<SceneHomeController>();
}

}  // namespace Brevant::Scenes::Home
