/*
 * Turns a scene level into its scene name and starts loading that scene asynchronously, so the
 * call does not wait for the load.
 */
#include "ui/display/Navigator.h"

#include "engine/scene/SceneManager.h"
#include "framework/navigation/SceneLevelExtension.h"

namespace Brevant::UI {

void Navigator::NavigateTo(Core::Scene::SceneSwitch::SceneLevel level) {
    Engine::SceneManager::LoadSceneAsync(Core::Scene::SceneLevelExtension::ToSceneName(level));
}

}  // namespace Brevant::UI
